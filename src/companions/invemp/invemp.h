// invemp, which the case program starts when a case's merchandise must follow the case: a new
// name or funeral number, a preneed case that became at-need, a deleted case. It shows nothing
// unless something fails.
#pragma once

#include "platform/machine.h"

namespace qv::companions {

// invemp MOD old-name old-number new-name new-number | SELL name number A | DELCASE name number
//      | DELAR name number, each text with '=' for its blanks.
int invemp_main(platform::machine& pc, const platform::arguments& words);

}  // namespace qv::companions
