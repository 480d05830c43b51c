// A menu of four pages whose entries come from an option file.
#pragma once

#include <string>
#include <string_view>

#include "shell/menu/menu_shell.h"

namespace qv::shell {

// Until F3.
void option_menu(menu_shell& shell, const std::string& file_name, std::string_view title);

}  // namespace qv::shell
