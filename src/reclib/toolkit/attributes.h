// The colours of the record programs. Each names an entry of a table that has one attribute for
// colour terminals and one for monochrome ones.
#pragma once

#include <array>

#include "platform/screen/screen.h"

namespace qv::reclib {

enum attribute_entry : int {
    ATTR_TEXT = 0,    // ordinary text and window frames
    ATTR_BRIGHT = 1,  // messages, prompts and the field being typed
    ATTR_HINT = 2,    // help lines, marks and shadows
    ATTR_RED = 3,
    ATTR_CAPTION = 4,
    ATTR_SELECTED = 6,  // the bar of a list
    ATTR_FRAME = 7,     // the program's frame and its rules
    ATTR_MAGENTA = 14,
    ATTR_TITLE_BAR = 15,
};

struct attribute_pair {
    platform::attribute colour = 0;
    platform::attribute monochrome = 0;
};

inline constexpr std::array<attribute_pair, ATTR_TITLE_BAR + 1> attribute_table = [] {
    std::array<attribute_pair, ATTR_TITLE_BAR + 1> table{};
    // clang-format off
    table[ATTR_TEXT]        = {0x03, 0x07};
    table[ATTR_BRIGHT]      = {0x0F, 0x0F};
    table[ATTR_HINT]        = {0x0E, 0x0F};
    table[ATTR_RED]         = {0x04, 0x0F};
    table[ATTR_CAPTION]     = {0x30, 0x70};
    table[ATTR_SELECTED]    = {0x17, 0x70};
    table[ATTR_FRAME]       = {0x01, 0x07};
    table[ATTR_MAGENTA]     = {0x05, 0x0F};
    table[ATTR_TITLE_BAR]   = {0x13, 0x70};
    // clang-format on
    return table;
}();

}  // namespace qv::reclib
