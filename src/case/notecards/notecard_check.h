// When a case is found: each notecard that it names is read again, and where the card's name no
// longer matches the case's copy the user corrects the case, picks or adds a card, or leaves it.
#pragma once

#include "case/case_program.h"

namespace qv::cases {

void check_notecards(case_program& app);

}  // namespace qv::cases
