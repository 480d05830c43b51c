// The help viewer that Esc starts: it shows a topic in a window over its caller's screen, and
// for a pick topic answers with the code that the user chooses.
#pragma once

#include "platform/machine.h"

namespace qv::companions {

// The two arguments name a help_block.
int helper_main(platform::machine& pc, const platform::arguments& words);

}  // namespace qv::companions
