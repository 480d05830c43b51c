// After a case is saved: the records in which the deceased is listed as somebody else's
// survivor, to be marked as deceased.
#pragma once

#include "case/case_program.h"

namespace qv::cases {

void check_survivors(case_program& app);

}  // namespace qv::cases
