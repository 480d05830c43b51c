// Block letters made of text characters, for the opening screens.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/files/file_system.h"
#include "platform/screen/screen.h"

namespace qv::winlib {

// The product's name as the two rows of a banner.
inline constexpr std::array<std::string_view, 2> BANNER_TEXTS = {" QUAR ", "  ROW "};

// The glyph widths that there are fonts for. Every glyph is three rows high.
enum class font_size { small = 5, large = 9 };

class big_font {
public:
    // From the current directory; nothing when the font's file cannot be read.
    static std::optional<big_font> load(const platform::file_system& files, font_size size);

    // `corner` counts from 0 and `colour` is an attribute, not an index into the palette. Letters
    // come out as capitals, and a character without a glyph as a blank.
    void draw_big_char(platform::screen& display, platform::position corner, char character,
                       platform::attribute colour) const;
    // With one column between two glyphs.
    void draw_big_text(platform::screen& display, platform::position corner,
                       std::string_view characters, platform::attribute colour) const;

private:
    big_font(std::string glyphs, int width) : glyphs_(std::move(glyphs)), width_(width) {}

    std::string glyphs_;
    int width_;
};

}  // namespace qv::winlib
