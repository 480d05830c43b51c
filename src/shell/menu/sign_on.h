// What stands between an unattended workstation and the menu: the screen saver and the password.
#pragma once

#include "shell/menu/menu_shell.h"

namespace qv::shell {

// Returns only once somebody has signed on. Three wrong passwords lock the workstation until F3
// is pressed, and under QVSAFE for good.
office::access_rights password_prompt(menu_shell& shell);

// Until a key is pressed.
void run_screen_saver(winlib::desktop& ui);

}  // namespace qv::shell
