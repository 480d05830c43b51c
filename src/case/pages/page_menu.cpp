/*
 * Shows a list of eight screens and goes to the one picked. choose_item runs the list and gives
 * back an index; run_page_menu makes one of the first five the current screen and runs the other
 * three as sub-screens on the spot.
 */
#include "case/pages/page_menu.h"

#include <array>

#include "case/subscreens/subscreens.h"

namespace qv::cases {

using namespace reclib;

namespace {

// Columns 25 to 56 make up the 32 of MENU_WIDTH, and the eight items take rows 9 to 16, just
// inside the top and bottom edges.
constexpr box MENU_WINDOW = {25, 8, 56, 17};
constexpr int MENU_WIDTH = 32;
constexpr std::array<std::string_view, 8> ITEMS = {
    "1. Vital Statistics",           "2. Funeral Arrangements",
    "3. Service Costs & Allowances", "4. Cash Advances & Merchandise",
    "5. Survivors & Relatives",      "6. Cause of Death",
    "7. Veteran's Information",      "8. Disposition",
};
// The items before this index are pages and have to keep the order of screen_id, since the index
// is cast to it.
constexpr int PAGE_ITEMS = 5;
constexpr int ITEM_COUNT = static_cast<int>(ITEMS.size());

// The item chosen, from 0; nothing after F3.
std::optional<int> choose_item(case_program& app) {
    const covered_screen covered(app);
    app.clear_status_rows();
    app.draw_window(MENU_WINDOW);
    app.print_at(7, 25, "     Select an entry screen     ", ATTR_CAPTION);
    app.print_at(18, 25, "Use \x19\x18 w/Enter or pick a number.", ATTR_CAPTION);
    for (int item = 0; item < std::ssize(ITEMS); ++item) {
        app.print_at(9 + item, 26, ITEMS[item], ATTR_TEXT);
    }
    app.print_row(MESSAGE_ROW, "Select the screen you want.", ATTR_HINT);
    int selected = 0;
    for (;;) {
        app.highlight(9 + selected, 25, MENU_WIDTH, true);
        app.park_cursor();
        const key_code key = app.get_key();
        app.highlight(9 + selected, 25, MENU_WIDTH, false);
        if (key == KEY_DOWN || key == KEY_UP) {
            // Wraps at both ends: Up from item 0 gives (0 - 1 + 8) % 8 = 7.
            selected = (selected + (key == KEY_DOWN ? 1 : -1) + ITEM_COUNT) % ITEM_COUNT;
        } else if (key == KEY_ENTER) {
            return selected;
        } else if (key >= '1' && key < '1' + ITEM_COUNT) {
            // A digit chooses at once, without Enter: '3' gives 2.
            return key - '1';
        } else if (key == KEY_F3) {
            return std::nullopt;
        }
    }
}

}  // namespace

void run_page_menu(case_program& app) {
    const std::optional<int> item = choose_item(app);
    if (!item) {
        return;
    }
    if (*item < PAGE_ITEMS) {
        // Only sets the page; nothing is drawn here.
        app.current_screen = static_cast<screen_id>(*item);
    } else if (*item == PAGE_ITEMS) {
        run_nosology_window(app);
    } else if (*item == PAGE_ITEMS + 1) {
        run_veteran_screens(app);
    } else {
        run_disposition_screens(app);
    }
}

}  // namespace qv::cases
