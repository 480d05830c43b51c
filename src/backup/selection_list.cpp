// The list of what can be backed up, and the options dialog that F2 opens over it.
#include "backup/backup_utility.h"
#include "platform/base/code_page.h"
#include "winlib/backdrop.h"

namespace qv::backup {
namespace {

using namespace winlib;

constexpr frame_style STYLE = frame_style::double_top_and_bottom;
constexpr colour BAR = CYAN_ON_BLUE;

constexpr int TOPIC_SELECTION = 180;
constexpr int TOPIC_OPTIONS = 181;
constexpr int HELP_FUNCTION = 80;

// The next item in that direction that can be chosen.
int next_choosable(const backup_utility& app, int item, int step) {
    // After SELECTION_COUNT steps the search is back where it began, so if every path starts with
    // '-' the bar stays put instead of the loop running for ever.
    for (int tried = 0; tried < SELECTION_COUNT; ++tried) {
        // Adding SELECTION_COUNT keeps the remainder from going negative: one step up from item 0
        // lands on the last item.
        item = (item + step + SELECTION_COUNT) % SELECTION_COUNT;
        if (!app.items[item].path.starts_with('-')) {
            break;
        }
    }
    return item;
}

void draw_selection_list(backup_utility& app, const box& window) {
    constexpr int SEPARATOR = 28;
    desktop& ui = app.ui;
    ui.open_window(window, STYLE, CYAN);
    ui.put_text(window.top - 1, 30, "Backup Selection List", WHITE);
    // The rule takes the first row of the window, which is why the items start one row lower.
    ui.put_text(window.top, window.left, repeated(window.width(), U'─'_cp), CYAN);
    ui.put_text(window.top, SEPARATOR, "┬"_cp, CYAN);
    ui.draw_vline(SEPARATOR, window.top + 1, window.bottom, U'│'_cp, CYAN);
    for (int item = 0; item < SELECTION_COUNT; ++item) {
        // selection_list works out the row of its bar in the same way, so the two must change
        // together.
        ui.put_text(window.top + 1 + item, 13, app.items[item].label, CYAN);
        ui.put_text(window.top + 1 + item, 30, app.items[item].path, CYAN);
    }
    draw_bar(ui, platform::SCREEN_ROWS - 1,
             "Esc:Help F2:Options  Use ↑↓ to move bar to item to backup, ◄┘ to begin.  F3:Quit"_cp);
}

std::string option_value(int row, const office::backup_options& values) {
    if (row == 2) {
        return format("Floppy drive %c:", values.drive == 0 ? 'A' : 'B');
    }
    // Zero means programs too, and any other value means data only. The drive above follows the
    // same pattern: 0 is A, anything else is B.
    const int data_only = row == 0 ? values.data_only : values.bookkeeping_data_only;
    return data_only == 0 ? "DATA & PROGRAMS" : "DATA ONLY      ";
}

// Returns a reference into `values`, so the caller changes the option in place. The order of the
// rows must match option_value and the labels in options_dialog.
le<std::int16_t>& option_at(int row, office::backup_options& values) {
    return row == 0 ? values.data_only : row == 1 ? values.bookkeeping_data_only : values.drive;
}

}  // namespace

void backup_utility::selection_list() {
    constexpr box WINDOW = {12, 7, 67, 13};
    draw_selection_list(*this, WINDOW);
    int item = ITEM_SUITE;
    for (;;) {
        const int row = WINDOW.top + 1 + item;
        ui.recolor_cells(row, WINDOW.left, WINDOW.width(), BAR);
        const key_code key = read_key(TOPIC_SELECTION, HELP_FUNCTION, platform::SCREEN_ROWS - 1);
        // The bar goes before the key is acted on. Otherwise it would stay on the old item after a
        // move, and would be part of the screen that drive_list or options_dialog saves.
        ui.recolor_cells(row, WINDOW.left, WINDOW.width(), CYAN);
        if (key == KEY_UP || key == KEY_DOWN) {
            item = next_choosable(*this, item, key == KEY_UP ? -1 : 1);
        } else if (key == KEY_ENTER) {
            // Drives need marking first, so drive_list opens and calls backup_item itself on F1.
            // Other items are backed up straight away.
            if (item == ITEM_DRIVES) {
                drive_list();
            } else {
                backup_item(static_cast<selection>(item));
            }
        } else if (key == KEY_F2) {
            // Has to come before the dialog, which copies `options` as it opens.
            read_options();
            options_dialog();
        } else if (key == KEY_F3) {
            return;
        }
    }
}

// Works on a copy of the options: F1 passes the copy to save_options, while F3 drops it and leaves
// `options` as it was.
void backup_utility::options_dialog() {
    constexpr box WINDOW = {20, 4, 59, 10};
    constexpr std::array<std::string_view, 3> LABELS = {"Quarrow", "Bookkeeping", "Destination"};
    constexpr int FIRST_ROW = WINDOW.top + 1;
    // Labels start in column 21 and are fitted to 33 - 20 - 1 = 12 characters, so they end in
    // column 32, just left of this line. Values start two columns to the right of it.
    constexpr int SEPARATOR = 33;
    const platform::saved_screen behind = ui.save_screen();
    ui.open_window(WINDOW, STYLE, CYAN);
    ui.put_text(WINDOW.top - 1, 30, "Backup Options Adjust", WHITE);
    ui.draw_vline(SEPARATOR, WINDOW.top, WINDOW.bottom - 2, U'│'_cp, CYAN);
    ui.put_text(WINDOW.bottom - 1, WINDOW.left, repeated(WINDOW.width(), U'─'_cp), CYAN);
    ui.put_text(WINDOW.bottom - 1, SEPARATOR, "┴"_cp, CYAN);
    ui.put_text(WINDOW.bottom, WINDOW.left + 1, "Esc:Help  F1:Save  ◄┘:Change  F3:Quit"_cp, CYAN);

    office::backup_options values = options;
    const auto draw_row = [&](int row, colour index) {
        ui.put_text(FIRST_ROW + row, WINDOW.left + 1, fit(LABELS[row], SEPARATOR - WINDOW.left - 1),
                    index);
        ui.put_text(FIRST_ROW + row, SEPARATOR + 2, fit(option_value(row, values), 23), index);
    };
    for (int row = 0; row < 3; ++row) {
        draw_row(row, CYAN);
    }
    for (int row = 0;;) {
        draw_row(row, BAR);
        const key_code key = read_key(TOPIC_OPTIONS, HELP_FUNCTION, 0);
        // Puts the row back to plain before `row` can change. The next round draws the row then
        // current with the bar, which also shows a value just changed.
        draw_row(row, CYAN);
        if (key == KEY_UP || key == KEY_DOWN) {
            // Adding 2 and taking the remainder by 3 is one step up without a negative number: row
            // 0 goes to row 2.
            row = (row + (key == KEY_UP ? 2 : 1)) % 3;
        } else if (key == KEY_ENTER) {
            le<std::int16_t>& value = option_at(row, values);
            // Any value but 0 turns into 0, so a changed option is 0 or 1 whatever was stored
            // before.
            value = value == 0 ? 1 : 0;
        } else if (key == KEY_F1) {
            save_options(values);
            return;
        } else if (key == KEY_F3) {
            return;
        }
    }
}

}  // namespace qv::backup
