#include "shell/initializer/notices.h"

#include "platform/program.h"
#include "winlib/backdrop.h"

namespace qv::shell {
namespace {

using namespace winlib;

constexpr frame_style STYLE = frame_style::double_top_and_bottom;

// The lines, a blank one and the prompt, in the middle of the window's height.
void put_lines(desktop& ui, const box& interior, notice_lines lines, std::string_view prompt,
               colour index) {
    int row = interior.top + (interior.height() - static_cast<int>(lines.size()) - 2) / 2;
    for (const std::string_view line : lines) {
        ui.put_text(row++, interior.left + 1, line.substr(0, interior.width() - 1), index);
    }
    ui.put_text(row + 1, interior.left + 1, prompt, index);
}

}  // namespace

key_code wait_keystroke(desktop& ui) {
    return ui.wait_keystroke([&] { return show_clock(ui); });
}

bool accepts_yes(desktop& ui) {
    const auto cursor = ui.set_cursor_shape(cursor_shape::normal);
    const key_code key = wait_keystroke(ui);
    return key == KEY_ENTER || to_upper(key) == 'Y';
}

void open_titled_window(desktop& ui, const box& interior, std::string_view title) {
    ui.open_window(interior, STYLE, CYAN);
    ui.draw_title(interior, STYLE, CYAN, BLACK_ON_CYAN, title);
}

void show_warning(desktop& ui, const box& interior, notice_lines lines) {
    const platform::saved_screen behind = ui.save_screen();
    open_titled_window(ui, interior, " WARNING ");
    put_lines(ui, interior, lines, "Press a key to continue...", CYAN);
    wait_keystroke(ui);
}

void fatal_exit(desktop& ui) {
    ui.clear_screen();
    throw platform::program_exit{1};
}

void fatal_notice(desktop& ui, const box& interior, std::string_view code, notice_lines lines) {
    ui.open_window(interior, STYLE, WHITE_ON_RED);
    ui.draw_title(interior, STYLE, WHITE_ON_RED, WHITE_ON_RED,
                  " Error #: " + std::string(code) + ' ');
    put_lines(ui, interior, lines, "Press a key to exit to DOS...", WHITE_ON_RED);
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
    fatal_error(ui, format("D%02d", error), message, file_name);
}

}  // namespace qv::shell
