#include "platform/terminal/screen_painter.h"

#include "platform/base/code_page.h"
#include "platform/base/keys.h"

namespace qv::platform {
namespace {

constexpr attribute BRIGHT = 0x08;
constexpr attribute BLINKING = 0x80;

// The PC counts blue, green, red; terminals count red, green, blue.
constexpr std::array<int, 8> TERMINAL_COLOURS = {0, 4, 2, 6, 1, 5, 3, 7};

struct look_alike {
    std::string_view characters;
    char line_set_letter;
    char ascii;
};

// clang-format off
constexpr look_alike LOOK_ALIKES[] = {
    {"┌╔╒╓"_cp,   'l', '+'},
    {"┐╗╕╖"_cp,   'k', '+'},
    {"└╚╘╙"_cp,   'm', '+'},
    {"┘╝╛╜"_cp,   'j', '+'},
    {"├╠╞╟"_cp,   't', '+'},
    {"┤╣╡╢"_cp,   'u', '+'},
    {"┬╦╤╥"_cp,   'w', '+'},
    {"┴╩╧╨"_cp,   'v', '+'},
    {"┼╬╪╫"_cp,   'n', '+'},
    {"─═"_cp,     'q', '-'},
    {"│║"_cp,     'x', '|'},
    {"░▒▓"_cp,    'a', ':'},
    {"█▄▀▌▐■"_cp, '0', '#'},
    {"·∙•"_cp,    '~', '.'},
    {"☺☻♦⌂√"_cp,  '`', '*'},
    {"←◄"_cp,     ',', '<'},
    {"→►"_cp,     '+', '>'},
    {"↓▼"_cp,     '.', 'v'},
    {"↑▲"_cp,     '-', '^'},
};
// clang-format on

constexpr std::string_view ACCENTED = "ÇüéâäàåçêëèïîìÄÅÉôöòûùÿÖÜáíóúñÑ"_cp;
constexpr std::string_view UNACCENTED = "CueaaaaceeeiiiAAEooouuyOUaiounN";
static_assert(ACCENTED.size() == UNACCENTED.size());

look_alike look_alike_for(char character) {
    for (const look_alike& row : LOOK_ALIKES) {
        if (row.characters.find(character) != std::string_view::npos) {
            return row;
        }
    }
    if (const std::size_t index = ACCENTED.find(character); index != std::string_view::npos) {
        return {{}, 0, UNACCENTED[index]};
    }
    const char32_t glyph = glyph_of(character);
    return {{}, 0, glyph < 0x80 ? static_cast<char>(glyph) : '?'};
}

}  // namespace

screen_painter::screen_painter(const terminfo& entry, bool utf8)
    : entry_(entry),
      utf8_(utf8),
      colours_(entry.sequence("setaf").empty() ? 0 : entry.number("colors")),
      line_set_(entry.sequence("acsc")) {}

std::string screen_painter::paint(const screen_image& image) {
    for (int row = 0; row < SCREEN_ROWS; ++row) {
        for (int column = 0; column < SCREEN_COLUMNS; ++column) {
            const cell content = image.cells[row][column];
            if (!known_.cells || (*known_.cells)[row][column] != content) {
                paint_cell({row, column}, content);
            }
        }
    }
    known_.cells = image.cells;
    use_line_set(false);

    const cursor_shape shape = image.cursor.is_on_screen() ? image.shape : cursor_shape::hidden;
    if (shape != cursor_shape::hidden) {
        move_to(image.cursor);
    }
    use_shape(shape);
    return std::exchange(output_, {});
}

void screen_painter::paint_cell(position place, cell content) {
    const bool is_last = place == position{SCREEN_ROWS - 1, SCREEN_COLUMNS - 1};
    if (is_last && entry_.flag("am") && !entry_.flag("xenl")) {
        return;  // writing here would scroll the screen
    }
    move_to(place);
    use_colour(content.colour);
    if (utf8_) {
        output_ += to_utf8({&content.character, 1});
    } else {
        send_without_utf8(content.character);
    }
    known_.cursor = {place.row, place.column + 1};
}

void screen_painter::move_to(position place) {
    if (known_.cursor != place) {
        output_ += entry_.sequence("cup", place.row, place.column);
        known_.cursor = place;
    }
}

void screen_painter::use_colour(attribute colour) {
    if (known_.colour == colour) {
        return;
    }
    known_.colour = colour;
    use_line_set(false);
    output_ += entry_.sequence("sgr0");

    const bool bright = (colour & BRIGHT) != 0;
    const bool has_bright_colours = colours_ >= 16 && colours_ <= 256;
    const int foreground = TERMINAL_COLOURS[colour & 7] + (bright && has_bright_colours ? 8 : 0);
    const int background = TERMINAL_COLOURS[colour >> 4 & 7];
    if (has_colour()) {
        output_ += entry_.sequence("setaf", foreground) + entry_.sequence("setab", background);
    } else if (background != 0) {
        output_ += entry_.sequence("rev");
    }
    if (bright && !has_bright_colours) {
        output_ += entry_.sequence("bold");
    }
    if ((colour & BLINKING) != 0) {
        output_ += entry_.sequence("blink");
    }
}

void screen_painter::use_shape(cursor_shape shape) {
    if (known_.shape == shape) {
        return;
    }
    known_.shape = shape;
    output_ += entry_.sequence(shape == cursor_shape::hidden ? "civis" : "cnorm");
    if (shape == cursor_shape::tall) {
        output_ += entry_.sequence("cvvis");
    }
}

void screen_painter::use_line_set(bool wanted) {
    if (std::exchange(known_.drawing_lines, wanted) != wanted) {
        output_ += entry_.sequence(wanted ? "smacs" : "rmacs");
    }
}

void screen_painter::send_without_utf8(char character) {
    const look_alike substitute = look_alike_for(character);
    for (std::size_t pair = 0; pair + 1 < line_set_.size(); pair += 2) {
        if (line_set_[pair] == substitute.line_set_letter) {
            use_line_set(true);
            output_ += line_set_[pair + 1];
            return;
        }
    }
    use_line_set(false);
    output_ += substitute.ascii;
}

}  // namespace qv::platform
