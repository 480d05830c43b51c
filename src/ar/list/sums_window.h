// The stored totals of one account, edited in a window over the list.
#pragma once

#include "ar/receivables.h"

namespace qv::ar {

// F1 stores what was typed, F3 leaves the account as it was.
void edit_account_sums(receivables& app, record_position position);

}  // namespace qv::ar
