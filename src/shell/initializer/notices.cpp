/*
 * Shows the initializer's messages and reads the keys that answer them. Warnings and errors share
 * show_lines, which wraps the text, makes the window high enough for the rows and then draws it.
 * After a warning the screen is put back and the caller goes on. The fatal functions build on one
 * another down to fatal_exit, which throws, so code behind a call to them does not run.
 */
#include "shell/initializer/notices.h"

#include <algorithm>
#include <vector>

#include "platform/program.h"
#include "winlib/backdrop.h"

namespace qv::shell {
namespace {

using namespace winlib;

constexpr frame_style STYLE = frame_style::double_top_and_bottom;

// A line wider than the window goes on over the next rows, broken behind a blank or a
// separator where it has one, so that a long path shows whole.
std::vector<std::string_view> wrapped(notice_lines lines, int width) {
    std::vector<std::string_view> rows;
    for (std::string_view line : lines) {
        while (std::ssize(line) > width) {
            // At width 10, "ABCDEF GHIJKL" breaks behind the blank into "ABCDEF " and "GHIJKL". A
            // separator at the very start does not count, since it would get a row to itself.
            const std::size_t mark = line.substr(0, width).find_last_of(" /\\");
            const std::size_t cut = mark == std::string_view::npos || mark == 0
                                        ? static_cast<std::size_t>(width)
                                        : mark + 1;
            rows.push_back(line.substr(0, cut));
            line.remove_prefix(cut);
        }
        rows.push_back(line);
    }
    return rows;
}

// The window, as much higher as the rows need, its bottom no lower than the row above the bar.
box grown_to(const box& interior, int rows) {
    constexpr int LOWEST = platform::SCREEN_ROWS - 2;
    box grown = interior;
    if (rows > grown.height()) {
        // Grows downwards first and moves the top up only when the bottom meets its limit. A
        // window on rows 5 to 14 that needs 11 rows ends on row 15 and keeps its top.
        grown.bottom = std::min(LOWEST, grown.top + rows - 1);
        grown.top = std::max(2, grown.bottom - rows + 1);
    }
    return grown;
}

// The lines, a blank one and the prompt, in the middle of the window's height.
void show_lines(desktop& ui, const box& interior, notice_lines lines, std::string_view title,
                std::string_view prompt, colour window_colour, colour title_colour) {
    // One column less than the window, because the text starts one column in. The 2 below stands
    // for the blank row and the prompt.
    const std::vector<std::string_view> rows = wrapped(lines, interior.width() - 1);
    const box area = grown_to(interior, static_cast<int>(rows.size()) + 2);
    ui.open_window(area, STYLE, window_colour);
    ui.draw_title(area, STYLE, window_colour, title_colour, title);
    // Five rows in a window nine high leave (9 - 5 - 2) / 2 = 1 row free above them.
    int row = area.top + (area.height() - static_cast<int>(rows.size()) - 2) / 2;
    for (const std::string_view line : rows) {
        ui.put_text(row++, area.left + 1, line, window_colour);
    }
    ui.put_text(row + 1, area.left + 1, prompt, window_colour);
}

}  // namespace

key_code wait_keystroke(desktop& ui) {
    return ui.wait_keystroke([&] { return show_clock(ui); });
}

bool accepts_yes(desktop& ui) {
    const auto cursor = ui.set_cursor_shape(cursor_shape::normal);
    const key_code key = wait_keystroke(ui);
    // Enter agrees because the questions show Y as the answer already given. Any other key means
    // no.
    return key == KEY_ENTER || to_upper(key) == 'Y';
}

void open_titled_window(desktop& ui, const box& interior, std::string_view title) {
    ui.open_window(interior, STYLE, CYAN);
    ui.draw_title(interior, STYLE, CYAN, BLACK_ON_CYAN, title);
}

void show_warning(desktop& ui, const box& interior, notice_lines lines) {
    // Must be taken before show_lines draws, as it holds what the warning covers.
    const platform::saved_screen behind = ui.save_screen();
    show_lines(ui, interior, lines, " WARNING ", "Press a key to continue...", CYAN, BLACK_ON_CYAN);
    wait_keystroke(ui);
}

void fatal_exit(desktop& ui) {
    ui.clear_screen();
    throw platform::program_exit{1};
}

void fatal_notice(desktop& ui, const box& interior, std::string_view code, notice_lines lines) {
    show_lines(ui, interior, lines, " Error #: " + std::string(code) + ' ',
               "Press a key to exit to DOS...", WHITE_ON_RED, WHITE_ON_RED);
    wait_keystroke(ui);
    fatal_exit(ui);
}

void fatal_error(desktop& ui, std::string_view code, std::string_view message,
                 std::string_view file_name) {
    fatal_notice(ui, {14, 5, 68, 14}, code,
                 {message, "Filename: " + std::string(file_name), "", "",
                  "This is a fatal error: Quarrow cannot start.",
                  "Please write down the error number and the file name",
                  "and report them to your technical support."});
}

void fatal_error(desktop& ui, platform::dos_error error, std::string_view message,
                 std::string_view file_name) {
    // Error 2 becomes D02; the D tells these codes from the record manager's, which begin with B.
    fatal_error(ui, format("D%02d", error), message, file_name);
}

}  // namespace qv::shell
