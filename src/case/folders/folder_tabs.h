// The folders of a case on page 2: a stack of tabs that the cursor enters as one field, and the
// editor `ted` that a tab opens.
#pragma once

#include "case/case_program.h"
#include "reclib/entry/field_data.h"

namespace qv::cases {

// Reads the folders' names from the master file. False after a message; the list is then empty.
bool init_folders(case_program& app);

// Draws the first tabs, with the marks of the case, and puts the stack back at its start.
void draw_folder_tabs(case_program& app);

// The field of page 2 that holds the tabs.
reclib::field_data folder_field(case_program& app);

// Runs `ted` on one folder of the case; false after a message.
bool run_ted(case_program& app, const folder_entry& folder);

}  // namespace qv::cases
