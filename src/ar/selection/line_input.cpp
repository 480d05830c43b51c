/*
 * Two entry loops that read a key at a time and redraw the field from the text held so far. That
 * text is their only state, so the screen and the result cannot drift apart.
 */
#include "ar/selection/line_input.h"

#include "reclib/toolkit/attributes.h"

namespace qv::ar {

constexpr char FILL_DOT = '\xFA';

std::optional<std::string> input_upper_text(reclib::console& ui, int width) {
    const platform::position start = ui.pc.screen.cursor();
    ui.put_chars_attr(start.row, start.column, FILL_DOT, reclib::ATTR_BRIGHT, width);
    std::string typed;
    for (;;) {
        // The cursor follows from the length typed, so no separate column has to be kept in step.
        ui.goto_rc(start.row, start.column + static_cast<int>(typed.size()));
        const key_code key = ui.get_key();
        if (key == KEY_F3) {
            return std::nullopt;
        }
        if (key == KEY_ENTER) {
            return typed;
        }
        if (key == KEY_BACKSPACE) {
            // Backspace in an empty field does nothing, without a beep.
            if (!typed.empty()) {
                typed.pop_back();
                ui.put_chars_attr(start.row, start.column + static_cast<int>(typed.size()),
                                  FILL_DOT, reclib::ATTR_BRIGHT);
            }
        } else if (key >= ' ' && key <= '~' && static_cast<int>(typed.size()) < width) {
            typed += to_upper(static_cast<char>(key));
            ui.put_chars_attr(start.row, start.column + static_cast<int>(typed.size()) - 1,
                              typed.back(), reclib::ATTR_BRIGHT);
        } else {
            ui.beep();
        }
    }
}

std::optional<double> input_whole_amount(reclib::console& ui) {
    constexpr int ROW = 24;
    constexpr int COLUMN = 40;
    constexpr std::size_t MOST_DIGITS = 8;
    std::string digits;
    for (;;) {
        const std::string shown = digits.empty() ? "0" : digits;
        // Eight places and the point fill columns 40 to 48; 15 shows as six blanks and "15.", with
        // the cursor on the point.
        ui.print_at(ROW, COLUMN, format("%8s.", shown.c_str()), reclib::ATTR_BRIGHT);
        ui.goto_rc(ROW, COLUMN + 8);
        const key_code key = ui.read_key();
        if (key == KEY_F3) {
            return std::nullopt;
        }
        // The point ends the entry, which keeps the amount whole.
        if (key == KEY_ENTER || key == '.') {
            return digits.empty() ? 0.0 : std::stod(digits);
        }
        if (key >= '0' && key <= '9') {
            // A leading zero and a ninth digit are dropped silently: 0, 5, 0 gives 50.
            if (digits.size() < MOST_DIGITS && !(digits.empty() && key == '0')) {
                digits += static_cast<char>(key);
            }
        } else if (key == KEY_BACKSPACE || key == KEY_DEL) {
            if (!digits.empty()) {
                digits.pop_back();
            }
        } else {
            ui.beep();
        }
    }
}

}  // namespace qv::ar
