// QVNAMES, the case program: a funeral case on five pages, saved, found, changed and deleted.
#pragma once

#include "platform/program.h"

namespace qv::cases {

// The only argument is the access level, 1 to 4.
int case_main(platform::machine& pc, const platform::arguments& words);

}  // namespace qv::cases
