// The list of drives to mark for a whole-drive backup.
#include "backup/backup_utility.h"
#include "platform/base/code_page.h"

namespace qv::backup {
namespace {

using namespace winlib;

constexpr box WINDOW = {15, 6, 65, 15};
constexpr int FIRST_LINE = 9;
constexpr int VISIBLE_LINES = 5;
// Rows 9 to 13, worked out from the two constants above so that the bar and the text lines move
// together. The scroll marks in column 64 stay outside it.
constexpr box BAR_AREA = {16, FIRST_LINE, 62, FIRST_LINE + VISIBLE_LINES - 1};
constexpr int TOPIC_DRIVES = 182;
constexpr int HELP_FUNCTION = 81;

void draw_drive_window(desktop& ui) {
    constexpr frame_style STYLE = frame_style::double_top_and_bottom;
    ui.open_window(WINDOW, STYLE, CYAN);
    ui.put_text(WINDOW.top - 1, 25, "---- Drive Selection List ----", WHITE);
    ui.put_text(7, 17, " Drive   Vol. Label    Size   Used   Location", CYAN);
    for (const int row : {8, WINDOW.bottom - 1}) {
        ui.put_text(row, WINDOW.left - 1, "├"_cp, CYAN);
        ui.put_text(row, WINDOW.left, repeated(WINDOW.width(), U'─'_cp), CYAN);
        ui.put_text(row, WINDOW.right + 1, "┤"_cp, CYAN);
    }
    ui.put_text(WINDOW.bottom, WINDOW.left + 1,
                " Esc:Help   F1:Begin   ◄┘:Mark/Unmark   F3:Quit"_cp, CYAN);
    ui.put_text(FIRST_LINE, 64, "▲"_cp, WHITE);
    ui.draw_vline(64, FIRST_LINE + 1, FIRST_LINE + VISIBLE_LINES - 2, U'▒'_cp, BLUE);
    ui.put_text(FIRST_LINE + VISIBLE_LINES - 1, 64, "▼"_cp, WHITE);
}

// Writes all five lines on every call. Lines past the end of the list get an empty string, and the
// rewrite in plain CYAN takes the old bar away.
void draw_drives(backup_utility& app, int first) {
    for (int line = 0; line < VISIBLE_LINES; ++line) {
        const int index = first + line;
        const std::string shown =
            index < std::ssize(app.drives) ? drive_line(app.drives[index]) : std::string();
        app.ui.put_text(FIRST_LINE + line, BAR_AREA.left, fit(shown, 48), CYAN);
    }
}

}  // namespace

void backup_utility::drive_list() {
    // Taken before the window is drawn, since a later copy would hold the window instead of what
    // lies beneath it.
    const platform::saved_screen behind = ui.save_screen();
    draw_drive_window(ui);
    int first = 0;
    int selected = 0;
    for (;;) {
        draw_drives(*this, first);
        // The key handling keeps first <= selected <= first + 4, so the bar stays within rows 9 to
        // 13: first 2 and selected 4 give row 11.
        const int bar_row = FIRST_LINE + selected - first;
        ui.recolor_cells(bar_row, BAR_AREA.left, BAR_AREA.width(), CYAN_ON_BLUE);
        const key_code key = read_key(TOPIC_DRIVES, HELP_FUNCTION, 24);
        // Is -1 for an empty list. The down and enter branches then both fail, so
        // `drives[selected]` is not touched.
        const int last = static_cast<int>(drives.size()) - 1;
        if (key == KEY_UP && selected > 0) {
            first = std::min(first, --selected);
        } else if (key == KEY_DOWN && selected < last) {
            // Scrolls when the bar would pass the bottom line: with first 0, going from entry 4 to
            // 5 gives max(0, 5 - 5 + 1) = 1, and entries 1 to 5 show.
            first = std::max(first, ++selected - VISIBLE_LINES + 1);
        } else if (key == KEY_ENTER && selected <= last) {
            // Changes the entry in `drives` at once, so leaving with F3 does not undo a mark.
            drives[selected].marked = !drives[selected].marked;
        } else if (key == KEY_F1) {
            backup_item(ITEM_DRIVES);
            return;
        } else if (key == KEY_F3) {
            return;
        }
    }
}

}  // namespace qv::backup
