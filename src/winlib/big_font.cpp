/*
 * Loads a font file into one string and draws characters from it. The glyphs lie one after another
 * from the space to Z, each as three rows of width_ characters, so an offset alone finds a row.
 * load brings the string to its full size, which keeps those offsets inside it.
 */
#include "winlib/big_font.h"

namespace qv::winlib {
namespace {

constexpr int HEIGHT = 3;
constexpr char FIRST_GLYPH = ' ';
constexpr char LAST_GLYPH = 'Z';

}  // namespace

std::optional<big_font> big_font::load(const platform::file_system& files, font_size size) {
    const int width = static_cast<int>(size);
    platform::dos_result<std::string> glyphs =
        files.read_file(format("%dx%dfon.scr", width, HEIGHT));
    if (!glyphs) {
        return std::nullopt;
    }
    // What a short file lacks is blank.
    return big_font(fit(*glyphs, (LAST_GLYPH - FIRST_GLYPH + 1) * width * HEIGHT), width);
}

void big_font::draw_big_char(platform::screen& display, platform::position corner, char character,
                             platform::attribute colour) const {
    const char capital = to_upper(character);
    // The space is glyph 0, so it also serves for whatever lies outside the range.
    const int glyph = capital >= FIRST_GLYPH && capital <= LAST_GLYPH ? capital - FIRST_GLYPH : 0;
    for (int row = 0; row < HEIGHT; ++row) {
        // In the small font, A is glyph 33 and its middle row starts at (33 * 3 + 1) * 5 = 500.
        display.write({corner.row + row, corner.column},
                      std::string_view(glyphs_).substr((glyph * HEIGHT + row) * width_, width_),
                      colour);
    }
}

void big_font::draw_big_text(platform::screen& display, platform::position corner,
                             std::string_view characters, platform::attribute colour) const {
    for (const char character : characters) {
        draw_big_char(display, corner, character, colour);
        corner.column += width_ + 1;
    }
}

}  // namespace qv::winlib
