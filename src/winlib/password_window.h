// The window that asks for a password.
#pragma once

#include <optional>

#include "office/passwords.h"
#include "winlib/desktop.h"

namespace qv::winlib {

// What differs between the programs that ask.
struct password_window {
    int left;          // of its interior, which lies on rows 3 and 4
    int entry_column;  // of the '['
    colour entry_colour;
    int refusal_tone_ms;
    bool f3_ends_program = false;  // with exit code 1; else F3 is a character like any other
    platform::idle_task idle{};
};

// Opens the window for up to three attempts and takes it away again. Nothing when all three fail.
std::optional<office::access_rights> check_password(desktop& ui, const password_window& window,
                                                    const office::data_directories& directories,
                                                    const office::location_record& location);

}  // namespace qv::winlib
