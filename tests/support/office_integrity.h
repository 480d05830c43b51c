// What must hold of an office's record files whatever its programs went through, a random stream
// of keys, many workstations at once or a process killed while it saved:
//
//     every record that belongs to a case has its case (a link to a notecard may outlive the
//     card, which a lookup deletes when asked; the case program offers to mend it at load);
//     every contract has its case, and every contract transaction its contract;
//     every stock item, sale and reservation has its category, and a reservation for a funeral
//     case its case;
//     every category's on-hand quantity is the sum of its stock's quantities;
//     every account's stored balance is the sum of its stored transactions, but for a payor's
//     summary account, whose balance is that of its payor's cases.
#pragma once

#include <string>
#include <vector>

#include "support/record_files.h"

namespace qv::testing {

// Whether a stored balance must be the sum of its transactions. The receivables program's window
// for the stored totals sets them apart on purpose, so a run that works in it cannot hold them to
// that.
enum class balances { summed, set_by_hand };

// One line for each fault, naming the record; none for a sound office.
std::vector<std::string> integrity_faults(const record_station& records,
                                          balances kept = balances::summed);

}  // namespace qv::testing
