// Starts the programs that the menus name, each in its own directory, and reports one that could
// not run to its end.
#pragma once

#include <optional>
#include <string_view>

#include "winlib/desktop.h"

namespace qv::shell {

// Only through the shell do quotes, pipes and redirections in a command mean anything.
enum class launch_mode { direct, through_shell };

// What a command word of the menu shell asks for; nothing for a word that is not one of them.
std::optional<launch_mode> launch_mode_for(std::string_view word);

// A command is a program, perhaps with its drive and directory, and then its arguments.
bool is_installed(const platform::machine& pc, std::string_view command);
void run_program(winlib::desktop& ui, std::string_view command, launch_mode mode);

}  // namespace qv::shell
