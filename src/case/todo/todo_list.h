// A case's to-do list: which of 16 tasks of an arrangement need doing, and when and by whom each
// was done. F12 opens it from any page.
#pragma once

#include "case/case_program.h"
#include "reclib/entry/field_table.h"

namespace qv::cases {

// True once the list was saved, or when it could not be opened.
bool todo_screen(case_program& app);

// Deletes the case's list, if it has one.
void delete_todo(case_program& app, const office::case_key& owner);

// The fields of the "has been done" half, with texts of their own.
reclib::field_table todo_done_fields(office::todo_record& list);

}  // namespace qv::cases
