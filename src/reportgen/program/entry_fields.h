// The two kinds of field that the report generator's prompts type into: a number and a text.
// Each ends with Enter, F1 or F3 and returns that key.
#pragma once

#include <string>

#include "winlib/desktop.h"

namespace qv::reportgen {

using winlib::colour;
using winlib::desktop;

struct field_end {
    key_code key;
    int value = 0;
};

// Right-aligned in `width` cells; digits come in at the right end.
field_end edit_number(desktop& ui, int row, int column, int width, int value, colour final_colour,
                      colour edit_colour);

// The text is stored only when Enter ends the entry; then it loses its trailing blanks.
key_code edit_text(desktop& ui, int row, int column, std::string& characters, int field_length,
                   colour final_colour, colour edit_colour);

}  // namespace qv::reportgen
