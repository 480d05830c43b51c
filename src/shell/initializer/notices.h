// The windows in which the initializer reports what it found.
#pragma once

#include <initializer_list>
#include <string_view>

#include "winlib/desktop.h"

namespace qv::shell {

using notice_lines = std::initializer_list<std::string_view>;

// Reads a key while the clock on the top row runs.
key_code wait_keystroke(winlib::desktop& ui);
// Whether the next key agrees to a question that offers Y.
bool accepts_yes(winlib::desktop& ui);

void open_titled_window(winlib::desktop& ui, const winlib::box& interior, std::string_view title);

// Stays until a key is pressed.
void show_warning(winlib::desktop& ui, const winlib::box& interior, notice_lines lines);

// These end the program with exit code 1.
[[noreturn]] void fatal_exit(winlib::desktop& ui);
[[noreturn]] void fatal_notice(winlib::desktop& ui, const winlib::box& interior,
                               std::string_view code, notice_lines lines);
[[noreturn]] void fatal_error(winlib::desktop& ui, std::string_view code, std::string_view message,
                              std::string_view file_name);
[[noreturn]] void fatal_error(winlib::desktop& ui, platform::dos_error error,
                              std::string_view message, std::string_view file_name);

}  // namespace qv::shell
