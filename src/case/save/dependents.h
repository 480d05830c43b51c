// What is filed under a case besides its two records: survivors, account transactions, the to-do
// list, folders and the inventory's reservations. They follow the case when its key changes and
// go with it when it is deleted.
#pragma once

#include "case/case_program.h"

namespace qv::cases {

struct key_change {
    bool key = false;         // the name or the funeral number
    bool death_date = false;  // which the survivors carry
    bool payor = false;       // which the transactions carry
};

// Moves them from `from` to the current case's key, each step announced. A failure is shown and
// the other steps go on.
void rekey_dependents(case_program& app, const office::case_key& from, const key_change& change);

// Deletes all of them, each step announced.
void delete_dependents(case_program& app, const office::case_key& owner);

// Tell the inventory that the reservations of a case are now filed under another key, and that
// those of a preneed case that became an at-need one are sold.
void inventory_rename(case_program& app, const office::case_key& from, const office::case_key& to);
void inventory_sell(case_program& app, const office::case_key& sold);

}  // namespace qv::cases
