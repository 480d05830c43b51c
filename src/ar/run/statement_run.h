// The statement run: for every account marked in the list, its transactions gathered (a payor's
// account gathers those of all the payor's cases), the interest of an overdue account added
// and its reminder level advanced, then its statement printed, with envelopes between the
// statements or after them all.
#pragma once

#include <span>
#include <vector>

#include "ar/receivables.h"
#include "ar/statements/statement_layout.h"

namespace qv::ar {

// The most transactions that one statement prints.
inline constexpr std::size_t MAX_STATEMENT_TRANSACTIONS = 200;

// `account_marks` are the record positions of the marked accounts; 0 stands for an unmarked one.
void print_statements(receivables& app, std::span<const record_position> account_marks);

// Of the account in `app.current_case`, locked by the caller: its transactions in the order of
// the case key, with the interest up to the statement date added to the file and to its
// totals, and its reminder level and statement count advanced and stored. Empty when there is
// nothing to print or something failed (after its message).
std::vector<office::ar_transaction> collect_ar(receivables& app, office::packed_date statement_date,
                                               statement& printed);

}  // namespace qv::ar
