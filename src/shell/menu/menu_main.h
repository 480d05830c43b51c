// QV, the menu shell: it signs the user on and starts the other programs.
#pragma once

#include "platform/machine.h"

namespace qv::shell {

int menu_main(platform::machine& pc, const platform::arguments& words);

}  // namespace qv::shell
