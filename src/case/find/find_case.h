// Finding a case by name, funeral number or survivor, or the one this workstation used last; and
// deleting a case with all that is filed under it.
#pragma once

#include <string_view>

#include "case/case_program.h"
#include "reclib/case_detail.h"  // ensure_case_detail

namespace qv::cases {

enum class find_mode {
    from_name_field,  // F2 in the name on page 1: search from what was typed there
    prompt,           // F2
    funeral_number,   // Ctrl-F2
};

// True when a case is in the buffers, read with a lock that keeps other workstations out.
bool find_case(case_program& app, find_mode mode);

// The notice for a case that another workstation holds.
void show_case_in_use(case_program& app);

// Reads the case with the lock. False, having told the user, when another workstation holds it
// or it cannot be read; then `failure` and the status are shown.
bool read_locked(case_program& app, const office::case_key& key, bool& in_use,
                 std::string_view failure);
// The same for a case that the user picked, whose failure is "Can't re-find that name in <file>".
bool read_locked(case_program& app, const office::case_key& key, bool& in_use);

}  // namespace qv::cases
