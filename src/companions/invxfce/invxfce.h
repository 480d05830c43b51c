// invxfce, which F2 on a merchandise line of a case starts: it lists the categories of the
// line's GL code with their stock, reserves the item chosen for the case and tells the case
// program what it reserved.
#pragma once

#include "platform/machine.h"

namespace qv::companions {

// invxfce level segment offset: the last two name an invxfce_block.
int invxfce_main(platform::machine& pc, const platform::arguments& words);

}  // namespace qv::companions
