/*
 * Compares a new image with what the terminal is known to show and collects in output_ the bytes
 * for the difference. paint() goes through the cells, and for a changed one the cursor is moved,
 * the colour set and the character sent, in that order. Each of these steps consults known_ first
 * and updates it, so it must match what has been sent; after forget() nothing is assumed and all
 * is sent again.
 */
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
// Matched with ACCENTED by position, one byte for each character, so the two must stay equally
// long.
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
    // Letter 0 asks for no line-drawing character, so the ASCII one is sent: the glyph itself if
    // it is ASCII, else '?'.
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
    // The line-drawing set is left before the bytes are handed over, so that text written by
    // others does not come out as lines.
    use_line_set(false);

    const cursor_shape shape = image.cursor.is_on_screen() ? image.shape : cursor_shape::hidden;
    // The cursor is put in its place before it is made visible. A hidden one stays where the last
    // cell left it.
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
    // The terminal moves on by itself, so a run of changed neighbours needs no moves. After column
    // 79 this holds column 80, which is off the screen and makes move_to() give the full position.
    known_.cursor = {place.row, place.column + 1};
}

// Along its row the cursor moves with the shortest sequence; a cursor past the last column
// (after the row's last cell) is not trusted to be anywhere.
void screen_painter::move_to(position place) {
    if (known_.cursor == place) {
        return;
    }
    std::string move = entry_.sequence("cup", place.row, place.column);
    if (known_.cursor && known_.cursor->is_on_screen() && known_.cursor->row == place.row) {
        // cub1 goes back exactly one column, so it serves only for the cell just left of the
        // cursor. An empty sequence means that the terminal lacks the capability, and the full
        // move stays.
        const std::string along = place.column == known_.cursor->column - 1
                                      ? entry_.sequence("cub1")
                                      : entry_.sequence("hpa", place.column);
        if (!along.empty() && along.size() < move.size()) {
            move = along;
        }
    }
    output_ += move;
    known_.cursor = place;
}

screen_painter::look screen_painter::look_of(attribute colour) const {
    const bool bright = (colour & BRIGHT) != 0;
    // Take 0x1E: foreground 6 becomes 3 and background 1 becomes 4. With 16 colours the bright bit
    // makes the foreground 11; with 8 it stays 3 and bold is added.
    const bool has_bright_colours = colours_ >= 16 && colours_ <= 256;
    look shown{.foreground = TERMINAL_COLOURS[colour & 7] + (bright && has_bright_colours ? 8 : 0),
               .background = TERMINAL_COLOURS[colour >> 4 & 7],
               .modes = {}};
    // Without colours, any background but black is shown in reverse.
    if (!has_colour() && shown.background != 0) {
        shown.modes += entry_.sequence("rev");
    }
    if (bright && !has_bright_colours) {
        shown.modes += entry_.sequence("bold");
    }
    if ((colour & BLINKING) != 0) {
        shown.modes += entry_.sequence("blink");
    }
    return shown;
}

// Only what differs is sent, as a terminal keeps its colours until told otherwise; modes such
// as blinking end only all at once, with the colours.
void screen_painter::use_colour(attribute colour) {
    if (known_.colour == colour) {
        return;
    }
    // sgr0 can also end line drawing on some terminals, so the set is left first and drawing_lines
    // stays true to the terminal.
    use_line_set(false);
    std::optional<look> shown;
    if (known_.colour) {
        shown = look_of(*known_.colour);
    }
    known_.colour = colour;
    const look wanted = look_of(colour);
    // Modes can be dropped only by a full reset, which takes the colours along; clearing `shown`
    // makes both be sent again. From 0x07 to 0x17 on a colour terminal no reset is needed, and
    // setab with 4 is all that goes out.
    if (!shown || !shown->modes.empty()) {
        output_ += entry_.sequence("sgr0");
        shown.reset();
    }
    if (has_colour()) {
        if (!shown || shown->foreground != wanted.foreground) {
            output_ += entry_.sequence("setaf", wanted.foreground);
        }
        if (!shown || shown->background != wanted.background) {
            output_ += entry_.sequence("setab", wanted.background);
        }
    }
    output_ += wanted.modes;
}

void screen_painter::use_shape(cursor_shape shape) {
    if (known_.shape == shape) {
        return;
    }
    known_.shape = shape;
    // cnorm also undoes an earlier cvvis, so the tall shape is always built on the normal one.
    output_ += entry_.sequence(shape == cursor_shape::hidden ? "civis" : "cnorm");
    if (shape == cursor_shape::tall) {
        output_ += entry_.sequence("cvvis");
    }
}

void screen_painter::use_line_set(bool wanted) {
    // Sent only on a change, so a row of line characters costs one smacs.
    if (std::exchange(known_.drawing_lines, wanted) != wanted) {
        output_ += entry_.sequence(wanted ? "smacs" : "rmacs");
    }
}

void screen_painter::send_without_utf8(char character) {
    const look_alike substitute = look_alike_for(character);
    // The set is read in pairs, and an odd byte at the end is ignored. For '─' the letter is q: if
    // the set has it, the byte after it is sent in line-drawing mode, otherwise '-' goes out as
    // ordinary text.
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
