/*
 * Sends bytes to the printer port and keeps the user in a dialog for as long as the port refuses
 * them. Writing and finishing have the same shape: ask the job, show the dialog on a refusal, ask
 * again.
 */
#include "reportgen/program/printer_output.h"

#include <algorithm>
#include <array>

#include "platform/program.h"

namespace qv::reportgen {

void printer_error_dialog(report_session& session) {
    constexpr std::array<std::string_view, 3> LINES = {
        "Printer Error:", "  Please attempt to remedy the error",
        "  then (C)ontinue or (A)bort: C"};
    constexpr int WIDTH = static_cast<int>(LINES[1].size()) + 1;
    desktop& ui = session.ui;
    const platform::saved_screen behind = ui.save_screen();
    // The random number reaches 32767, so the right edge lies at column 75 at most and the top
    // between rows 2 and 18.
    const int left = session.next_random() * (72 - WIDTH) / 32767 + 3;
    const int top = session.next_random() * 16 / 32767 + 2;
    ui.open_window({left, top, left + WIDTH, top + 4}, winlib::frame_style::double_top_and_bottom,
                   winlib::YELLOW_ON_RED);
    for (std::size_t line = 0; line < LINES.size(); ++line) {
        ui.put_text(top + 1 + static_cast<int>(line), left + 1, LINES[line], winlib::WHITE_ON_RED);
    }
    ui.set_cursor(top + 3, left + static_cast<int>(LINES[2].size()));
    const auto shape = ui.set_cursor_shape(winlib::cursor_shape::normal);
    const key_code key = ui.get_keystroke();
    // A key other than A returns to the caller's loop, which tests the port again.
    if (key == 'A' || key == 'a') {
        throw platform::program_exit{0};
    }
}

void printer_pages::printer_write(std::string_view bytes) {
    while (!job_.ready()) {
        printer_error_dialog(session_);
    }
    job_.send(bytes);
}

void printer_pages::finish() {
    while (!job_.finish()) {
        printer_error_dialog(session_);
    }
}

}  // namespace qv::reportgen
