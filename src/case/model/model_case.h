// F8 on page 1: the empty fields of the case in hand are filled from another case, the model,
// usually one kept with status M. Shift-F8 overwrites the numbers and dates of pages 3 and 4.
#pragma once

#include "case/case_program.h"

namespace qv::cases {

// F8 and Shift-F8 as the page loop offers them, with their refusals.
void run_model(case_program& app, bool replaces);

// Fills the case in hand from a model whose two records are given. A model found among all
// cases also brings its survivors into a case that has none.
void apply_model(case_program& app, const office::case_record& model,
                 const office::case_detail_record& model_detail, bool replaces,
                 bool brings_survivors);

}  // namespace qv::cases
