// The suite's programs at a test's workstation, started by name as the suite starts them.
#pragma once

#include "support/workstation.h"

namespace qv::stress {

// The small programs that the others start, each the real one.
void install_companions(testing::workstation& station);

// The start command's two stages, and the menu's programs as stand-ins that come back at once.
void install_menu_programs(testing::workstation& station);

}  // namespace qv::stress
