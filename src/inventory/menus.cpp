// The menus of the inventory and the road from the command line to them and back.
#include <algorithm>
#include <array>
#include <functional>
#include <span>
#include <string_view>

#include "inventory/engine/pick_list.h"
#include "inventory/inventory.h"
#include "inventory/screens.h"
#include "office/passwords.h"
#include "office/settings.h"
#include "platform/base/code_page.h"
#include "winlib/backdrop.h"
#include "winlib/big_font.h"
#include "winlib/password_window.h"

namespace qv::inventory {
namespace {

using namespace winlib;

// An item and its help line share one index, so both spans need the same length: draw_menu_item
// reads help_lines[item] for whichever item the bar is on. The spans own nothing, and the arrays
// under them have to outlive the menu's run; those used here are constexpr at namespace scope.
struct popup_menu {
    std::span<const std::string_view> items;
    std::span<const std::string_view> help_lines;
    std::string_view title;
};

// Runs the menu until F3. A choice, counted from 1, runs with the menu on the screen under it,
// and the bar then stays on it; `each_pass` runs before every wait for a key.
void run_popup_menu(inventory& program, int left, int top, const popup_menu& menu,
                    const std::function<void(int)>& on_choice,
                    const std::function<void()>& each_pass = {});

// The place in this list is the choice: run_popup_menu passes on the index plus 1, and dispatch
// has a case for each number. The digit in the text is only the key that picks the item, so a new
// or moved item needs its text, its help line and its case changed together.
constexpr std::array<std::string_view, 7> MAIN_ITEMS = {
    " 1) Merchandise Maintenance ",  " 2) Order Stock/Merch. ",      " 3) Receive Stock/Merch. ",
    " 4) Sell/Reserve Merchandise ", " 5) UnSell/UnReserve Merch. ", " 6) Reports/Analyses Menu ",
    " 7) Utilities Menu ",
};
constexpr std::array<std::string_view, 7> MAIN_HELP = {
    "Maintain categories and stock.",
    "Order needed stock. (On-Hand < MIN, Non-Stock or Out-of-Stock sale)",
    "Receive previously ordered stock.",
    "Sell or reserve stock for 'Funeral Case' or 'Trade Work'.",
    "Undo previous sale or reservation returning stock to On-Hand or MFG/SPLR.",
    "Print/View reports and analyses on 'Stock' or 'Sales History'.",
    "Various utilities for inventory maintenance.",
};
// run_reports picks the program and its argument by position in this list, so the order here and
// in its ARGUMENTS must agree.
constexpr std::array<std::string_view, 3> REPORT_ITEMS = {
    " 1) On Hand Report ", " 2) Velmor Analysis ", " 3) Velmor Sales Report "};
constexpr std::array<std::string_view, 3> REPORT_HELP = {"", "", ""};
constexpr std::array<std::string_view, 2> UTILITY_ITEMS = {" 1) MFG/Splr Maintenance ",
                                                           " 2) GL Code Maintenance "};
constexpr std::array<std::string_view, 2> UTILITY_HELP = {"Manage Manufacturer/Supplier Database.",
                                                          "Manage GL Code Database."};

constexpr int SPLASH_WAIT_MS = 4000;

// The character that an item answers to: its first digit or capital.
char hot_key(std::string_view item) {
    // In these menus the digit comes before any capital, so " 2) Order Stock/Merch. " answers to
    // '2' and not to 'O'.
    const auto found =
        std::ranges::find_if(item, [](char c) { return is_digit(c) || is_upper(c); });
    return found == item.end() ? '\0' : *found;
}

// `inside` is the block of item rows and not the whole window: item 0 goes on its top row. The
// help text is held to columns 1 to 78, so the marks that draw_frame puts in columns 0 and 79
// stay.
void draw_menu_item(inventory& program, const box& inside, const popup_menu& menu, int item,
                    bool current) {
    const std::string_view text = menu.items[item];
    program.ui.put_text(inside.top + item, inside.left + 1, text, current ? LIST_BAR : CYAN);
    if (current) {
        program.ui.put_text(MESSAGE_ROW, 1, fit(menu.help_lines[item], 78), YELLOW);
    }
}

void show_splash(inventory& program) {
    desktop& ui = program.ui;
    const auto hidden = ui.set_cursor_shape(cursor_shape::hidden);
    ui.fill_screen(U'░'_cp, CYAN);
    draw_bar(ui, 0);
    draw_bar(ui, 24);
    const box window = {9, 5, 71, 16};
    ui.draw_border(window, frame_style::double_top_and_bottom, BLUE);
    ui.fill_area(window, BLUE);
    const platform::attribute text_colour =
        ui.column() == palette_column::monochrome_display ? 7 : 3;
    // A font that cannot be loaded only leaves its text out; the rest of the splash goes on.
    if (const auto large = big_font::load(ui.pc.files, font_size::large)) {
        for (int row = 0; row < 2; ++row) {
            const std::string_view banner = BANNER_TEXTS[row];
            for (std::size_t index = 0; index < banner.size(); ++index) {
                large->draw_big_char(ui.pc.screen, {6 + 3 * row, 11 + 10 * static_cast<int>(index)},
                                     banner[index], text_colour);
            }
        }
    }
    if (const auto small = big_font::load(ui.pc.files, font_size::small)) {
        constexpr std::string_view WORD = "INVENTORY";
        for (int shown = 1; shown <= static_cast<int>(WORD.size()); ++shown) {
            const int first = 62 - 6 * (shown - 1);
            for (int index = 0; index < shown; ++index) {
                small->draw_big_char(ui.pc.screen, {13, first + 6 * index}, WORD[index], 15);
            }
            ui.pc.pause(milliseconds(50));
        }
    }
    ui.wait_key_ms(SPLASH_WAIT_MS);
    // Drops keys typed during the splash, so that none of them acts on the sign-on or the menu
    // that follows.
    ui.flush_keys();
}

void draw_frame(inventory& program) {
    desktop& ui = program.ui;
    ui.fill_screen(U'░'_cp, CYAN);
    draw_bar(ui, 0);
    draw_program_title(ui, "INVENTORY", "Vers 1.50");
    for (int row = 22; row <= 24; ++row) {
        ui.put_text(row, 0, "\x10", BLUE);
        ui.put_text(row, 79, "\x11", BLUE);
    }
    ui.clear_message_area();
}

void show_main_key_line(inventory& program) {
    draw_bar(program.ui, KEY_LINE_ROW,
             " Esc:Help            \x18\x19 to move bar to choice, \x11\xD9 to select.            "
             "F3:Quit ");
}

void sign_on(inventory& program) {
    const password_window window = {.left = 15,
                                    .entry_column = 29,
                                    .entry_colour = WHITE,
                                    .refusal_tone_ms = 300,
                                    .f3_ends_program = true,
                                    .idle = program.clock()};
    const auto rights =
        check_password(program.ui, window, program.files.directories(), program.info.location);
    if (!rights) {
        program.ui.clear_screen();
        program.ui.pc.screen.print("\nPassword attempts exceeded\nAny key to continue...");
        static_cast<void>(program.ui.get_keystroke());
        // Thrown because sign_on is called inside the try block of inventory_main, which runs
        // inventory_exit and then passes the exit code 1 on.
        throw platform::program_exit{1};
    }
    // LEVEL_RESTRICTED becomes 3, one of the two numbers that is_restricted tests for; other
    // levels go in as they are.
    program.access_level = rights->level == office::LEVEL_RESTRICTED ? 3 : rights->level;
}

void run_reports(inventory& program) {
    const popup_menu menu{REPORT_ITEMS, REPORT_HELP, " Reports Menu "};
    // Item 1 runs invoh with "1"; items 2 and 3 both run invvelm and differ only in the argument,
    // "25" or "50".
    static constexpr std::array<std::string_view, 3> ARGUMENTS = {"1", "25", "50"};
    run_popup_menu(program, 30, 7, menu, [&](int item) {
        start_report(program, item == 1 ? "invoh" : "invvelm", ARGUMENTS[item - 1]);
    });
}

void run_utilities(inventory& program) {
    // On for as long as this menu runs, with the two maintenance screens called inside that time.
    // F3 ends the menu and the flag goes off again before the main menu can open anything else.
    program.utilities_mode = true;
    const popup_menu menu{UTILITY_ITEMS, UTILITY_HELP, " Utilities Menu "};
    run_popup_menu(program, 30, 7, menu, [&](int item) {
        if (item == 1) {
            manufacturer_maintenance(program);
        } else {
            gl_code_maintenance(program);
        }
    });
    program.utilities_mode = false;
}

// Ordering and receiving are one screen with a flag, and so are a sale and its undoing.
void dispatch(inventory& program, int item) {
    switch (item) {
        case 1: category_maintenance(program); break;
        case 2: order_receive(program, true); break;
        case 3: order_receive(program, false); break;
        case 4: sell_reserve(program, false); break;
        case 5: sell_reserve(program, true); break;
        case 6: run_reports(program); break;
        case 7: run_utilities(program); break;
        default: break;
    }
}

// Whether any category needs an order, for the menu's notice.
void write_needs_order_file(inventory& program) {
    record_file<office::category_record> categories =
        program.files.open<office::category_record>(OPEN_READ_ONLY);
    // Without the category file the flag file stays as an earlier run left it.
    if (!categories.is_open()) {
        return;
    }
    bool needed = false;
    office::category_record category{};
    // Stops at the first flagged category, which is enough for a yes. Any status but BTRV_OK ends
    // the loop too, the end of the file included, so a file without categories gives a no.
    for (btrv_operation step = GET_FIRST;
         !needed && categories.btrv_get(step, office::CATEGORY_BY_NUMBER, category) == BTRV_OK;
         step = GET_NEXT) {
        needed = category.needs_order_flag == office::FLAG_SET;
    }
    // Two bytes are written: 1 or 0, then 0. The length is passed to string_view because a view
    // made from the bare pointer would stop at the first zero byte and lose the rest.
    const char flag[2] = {needed ? '\x01' : '\0', '\0'};
    static_cast<void>(program.ui.pc.files.replace_file(
        program.files.directories().path(office::QVIVTY, "QVINVCFG"), std::string_view(flag, 2)));
}

// Runs at every way out: the needs-order flag for the menu, and the screen as it was.
void inventory_exit(inventory& program) {
    program.ui.clear_message_area();
    // Comes before the reset, as the scan still has to open and read the category file.
    write_needs_order_file(program);
    static_cast<void>(office::btrv_reset(program.ui.pc.records));
    // Only a start without a valid level drew the splash. A start with one leaves the screen
    // uncleared for whatever ran before.
    if (program.splash_shown) {
        program.ui.clear_screen();
    }
}

// The settings that the program starts with; false when they cannot be read.
bool inventory_init(inventory& program) {
    const auto failure = office::read_info_area(program.ui.pc.files, program.files, program.info);
    if (failure) {
        program.ui.pc.screen.print(
            format("Error #: B%02d\n   %s\n", failure->code, failure->path.c_str()));
    }
    return !failure;
}

void run_popup_menu(inventory& program, int left, int top, const popup_menu& menu,
                    const std::function<void(int)>& on_choice,
                    const std::function<void()>& each_pass) {
    desktop& ui = program.ui;
    std::size_t longest = 0;
    for (const std::string_view item : menu.items) {
        longest = std::max(longest, item.size());
    }
    const int count = static_cast<int>(menu.items.size());
    // One blank row is left above and below the items. The main menu has 7 items, the longest of
    // 29 characters, at column 25 and row 5: the box runs from column 25 to 56 and from row 5 to
    // 13, with the items on rows 6 to 12.
    const box inside = {left, top, left + static_cast<int>(longest) + 2, top + count + 1};
    const platform::saved_screen behind = ui.save_screen();
    ui.open_window(inside, frame_style::double_top_and_bottom, CYAN);
    if (!menu.title.empty()) {
        ui.draw_title(inside, frame_style::double_top_and_bottom, CYAN, LIST_TITLE, menu.title);
    }
    const box rows = {inside.left, inside.top + 1, inside.right, inside.bottom};
    int current = 0;
    for (;;) {
        // Repeated on each pass because a choice may have left its own key line and help screen
        // behind; the main menu puts both back here.
        if (each_pass) {
            each_pass();
        }
        ui.clear_message_area();
        for (int item = 0; item < count; ++item) {
            draw_menu_item(program, rows, menu, item, item == current);
        }
        const key_code key = program.wait_key();
        int chosen = -1;
        if (key == KEY_ENTER) {
            chosen = current;
        } else if (key == KEY_F3) {
            return;
        } else if (key == KEY_ESC) {
            program.call_help();
        } else if (key == KEY_UP) {
            // Adding count - 1 steps back without going below zero: from item 0 of 7 it gives 6,
            // the last item.
            current = (current + count - 1) % count;
        } else if (key == KEY_DOWN) {
            current = (current + 1) % count;
        } else if (is_digit(key) || is_letter(key)) {
            // The first item with a matching key wins. An item without a key has '\0', which no
            // digit or letter equals.
            for (int item = 0; item < count && chosen < 0; ++item) {
                if (hot_key(menu.items[item]) == to_upper(static_cast<char>(key))) {
                    chosen = item;
                }
            }
        }
        if (chosen >= 0) {
            // The bar is moved and drawn before the choice runs, so the menu under the new screen
            // marks the item that was taken, also when a digit picked it.
            current = chosen;
            draw_menu_item(program, rows, menu, current, true);
            on_choice(current + 1);
        }
    }
}

}  // namespace

int inventory_main(platform::machine& pc, const platform::arguments& words) {
    // The reset doubles as a test that the Record Manager answers. It stands before the inventory
    // object is made, so this way out has no exit work to do.
    if (office::btrv_reset(pc.records) != BTRV_OK) {
        pc.screen.print(
            "\n\nError #: B20\n   The Record Manager has not been loaded. Check\n   QV.BAT in the "
            "currently logged directory and\n   make sure it contains a line begining with the\n"
            "   word BTRIEVE.\n\n");
        return 1;
    }
    inventory program(pc);
    if (!inventory_init(program)) {
        inventory_exit(program);
        return 1;
    }
    const int level = words.empty() ? 0 : leading_int(words[0]);
    // Only a first word that reads as 1 to 4 counts as a level: 2 becomes access_level and no
    // splash is drawn. No word, 0 or 5 brings the splash and, where the location asks for it, the
    // sign-on.
    const bool level_given = !words.empty() && level >= 1 && level <= 4;
    if (level_given) {
        program.access_level = level;
    } else {
        program.splash_shown = true;
        show_splash(program);
    }
    const auto hidden = program.ui.set_cursor_shape(cursor_shape::hidden);
    try {
        draw_frame(program);
        const popup_menu menu{MAIN_ITEMS, MAIN_HELP, " Main Menu "};
        if (!level_given && office::needs_sign_on(program.info.location)) {
            sign_on(program);
        }
        // Has to follow the sign-on, which may just have set access_level.
        program.ui.put_text(0, 0, std::string(1, program.level_digit()), BAR_COLOUR);
        run_popup_menu(
            program, 25, 5, menu, [&](int item) { dispatch(program, item); },
            [&] {
                program.set_help(HELP_MENUS);
                show_main_key_line(program);
            });
    } catch (const platform::program_exit&) {
        // An exception passes over the call after the try block, so the exit work is done here
        // before the exception goes on.
        inventory_exit(program);
        throw;
    }
    inventory_exit(program);
    return 0;
}

}  // namespace qv::inventory
