/*
 * Maps a palette index to an attribute for one kind of display. For colour the index is itself the
 * attribute, except for two blinking entries, which palette builds by calling itself for the
 * steady colour and adding the blinking bit.
 */
#include "winlib/palette.h"

namespace qv::winlib {
namespace {

using platform::attribute;

constexpr attribute MONOCHROME_BRIGHT = 0x0F;
constexpr attribute MONOCHROME_REVERSE = 0x70;
constexpr attribute BLINKING = 0x80;

constexpr colour BLINKING_WHITE = 0;
constexpr colour FIRST_WITH_BACKGROUND = 16;

attribute on_monochrome(colour index) {
    // Backgrounds all become reverse here, so CYAN_ON_BLUE and WHITE_ON_RED look the same.
    if (index >= FIRST_WITH_BACKGROUND) {
        return MONOCHROME_REVERSE;
    }
    const bool bright = index == 4 || index == 5 || index >= 9;  // red and magenta stand out too
    return bright ? MONOCHROME_BRIGHT : platform::PLAIN_TEXT;
}

}  // namespace

attribute palette(colour index, palette_column column) {
    if (index < 0 || index >= PALETTE_SIZE) {
        return platform::PLAIN_TEXT;
    }
    if (index == BLINKING_WHITE) {
        return BLINKING | palette(WHITE, column);
    }
    if (index == BLINKING_ON_BLUE) {
        // 23 is 0x17, which gives 0x97 in colour; on monochrome 0x70 becomes 0xF0.
        return BLINKING | palette(GREY_ON_BLUE, column);
    }
    return column == palette_column::colour_display ? static_cast<attribute>(index)
                                                    : on_monochrome(index);
}

}  // namespace qv::winlib
