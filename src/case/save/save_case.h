// F1 on a page: the case goes into the files, and a blank case follows.
#pragma once

#include "case/case_program.h"

namespace qv::cases {

// A refused or failed save leaves the case in the buffers as it was, so that F1 can be tried
// again. Ctrl-F1 also offers the survivor check.
void save_case(case_program& app, key_code key);

}  // namespace qv::cases
