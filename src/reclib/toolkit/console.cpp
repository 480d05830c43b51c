#include "reclib/toolkit/console.h"

#include "office/dates.h"
#include "office/help.h"

namespace qv::reclib {
namespace {

constexpr platform::position CLOCK_PLACE = {0, 64};

// Pages 3 and 4 each hold two lists, and F4 types another mark in each.
constexpr int FIRST_ALLOWANCE_FIELD = 54;
constexpr int FIRST_MERCHANDISE_FIELD = 30;

key_code key_for_f4(screen_id screen, int field) {
    switch (screen) {
        case SCREEN_PAGE_3: return field < FIRST_ALLOWANCE_FIELD ? MARK_RIGHT : MARK_LEFT;
        case SCREEN_PAGE_4: return field < FIRST_MERCHANDISE_FIELD ? MARK_RIGHT : MARK_LEFT;
        default: return KEY_F4;
    }
}

}  // namespace

console::console(platform::machine& machine) : display(machine) {
    help.book = text<13>("QVHELP");
}

key_code console::get_key(int field) {
    return translate(pc.keyboard.read([this] { return draw_clock(); }), field);
}

key_code console::read_key(int field) {
    return translate(pc.keyboard.read(), field);
}

platform::milliseconds console::draw_clock() {
    const platform::local_time now = pc.clock.now();
    pc.screen.write(CLOCK_PLACE, office::time_stamp_text(now), colour_of(ATTR_TITLE_BAR));
    return now.until_next_minute();
}

key_code console::translate(key_code key, int field) {
    if (key == KEY_F5) {
        return MARK_SPECIAL;
    }
    if (key == KEY_F4) {
        return key_for_f4(current_screen, field);
    }
    if (key == KEY_ESC && help.topic < TOPIC_LOCATION) {
        call_help();
        return KEY_HELP_DONE;
    }
    return key;
}

void console::call_help() {
    const platform::child_result result = office::run_help(pc.children, help);
    if (!result.started()) {
        const platform::saved_cursor cursor(pc.screen);
        print_row(MESSAGE_ROW, format("Error returned from HELP subsystem - %d, %d", result.error,
                                      help.function.value()));
        pc.keyboard.read();
    }
}

bool console::show_message(std::string_view message) {
    if (message.ends_with('\n')) {
        message.remove_suffix(1);
    }
    print_row(MESSAGE_ROW, message);
    print_row(PROMPT_ROW, "Press any key to continue...");
    const key_code key = read_key();
    clear_row(MESSAGE_ROW);
    clear_row(PROMPT_ROW);
    return key == KEY_F3;
}

void console::show_briefly(int row, std::string_view message, double seconds) {
    print_row(row, message);
    wait_seconds(seconds);
    clear_row(row);
}

void console::refuse(int row, std::string_view message, double seconds) {
    print_row(row, message);
    beep();
    show_briefly(row, message, seconds);
}

answer console::ask_yes_no(asking manner) {
    for (;;) {
        const key_code key = to_upper(get_key());
        if (key == 'Y') {
            return answer::yes;
        }
        if (key == KEY_F3) {
            return answer::quit;
        }
        if (key == 'N' || manner == asking::default_no) {
            return answer::no;
        }
    }
}

answer console::ask_yes_no(int row, std::string_view question, asking manner) {
    print_row(row, question);
    return ask_yes_no(manner);
}

void console::set_help(int topic, help_function function) {
    help.topic = static_cast<std::int16_t>(topic);
    help.function = static_cast<std::int16_t>(function);
}

office::packed_date console::today() const {
    return office::date_of(pc.clock.now());
}

}  // namespace qv::reclib
