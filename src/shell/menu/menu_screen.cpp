#include "shell/menu/menu_screen.h"

#include "platform/base/code_page.h"

namespace qv::shell {
namespace {

using namespace winlib;

constexpr int KEY_ROW = 21;
constexpr std::string_view HOW_TO_CHOOSE = "Use ↓↑←→ to move to choice, ◄┘ or Letter to select."_cp;

}  // namespace

void menu_screen::draw_header(std::string_view title, std::string_view key_line) {
    const office::colour_set& colours = shell_.colours;
    ui_.clear_screen();
    ui_.draw_border({1, 1, 78, 20}, frame_style::double_all, BLUE);
    ui_.put_text(0, 0,
                 fit(format("%cQV 07.00", shell_.access_level.digit()), platform::SCREEN_COLUMNS),
                 colours.bars);
    ui_.put_text(0, 20, centered(title, 40), colours.bars);
    draw_key_line(key_line);
    ui_.draw_vline(MESSAGE_AREA.left - 1, MESSAGE_AREA.top, MESSAGE_AREA.bottom, U'►'_cp,
                   colours.markers);
    ui_.draw_vline(MESSAGE_AREA.right + 1, MESSAGE_AREA.top, MESSAGE_AREA.bottom, U'◄'_cp,
                   colours.markers);
}

void menu_screen::draw_key_line(std::string_view key_line) {
    ui_.put_text(KEY_ROW, 0, fit(key_line, platform::SCREEN_COLUMNS), shell_.colours.bars);
}

void menu_screen::draw_cells(const std::vector<std::string_view>& labels) {
    for (int cell = 0; cell < grid_.size(); ++cell) {
        const box interior = grid_.interior(cell);
        ui_.fill_area(interior, shell_.colours.cell);
        ui_.put_text(interior.top, interior.left + 1, labels[cell], shell_.colours.menu_text);
        draw_menu_cell(cell, shell_.colours.cell);
    }
    highlight(highlighted_);
}

void menu_screen::draw_menu_cell(int cell, colour index) {
    const box interior = grid_.interior(cell);
    ui_.draw_border(interior, frame_style::double_top_and_bottom, index);
    ui_.put_text(interior.bottom, interior.right, format("%c", 'A' + cell), index);
}

void menu_screen::highlight(int cell) {
    draw_menu_cell(std::exchange(highlighted_, cell), shell_.colours.cell);
    draw_menu_cell(highlighted_, shell_.colours.highlighted_cell);
}

key_code menu_screen::menu_get_key() {
    for (;;) {
        ui_.put_text(MESSAGE_AREA.top, MESSAGE_AREA.left, fit(HOW_TO_CHOOSE, MESSAGE_AREA.width()),
                     shell_.colours.message);
        const key_code key = wait_with_clock();
        if (const std::optional<int> chosen = grid_.chosen_by(key, highlighted_)) {
            highlight(*chosen);
            draw_menu_cell(*chosen, shell_.colours.chosen_cell);
            return KEY_ENTER;
        }
        if (const std::optional<int> reached = grid_.reached_by(key, highlighted_)) {
            highlight(*reached);
        } else if (key == KEY_F10) {
            shell_.run("F10INFO.EXE");
            ui_.clear_message_area();
        } else {
            return key;
        }
    }
}

key_code menu_screen::wait_with_clock() {
    const platform::wall_clock& clock = ui_.pc.clock;
    const std::chrono::minutes patience(shell_.info.user.idle_minutes.value());
    const milliseconds deadline = clock.elapsed() + patience;
    return ui_.wait_keystroke([&] {
        const platform::local_time now = clock.now();
        show_clock(now);
        if (patience.count() <= 0) {
            return now.until_next_minute();
        }
        const milliseconds left = deadline - clock.elapsed();
        if (left.count() <= 0) {
            throw idle_time_out{};
        }
        return std::min(left, now.until_next_minute());
    });
}

void menu_screen::show_clock(const platform::local_time& now) {
    const int hour = (now.hour + 11) % 12 + 1;
    ui_.put_text(0, 64,
                 format("%02d/%02d/%02d %2d:%02d%c", now.month, now.day, now.year % 100, hour,
                        now.minute, now.hour < 12 ? 'a' : 'p'),
                 shell_.colours.bars);
}

}  // namespace qv::shell
