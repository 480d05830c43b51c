// The field tables of the four entry pages of a case. Their texts are in scrn1.scr to scrn4.scr.
#pragma once

#include "case/case_program.h"
#include "reclib/entry/field_table.h"

namespace qv::cases {

// Vital statistics: down the left column, then down the right.
reclib::field_table page1_fields(case_program& app);
// The funeral and who pays for it.
reclib::field_table page2_fields(case_program& app);
// 18 service lines, then 8 allowance lines: code, description, amount.
reclib::field_table page3_fields(case_program& app);
// 10 cash advances, then 10 merchandise lines.
reclib::field_table page4_fields(case_program& app);

reclib::field_table page_fields(case_program& app, reclib::screen_id page);

// The number of the first merchandise field of page 4, and how many fields a line has.
inline constexpr int FIRST_MERCHANDISE_FIELD = 30;
inline constexpr int FIELDS_PER_LINE = 3;

}  // namespace qv::cases
