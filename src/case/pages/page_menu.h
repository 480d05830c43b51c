// F7: the menu of a case's pages and of the windows that hold the rest of the case.
#pragma once

#include "case/case_program.h"

namespace qv::cases {

void run_page_menu(case_program& app);

}  // namespace qv::cases
