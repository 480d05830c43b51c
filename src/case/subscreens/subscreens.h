// What does not fit on the pages of a case, in windows over them: the veteran's service with up
// to two more enlistments, the cause of death, and up to two more dispositions. The further
// windows of a stack lie over the one before, a little lower and further right.
#pragma once

#include "case/case_program.h"
#include "reclib/entry/field_table.h"

namespace qv::cases {

// From the page menu.
void run_veteran_screens(case_program& app);
void run_nosology_window(case_program& app);
void run_disposition_screens(case_program& app);

// From the fields of pages 1 and 2 that lead to them.
reclib::field_result open_veteran_windows(case_program& app, const reclib::field_visit& visit);
reclib::field_result offer_nosology(case_program& app, const reclib::field_visit& visit);
reclib::field_result offer_dispositions(case_program& app, const reclib::field_visit& visit);

// The tables, for the check of the shipped screens. `steps` is the window's place in its stack.
reclib::field_table veteran_table(case_program& app);
reclib::field_table enlistment_fields(office::enlistment_block& block, int steps);
reclib::field_table nosology_table(case_program& app);
reclib::field_table disposition_fields(case_program& app, office::disposition_block& block,
                                       int steps);

}  // namespace qv::cases
