// The look that the initializer, the inventory and the backup share: a shaded screen under a bar
// with the program's name, its version and a running clock.
#pragma once

#include <string_view>

#include "winlib/desktop.h"

namespace qv::winlib {

inline constexpr colour BAR_COLOUR = CYAN_ON_BLUE;

// A blank bar across a row, with a text from its first column.
void draw_bar(desktop& ui, int row, std::string_view characters = {});
// The shading, with blank bars on the first and the last row.
void draw_backdrop(desktop& ui);
void draw_program_title(desktop& ui, std::string_view title, std::string_view version);

// Writes the date and the time on row 0 and returns how long they stay right, so that it can
// serve as the idle task of a key wait.
milliseconds show_clock(desktop& ui, int date_column = 1, colour index = BAR_COLOUR);

}  // namespace qv::winlib
