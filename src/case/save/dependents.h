// What is filed under a case besides its two records: survivors, account transactions, the to-do
// list, folders and the inventory's reservations. They follow the case when its key changes and
// go with it when it is deleted.
#pragma once

#include "case/case_program.h"
#include "office/files/unit_of_work.h"

namespace qv::cases {

struct key_change {
    bool key = false;         // the name or the funeral number
    bool death_date = false;  // which the survivors carry
    bool payor = false;       // which the transactions carry
};

// What a save may write, as one unit of work: the case, what is filed under it, and the
// workstation's status note. The inventory's reservations are the outside program's to move.
inline constexpr office::file_id CASE_SAVE_FILES[] = {
    office::FILE_CASES,
    office::FILE_CASE_DETAILS,
    office::FILE_SURVIVORS,
    office::FILE_AR,
    office::FILE_TODO,
    office::FILE_FOLDERS,
    office::FILE_STATUS,
    office::FILE_PRENEED_CONTRACTS,
    office::FILE_PRENEED_TRANSACTIONS,
};

// Keeps a new case whose dependents are filed already from being dropped: shows the notice of
// what was filed, and is then true.
[[nodiscard]] bool keeps_unsaved_dependents(case_program& app);

// Moves them from `from` to the current case's key, each step announced. A failure is shown and
// the other steps go on. The inventory is told afterwards, once the save is kept.
void rekey_dependents(case_program& app, const office::case_key& from, const key_change& change);

// The preneed contracts are found by the case's social security number, not by its key: a case
// never saved may share that number with a stored case, whose contracts they then are.
enum class preneed_contracts { deleted, kept };

// Deletes all of them, each step announced, within `deletion`, the unit that has deleted the
// case's two records. It is committed before any contracts are picked, so that no file is held
// while their list waits; they go in a unit of their own, and the inventory is told last.
void delete_dependents(case_program& app, const office::case_key& owner, preneed_contracts those,
                       office::unit_of_work& deletion);

// Tell the inventory that the reservations of a case are now filed under another key, and that
// those of a preneed case that became an at-need one are sold.
void inventory_rename(case_program& app, const office::case_key& from, const office::case_key& to);
void inventory_sell(case_program& app, const office::case_key& sold);

}  // namespace qv::cases
