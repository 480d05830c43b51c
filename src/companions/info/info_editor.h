// INFO, the editor of the office's settings that F5 starts from the menus: the locations, this
// workstation's station file, the master file's texts, the menu colours and the passwords.
#pragma once

#include "platform/machine.h"

namespace qv::companions {

// It takes no arguments: whoever starts it must know the level-1 password, if there is one.
int info_main(platform::machine& pc, const platform::arguments& words);

}  // namespace qv::companions
