// quarrow, the start command: it furnishes the office's home, runs the initializer and, when that
// succeeds, the menu shell.
#pragma once

#include <string_view>

#include "platform/machine.h"

namespace qv::shell {

// What --help prints.
std::string_view start_help();

int start_main(platform::machine& pc, const platform::arguments& words);

}  // namespace qv::shell
