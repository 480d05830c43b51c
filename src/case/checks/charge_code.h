// The code field of a line on pages 3 and 4.
#pragma once

#include "case/case_program.h"
#include "reclib/entry/field_table.h"

namespace qv::cases {

// Leaving the code of a line whose description is blank takes the description, and the price
// when there is one, from qvcodes.dat: a line for each code, then a tab and the price.
reclib::field_result fill_charge_line(case_program& app, const reclib::field_visit& visit);

}  // namespace qv::cases
