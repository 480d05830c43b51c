/*
 * Ties the inventory program to the machine's screen, clock and record files, and gives its
 * windows their shared help, key line, messages and questions. Callers set the help context with
 * set_help before call_help hands it to the help program. Messages and questions share one row,
 * and some leave it for the caller to clear.
 */
#include "inventory/inventory.h"

#include "office/dates.h"
#include "office/help.h"
#include "winlib/backdrop.h"

namespace qv::inventory {

using namespace winlib;

inventory::inventory(platform::machine& pc)
    : ui(pc),
      files(pc.records, office::data_directories(pc.variables, "\\QV")),
      clock_([this] { return shows_clock ? show_clock(ui, 2) : milliseconds(1000); }) {
    help.book = text<13>("INVHELP");
}

char inventory::level_digit() const {
    // Level 2 wins over the restricted test, and everything else counts as '1'.
    return access_level == 2 ? '2' : is_restricted() ? '3' : '1';
}

office::packed_date inventory::today() const {
    return office::date_of(ui.pc.clock.now());
}

void inventory::set_help(int screen, int topic, int row, int column) {
    help.function = static_cast<std::int16_t>(screen);
    help.topic = static_cast<std::int16_t>(topic);
    help.row = static_cast<std::int16_t>(row);
    help.column = static_cast<std::int16_t>(column);
}

void inventory::call_help() {
    static_cast<void>(office::run_help(ui.pc.children, help));
}

void inventory::show_key_line(std::string_view keys) {
    draw_bar(ui, KEY_LINE_ROW, keys);
    ui.clear_message_area();
}

void inventory::warn(std::string_view message) {
    ui.tone(300);
    tell(message);
}

void inventory::refuse(std::string_view message) {
    ui.clear_message_area();
    ui.put_text(MESSAGE_ROW, 1, message, WHITE);
    for (int tone = 0; tone < 3; ++tone) {
        ui.tone(100);
    }
    // The message goes after two seconds or at a key, which is read and dropped so that it does
    // not act on the window behind.
    if (ui.wait_key_ms(2000)) {
        static_cast<void>(ui.get_keystroke());
    }
    ui.clear_message_area();
}

bool inventory::confirm(std::string_view question) {
    ui.clear_message_area();
    ui.put_text(MESSAGE_ROW, 1, question, WHITE);
    ui.tone(300);
    const key_code answer = wait_key();
    // Any key other than Y counts as no, Enter and Esc included. The question stays on the row.
    const bool yes = answer == 'Y' || answer == 'y';
    if (yes) {
        ui.put_text(MESSAGE_ROW, ui.pc.screen.cursor().column,
                    std::string(1, static_cast<char>(answer)), WHITE);
    }
    return yes;
}

bool ask_quit(inventory& program) {
    desktop& ui = program.ui;
    ui.tone(100);
    ui.tone(100);
    ui.clear_message_area();
    constexpr std::string_view QUESTION = "Changes detected.  Quit with out saving? (Y/N): Y";
    ui.put_text(MESSAGE_ROW, 1, QUESTION, WHITE);
    const auto cursor = ui.set_cursor_shape(cursor_shape::normal);
    for (;;) {
        // The text starts at column 1, so its length, 49, is the column of the final Y, the answer
        // that Enter takes.
        ui.set_cursor(MESSAGE_ROW, static_cast<int>(QUESTION.size()));
        const key_code answer = program.wait_key();
        if (answer == KEY_ENTER || answer == 'Y' || answer == 'y' || answer == 'N' ||
            answer == 'n') {
            ui.clear_message_area();
            // True means quit and lose the changes; keys other than Enter, Y and N just wait
            // again.
            return answer != 'N' && answer != 'n';
        }
    }
}

}  // namespace qv::inventory
