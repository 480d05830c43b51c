#include "reclib/toolkit/input_date.h"

#include "office/dates.h"

namespace qv::reclib {
namespace {

using office::BLANK_DATE_TEXT;
using office::packed_date;

constexpr int DATE_LENGTH = BLANK_DATE_TEXT.size();

int step_over_slash(int place, int step) {
    place += step;
    return place < DATE_LENGTH && BLANK_DATE_TEXT[place] == '/' ? place + step : place;
}

// The text as the user leaves it; nothing after F3.
std::optional<std::string> edit_date_text(console& ui, std::string_view shown) {
    const platform::position start = ui.pc.screen.cursor();
    std::string typed = fit(shown, DATE_LENGTH);
    typed[2] = typed[5] = '/';
    for (int place = 0;;) {
        ui.goto_rc(start.row, start.column + place);
        switch (const key_code key = ui.get_key()) {
            case KEY_F3: return std::nullopt;
            case KEY_ENTER: return typed;
            case KEY_F10:
                typed = office::today_text(ui.pc.clock.now());
                ui.print_at(start.row, start.column, typed, ATTR_BRIGHT);
                return typed;
            case KEY_RIGHT:
                place = place < DATE_LENGTH - 1 ? step_over_slash(place, 1) : place;
                break;
            case KEY_LEFT:
            case KEY_BACKSPACE:
            case KEY_DEL: place = place > 0 ? step_over_slash(place, -1) : place; break;
            case KEY_UP:
            case KEY_DOWN:
            case KEY_HELP_DONE: break;
            default:
                if (is_digit(key) && place < DATE_LENGTH) {
                    typed[place] = static_cast<char>(key);
                    ui.tty_putc(typed[place]);
                    place = step_over_slash(place, 1);
                } else {
                    ui.beep();
                }
        }
    }
}

packed_date read_date(const console& ui, std::string_view typed) {
    return office::text_to_date(typed, ui.today()).value_or(packed_date{});
}

}  // namespace

std::optional<packed_date> input_date(console& ui, std::string_view shown) {
    const std::optional<std::string> typed = edit_date_text(ui, shown);
    return typed ? std::optional(read_date(ui, *typed)) : std::nullopt;
}

std::optional<packed_date> input_date(console& ui, packed_date shown) {
    const std::string before = office::date_to_text(shown);
    const std::optional<std::string> typed = edit_date_text(ui, before);
    if (!typed) {
        return std::nullopt;
    }
    return *typed == before ? shown : read_date(ui, *typed);
}

}  // namespace qv::reclib
