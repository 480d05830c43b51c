// The companion that the case program starts for the Hebrew date of a death: it reads the date
// and whether death came before or after sunset from a hebdate_block, and answers in it.
#pragma once

#include "platform/machine.h"

namespace qv::companions {

// The two arguments name the block. 0 when it answered.
int hebdate_main(platform::machine& pc, const platform::arguments& words);

}  // namespace qv::companions
