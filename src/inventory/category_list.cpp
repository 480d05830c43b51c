/*
 * Builds a category browser around one record, its open file and a list descriptor, then hands
 * control to pick_list, which works through the descriptor's callbacks. Each key is offered to the
 * common handler first, and the caller's on_key gets what that handler declines. Searching and
 * sorting change no data: they rewrite the descriptor's key number and 30-byte key template and
 * ask for a restart. The search text, the template and the key number describe one position, so
 * they have to change together.
 */
#include "inventory/category_list.h"

#include "office/inventory/stock_movements.h"
#include "platform/base/code_page.h"

namespace qv::inventory {
namespace {

using namespace winlib;
using office::category_record;

constexpr std::size_t TEMPLATE_SIZE = 30;
// Longest search text for each sort key, in the order of SORT_KEYS and indexed by
// list_.key_number. The largest, 26, stays below TEMPLATE_SIZE, which keeps the padding length in
// common_key from wrapping round.
constexpr std::array<int, 4> PREFIX_LENGTHS = {4, 4, 3, 26};
constexpr std::array<std::string_view, 4> SORT_KEYS = {" Category Number ", " G.L. Code ",
                                                       " MFG/SPLR Code ", " Short Name "};

constexpr std::size_t fifth_offset(category_column fifth) {
    switch (fifth) {
        case category_column::needs_order: return offsetof(category_record, needs_order_flag);
        case category_column::on_order: return offsetof(category_record, on_order_flag);
        case category_column::tracking: break;
    }
    return offsetof(category_record, tracking);
}

}  // namespace

category_browser::category_browser(inventory& program_, std::string title, std::string header,
                                   category_column fifth)
    : program(program_),
      file(program_.files.open<category_record>()),
      record(office::new_category()),
      columns_{{{column_type::text, true, offsetof(category_record, number), 4},
                {column_type::text, true, offsetof(category_record, gl_code), 4},
                {column_type::text, true, offsetof(category_record, manufacturer_code), 3},
                {column_type::text, true, offsetof(category_record, short_name), 26},
                {column_type::text, true, fifth_offset(fifth), 1},
                {column_type::long_number, false, offsetof(category_record, on_hand), 8}}} {
    list_.top = 5;
    list_.left = 7;
    list_.title = std::move(title);
    list_.header = std::move(header);
    list_.columns = columns_;
    list_.file = &file;
    list_.record = writable_bytes_of(record);
    list_.key_template = std::string(TEMPLATE_SIZE, '\0');
}

void category_browser::run(const std::function<int(key_code)>& on_key,
                           const std::function<void()>& status) {
    // The constructor opened the file, but a failure is reported here. Status 2 is shown as B02.
    if (!file.is_open()) {
        program.tell(format("Error opening %s - B%02d", file.path().c_str(), file.status()));
        return;
    }
    // Both callbacks hold references to run's parameters, so they may be called only while this
    // run is active.
    list_.show_status = [&] {
        program.set_help(HELP_LISTS);
        status();
    };
    list_.on_key = [&](key_code key) {
        if (const std::optional<int> common = common_key(key)) {
            return *common;
        }
        return on_key(key);
    };
    pick_list(program.ui, program.clock(), list_);
}

std::optional<int> category_browser::common_key(key_code key) {
    const int prefix = PREFIX_LENGTHS[list_.key_number];
    if (key == KEY_ESC) {
        program.call_help();
        return LIST_KEY_TAKEN;
    }
    if (key == KEY_F3) {
        return LIST_CLOSE;
    }
    if (key == KEY_F5) {
        sort_window();
        return LIST_RESTART;
    }
    // The key itself goes back instead of LIST_RESTART, with a template of 0xFF bytes for the end
    // or zeros for the start.
    if (key == KEY_CTRL_END || key == KEY_CTRL_HOME) {
        search_.clear();
        list_.key_template = std::string(TEMPLATE_SIZE, key == KEY_CTRL_END ? '\xFF' : '\0');
        return key;
    }
    // Drops the whole search text, not one character, then falls to the template rebuild below,
    // which gives 30 zeros.
    if (key == KEY_CTRL_BACKSPACE) {
        program.ui.tone(50);
        program.ui.tone(50);
        search_.clear();
    } else if (key >= ' ' && key <= '~') {
        // With the three-character code as key, a fourth character after ABC only sounds the
        // tones; the template stays as it was.
        if (static_cast<int>(search_.size()) >= prefix) {
            program.ui.tone(50);
            program.ui.tone(150);
            return LIST_KEY_TAKEN;
        }
        search_ += to_upper(static_cast<char>(key));
    } else {
        return std::nullopt;
    }
    list_.key_template = search_ + std::string(TEMPLATE_SIZE - search_.size(), '\0');
    return LIST_RESTART;
}

void category_browser::sort_window() {
    desktop& ui = program.ui;
    const platform::saved_screen behind = ui.save_screen();
    const box inside = {31, 4, 49, 9};
    ui.open_window(inside, frame_style::double_top_and_bottom, CYAN);
    ui.draw_title(inside, frame_style::double_top_and_bottom, CYAN, LIST_TITLE, " Sort ");
    int current = list_.key_number;
    for (;;) {
        for (int index = 0; index < static_cast<int>(SORT_KEYS.size()); ++index) {
            ui.put_text(inside.top + 1 + index, inside.left + 1, fit(SORT_KEYS[index], 17),
                        index == current ? LIST_BAR : CYAN);
        }
        const key_code key = program.wait_key();
        if (key == KEY_UP || key == KEY_LEFT) {
            // Adding 3 steps back without going negative: 0 becomes 3.
            current = (current + 3) % 4;
        } else if (key == KEY_DOWN || key == KEY_RIGHT) {
            current = (current + 1) % 4;
        } else if (key == KEY_ENTER) {
            // Only Enter changes the list. Text typed for the old key means nothing under the new
            // one, so it goes too.
            list_.key_number = current;
            search_.clear();
            list_.key_template = std::string(TEMPLATE_SIZE, '\0');
            return;
        } else if (key == KEY_F3) {
            return;
        }
    }
}

}  // namespace qv::inventory
