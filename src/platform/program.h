// The life of a program: from main() to its exit code.
#pragma once

#include <functional>
#include <string>

#include "platform/machine.h"

namespace qv::platform {

using program_entry = std::function<int(machine&, const arguments&)>;

// Thrown to end the program from any depth.
struct program_exit {
    int code;
};

// The exit code of a program whose terminal was lost.
inline constexpr int EXIT_TERMINAL_LOST = 129;

struct program_outcome {
    int exit_code = 0;
    std::string unread_text;  // see screen::take_unread_text()
};

// Runs a program on a machine made of these devices.
program_outcome run_on(const devices& attached, environment variables, const program_entry& entry,
                       const arguments& words);

// The whole of a main(): runs a program on the real terminal.
int run_main(int argc, char** argv, const program_entry& entry);

}  // namespace qv::platform
