// QVNAMES, the case program: a funeral case on five pages, saved, found, changed and deleted.
#pragma once

#include "case/case_program.h"
#include "platform/program.h"

namespace qv::cases {

// The only argument is the access level, 1 to 4.
int case_main(platform::machine& pc, const platform::arguments& words);

// F3: the program is to end, unless the user keeps a changed case or a new case has survivors
// filed. Sums that the account changed are written back first.
void quit(case_program& app);

}  // namespace qv::cases
