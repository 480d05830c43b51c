// The colours of the menu-side programs. A colour is an index into the palette, which has one
// attribute for colour displays and one for monochrome ones.
#pragma once

#include "platform/screen/screen.h"

namespace qv::winlib {

using colour = int;

inline constexpr colour BLUE = 1;
inline constexpr colour CYAN = 3;
inline constexpr colour GREY = 7;
inline constexpr colour YELLOW = 14;
inline constexpr colour WHITE = 15;
inline constexpr colour BLINKING_ON_BLUE = 17;
inline constexpr colour CYAN_ON_BLUE = 19;
inline constexpr colour GREY_ON_BLUE = 23;
inline constexpr colour YELLOW_ON_BLUE = 30;
inline constexpr colour BLACK_ON_CYAN = 48;
inline constexpr colour YELLOW_ON_RED = 78;
inline constexpr colour WHITE_ON_RED = 79;

inline constexpr int PALETTE_SIZE = 128;

enum class palette_column { colour_display, monochrome_display };

// An index outside the palette, which only a damaged file can name, is plain text.
platform::attribute palette(colour index, palette_column column);

}  // namespace qv::winlib
