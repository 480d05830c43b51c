// F9 and A in the case program: the account of the case in hand.
#pragma once

#include "case/case_program.h"

namespace qv::cases {

void open_accounts_page(case_program& app);

}  // namespace qv::cases
