// The cases of a payor summary account, of which the user picks one to open.
#pragma once

#include "ar/receivables.h"

namespace qv::ar {

// The payor's cases from the highest balance down, a line each, with a bar that wraps around.
// True when the user picked one, which is then in `picked`.
bool choose_payor_case(receivables& app, const text<9>& payor_number, office::case_record& picked);

}  // namespace qv::ar
