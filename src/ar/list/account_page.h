// An account of the list on its accounting page, where its transactions are kept.
#pragma once

#include "ar/receivables.h"

namespace qv::ar {

// Opens the account at the position, locked against other workstations, and writes back what
// the user changed there.
void open_account_page(receivables& app, record_position position);

}  // namespace qv::ar
