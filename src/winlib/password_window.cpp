/*
 * Asks for a password in a window over the saved screen. read_password gathers keys until the
 * entry is complete, and check_password has rights_for_password judge the result. An empty result
 * means F3 in read_password but three refusals in check_password; the F3 case leaves as a
 * program_exit and is not returned to the caller.
 */
#include "winlib/password_window.h"

#include "platform/program.h"

namespace qv::winlib {
namespace {

constexpr int ATTEMPTS = 3;
constexpr int PROMPT_ROW = 3;
constexpr int ENTRY_ROW = 4;
constexpr int WINDOW_WIDTH = 37;

// Nothing when the user ends the program instead.
std::optional<office::password> read_password(desktop& ui, const password_window& window) {
    const auto cursor = ui.set_cursor_shape(cursor_shape::normal);
    office::password_entry entry;
    for (;;) {
        // Padding to eight keeps the closing bracket in place: three keys give three stars and
        // five blanks.
        ui.put_text(ENTRY_ROW, window.entry_column,
                    format("[%-8s]", repeated(entry.length(), '*').c_str()), window.entry_colour);
        ui.set_cursor(ENTRY_ROW, window.entry_column + 1 + entry.length());
        // Tested after the drawing, so the last star is on the screen before the entry is
        // returned.
        if (entry.is_complete()) {
            return entry.value();
        }
        const key_code key = ui.wait_keystroke(window.idle);
        if (key == KEY_F3 && window.f3_ends_program) {
            return std::nullopt;
        }
        entry.take(key);
    }
}

}  // namespace

std::optional<office::access_rights> check_password(desktop& ui, const password_window& window,
                                                    const office::data_directories& directories,
                                                    const office::location_record& location) {
    {
        // The inner braces bring the old screen back before clear_screen below. If this object
        // lived until the throw, restoring it would undo the clearing.
        const platform::saved_screen behind = ui.save_screen();
        ui.open_window({window.left, PROMPT_ROW, window.left + WINDOW_WIDTH - 1, ENTRY_ROW},
                       frame_style::double_top_and_bottom, CYAN);
        ui.put_text(PROMPT_ROW, window.left + 6, "Enter your password here:", YELLOW);

        int failures = 0;
        while (const std::optional<office::password> typed = read_password(ui, window)) {
            if (const auto rights =
                    rights_for_password(ui.pc.files, directories, location, *typed)) {
                return rights;
            }
            ui.tone(window.refusal_tone_ms);
            // The third refusal sounds its tone too, before the window goes.
            if (++failures == ATTEMPTS) {
                return std::nullopt;
            }
        }
    }
    ui.clear_screen();
    throw platform::program_exit{1};
}

}  // namespace qv::winlib
