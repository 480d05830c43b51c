// QVINV, the merchandise inventory: categories and their stock, sales and reservations, orders
// and receipts, and the code files behind them. What the program knows while it runs is in one
// `inventory` object that every screen is given.
#pragma once

#include <string_view>

#include "office/files/file_table.h"
#include "office/records/info_area.h"
#include "office/records/parameter_blocks.h"
#include "platform/program.h"
#include "winlib/backdrop.h"
#include "winlib/desktop.h"

namespace qv::inventory {

using office::record_file;

// The screens that help is asked about.
enum help_screen : int {
    HELP_MENUS = 1,
    HELP_LISTS = 2,
    HELP_CATEGORY_FORM = 3,
    HELP_CALCULATOR = 4,
    HELP_GL_CODE_FORM = 5,
    HELP_MANUFACTURER_FORM = 6,
    HELP_ATTRIBUTE_FORM = 7,
    HELP_STOCK_FORM = 8,
    HELP_SALE_FORM = 9,
    HELP_NEEDED_STOCK = 10,
    HELP_ORDER_WINDOW = 11,
    HELP_ORDERED_STOCK = 12,
};

inline constexpr int KEY_LINE_ROW = 21;
inline constexpr int MESSAGE_ROW = 22;

class inventory {
public:
    explicit inventory(platform::machine& pc);

    // Level 3, from this program's own sign-on, is the restricted one, and so is 4, which the
    // menu gives its least trusted users; both show '3'.
    bool is_restricted() const { return access_level == 3 || access_level == 4; }
    char level_digit() const;

    office::packed_date today() const;
    // The key wait's idle task: the clock on the top row.
    const platform::idle_task& clock() const { return clock_; }
    key_code wait_key() { return ui.wait_keystroke(clock_); }

    void set_help(int screen, int topic = 0, int row = 20, int column = 50);
    void call_help();

    // Row 21 as a bar with the text, and the message rows blank.
    void show_key_line(std::string_view keys);
    // A message on row 22 with "Press any key to continue..." after a tone.
    void warn(std::string_view message);
    // The same without the tone.
    void tell(std::string_view message) { ui.message_wait(message, clock_); }
    // A check that failed: the message on row 22 after three tones, for up to 2 seconds.
    void refuse(std::string_view message);
    // A question on row 22; true for 'Y' or 'y', which is echoed.
    bool confirm(std::string_view question);

    winlib::desktop ui;
    office::file_table files;
    office::info_area info;
    office::help_block help{};
    int access_level = 0;
    bool splash_shown = false;
    bool utilities_mode = false;
    // Off where the inventory runs on another program's screen, whose top row is its own.
    bool shows_clock = true;

private:
    platform::idle_task clock_;
};

// The question of a form whose record has changed, on F3: true to leave without saving.
bool ask_quit(inventory& program);

int inventory_main(platform::machine& pc, const platform::arguments& words);

}  // namespace qv::inventory
