// What is filed under a case besides its two records: survivors, account transactions, the to-do
// list, folders and the inventory's reservations. They follow the case when its key changes and
// go with it when it is deleted.
#pragma once

#include <string_view>

#include "case/case_program.h"
#include "platform/programs/host_process.h"

namespace qv::cases {

struct key_change {
    bool key = false;         // the name or the funeral number
    bool death_date = false;  // which the survivors carry
};

// Moves them from `from` to the current case's key, each step announced. A failure is shown and
// the other steps go on.
void rekey_dependents(case_program& app, const office::case_key& from, const key_change& change);

// Deletes all of them, each step announced.
void delete_dependents(case_program& app, const office::case_key& owner);

// Runs the inventory's program with these words; texts have '=' for their blanks.
void tell_inventory(case_program& app, platform::arguments words, std::string_view failure);
// A name or a funeral number as the inventory's program takes it.
std::string inventory_word(std::string_view characters);

}  // namespace qv::cases
