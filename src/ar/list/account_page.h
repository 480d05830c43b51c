// An account of the list on its accounting page, where its transactions are kept.
#pragma once

#include "ar/receivables.h"

namespace qv::ar {

// Opens the account at the position, locked against other workstations, and writes back what
// the user changed there.
void open_account_page(receivables& app, record_position position);

// Writes back what changed in the account in hand since it was as `before` and `detail_before`.
// A record that another workstation changed meanwhile is overwritten with this one.
void write_back_case(receivables& app, const office::case_record& before,
                     const office::case_detail_record& detail_before);

}  // namespace qv::ar
