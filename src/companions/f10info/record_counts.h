// F10INFO, which F10 starts from the menus: one window with the number of records in each of the
// office's record files.
#pragma once

#include "platform/machine.h"

namespace qv::companions {

int f10info_main(platform::machine& pc, const platform::arguments& words);

}  // namespace qv::companions
