/*
 * Edits a number or a line of text in place on the screen, key by key, until Enter, F1 or F3. Both
 * editors keep the cells as a string of fixed length, redraw it before each key and draw it once
 * more in the final colour at the end. The caller learns which key ended the entry and must decide
 * what it means.
 */
#include "reportgen/program/entry_fields.h"

#include <algorithm>

namespace qv::reportgen {
namespace {

constexpr int REFUSAL_MS = 150;

bool ends_entry(key_code key) {
    return key == KEY_ENTER || key == KEY_F1 || key == KEY_F3;
}

}  // namespace

// Digits enter at the right and push the others left. The first digit replaces the old value
// unless another editing key came before it: at width 3, " 12" becomes "  4" after 4 and " 45"
// after 5. The number comes back for F1 and F3 too.
field_end edit_number(desktop& ui, int row, int column, int width, int value, colour final_colour,
                      colour edit_colour) {
    std::string cells = format("%*d", width, value).substr(0, static_cast<std::size_t>(width));
    bool first_digit = true;
    for (;;) {
        ui.put_text(row, column, cells, edit_colour);
        ui.set_cursor(row, column + width - 1);
        const key_code key = ui.get_keystroke();
        if (is_digit(key)) {
            if (first_digit) {
                cells.assign(cells.size(), ' ');
            }
            cells = cells.substr(1) + static_cast<char>(key);
        } else if (key == KEY_BACKSPACE) {
            cells = ' ' + cells.substr(0, cells.size() - 1);
        } else if (key == ' ' || key == KEY_DEL) {
            cells.assign(cells.size(), ' ');
            cells.back() = '0';
        } else if (ends_entry(key)) {
            ui.put_text(row, column, cells, final_colour);
            return {key, leading_int(cells)};
        } else {
            ui.tone(REFUSAL_MS);
            // Passes over the line at the end of the loop, so that after a refused key the first
            // digit still replaces the old value.
            continue;
        }
        first_digit = false;
    }
}

// The caller's text changes only on Enter. Each branch must keep work exactly cells long and
// cursor inside it, as overtyping writes to work[cursor] directly.
key_code edit_text(desktop& ui, int row, int column, std::string& characters, int field_length,
                   colour final_colour, colour edit_colour) {
    // At least one cell, or the cursor would have no place to stand.
    const int cells = std::max(1, field_length - 1);
    std::string work = fit(characters, cells);
    bool inserting = false;
    int cursor = 0;
    for (;;) {
        ui.put_text(row, column + 1, work, edit_colour);
        ui.set_cursor(row, column + 1 + cursor);
        const auto shape = ui.set_cursor_shape(inserting ? winlib::cursor_shape::tall
                                                         : winlib::cursor_shape::normal);
        const key_code key = ui.get_keystroke();
        if (key >= ' ' && key <= 254 && key != KEY_CTRL_BACKSPACE) {
            if (inserting) {
                work.insert(static_cast<std::size_t>(cursor), 1, static_cast<char>(key));
                // Keeps the length; the character pushed out of the last cell is lost.
                work.pop_back();
            } else {
                work[cursor] = static_cast<char>(key);
            }
            cursor = std::min(cursor + 1, cells - 1);
        } else if (key == KEY_BACKSPACE && cursor > 0) {
            work.erase(static_cast<std::size_t>(--cursor), 1);
            work += ' ';
        } else if (key == KEY_DEL) {
            work.erase(static_cast<std::size_t>(cursor), 1);
            work += ' ';
        } else if (key == KEY_LEFT) {
            cursor = std::max(cursor - 1, 0);
        } else if (key == KEY_RIGHT) {
            cursor = std::min(cursor + 1, cells - 1);
        } else if (key == KEY_HOME) {
            cursor = 0;
        } else if (key == KEY_END) {
            // The cell after the last character, or the last cell when the text fills the field.
            cursor = std::min(static_cast<int>(trim_right(work).size()), cells - 1);
        } else if (key == KEY_INS) {
            inserting = !inserting;
        } else if (ends_entry(key)) {
            if (key == KEY_ENTER) {
                characters = std::string(trim_right(work));
            }
            ui.put_text(row, column, ' ' + work + "  ", final_colour);
            return key;
        }
    }
}

}  // namespace qv::reportgen
