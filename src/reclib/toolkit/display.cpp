#include "reclib/toolkit/display.h"

#include <cmath>

#include "platform/screen/frames.h"

namespace qv::reclib {
namespace {

using platform::frame_style;

constexpr int LAST_COLUMN = platform::SCREEN_COLUMNS - 1;

bool detect_monochrome(const platform::machine& pc) {
    const std::optional<std::string> choice = pc.variables.get("QVTERM");
    return choice ? leading_int(*choice) != 0 : !pc.has_colour();
}

box inside_of(const box& area) {
    return {area.left + 1, area.top + 1, area.right - 1, area.bottom - 1};
}

}  // namespace

display::display(platform::machine& machine)
    : pc(machine), monochrome_(detect_monochrome(machine)) {}

platform::attribute display::colour_of(attribute_entry attr) const {
    return monochrome_ ? attribute_table[attr].monochrome : attribute_table[attr].colour;
}

void display::cursor_visible(bool on) {
    pc.screen.set_shape(on ? platform::cursor_shape::normal : platform::cursor_shape::hidden);
}

void display::print_at(int row, int column, std::string_view characters, attribute_entry attr) {
    for (const char character : characters) {
        if (character == '\b') {
            --column;
        } else {
            pc.screen.put({row, column++}, {character, colour_of(attr)});
        }
    }
    goto_rc(row, column);
}

void display::put_string_attr(std::string_view characters, attribute_entry attr) {
    print_at(pc.screen.cursor().row, pc.screen.cursor().column, characters, attr);
}

void display::tty_putc(char character) {
    const platform::position place = pc.screen.cursor();
    pc.screen.put(place, {character, pc.screen.at(place).colour});
    goto_rc(place.row, place.column + 1);
}

void display::put_chars_attr(int row, int column, char character, attribute_entry attr, int count) {
    pc.screen.fill({column, row, column + count - 1, row}, {character, colour_of(attr)});
}

void display::highlight(int row, int column, int count, bool on) {
    pc.screen.recolour({row, column}, count, colour_of(on ? ATTR_SELECTED : ATTR_TEXT));
}

void display::clear_window(const box& area) {
    pc.screen.fill(area, {});
}

void display::clear_row(int row) {
    for (int column = 1; column < LAST_COLUMN; ++column) {
        pc.screen.put({row, column}, {' ', pc.screen.at({row, column}).colour});
    }
    goto_rc(row, 1);
}

void display::clear_status_rows() {
    for (const int row : {MESSAGE_ROW, PROMPT_ROW, LAST_ROW}) {
        clear_row(row);
    }
}

void display::print_row(int row, std::string_view characters, attribute_entry attr) {
    clear_row(row);
    // Whatever ran into the edge column would never be cleared.
    const platform::cell edge = pc.screen.at({row, LAST_COLUMN});
    print_at(row, 1, characters, attr);
    pc.screen.put({row, LAST_COLUMN}, edge);
}

void display::draw_box(const box& area, attribute_entry attr) {
    draw_border(pc.screen, inside_of(area), frame_style::double_top_and_bottom, colour_of(attr));
}

void display::draw_double_box(const box& area, attribute_entry attr) {
    draw_border(pc.screen, inside_of(area), frame_style::double_all, colour_of(attr));
}

void display::draw_window(const box& interior) {
    draw_box({interior.left - 1, interior.top - 1, interior.right + 1, interior.bottom + 1},
             ATTR_TEXT);
    draw_shadow(pc.screen, interior, colour_of(ATTR_HINT));
    clear_window(interior);
}

void display::draw_frame(std::string_view title, std::string_view version) {
    pc.screen.clear();
    draw_double_box({0, 0, LAST_COLUMN, KEY_LINE_ROW}, ATTR_FRAME);
    put_chars_attr(0, 0, ' ', ATTR_TITLE_BAR, platform::SCREEN_COLUMNS);
    print_at(0, 1, "QV", ATTR_TITLE_BAR);
    print_at(0, 4, version, ATTR_TITLE_BAR);
    print_at(0, 20, centered(title, 40), ATTR_TITLE_BAR);
    for (const int row : {MESSAGE_ROW, PROMPT_ROW, LAST_ROW}) {
        put_chars_attr(row, 0, U'►'_cp, ATTR_TEXT);
        put_chars_attr(row, LAST_COLUMN, U'◄'_cp, ATTR_TEXT);
    }
}

void display::show_module_version(std::string_view version) {
    print_at(0, 10, format("Mod Vers %-5s", std::string(version).c_str()), ATTR_TITLE_BAR);
}

void display::draw_frame_caption(int row, int column, std::string_view caption) {
    print_at(row - 1, column, "╡"_cp, ATTR_TEXT);
    put_string_attr(" " + std::string(caption) + " ", ATTR_CAPTION);
    put_string_attr("╞"_cp, ATTR_TEXT);
}

void display::draw_column_rules(int row) {
    for (const int column : {9, 55, 60, 70}) {
        put_chars_attr(row, column, U'│'_cp, ATTR_FRAME);
    }
}

void display::wait_seconds(double seconds) {
    pc.pause(platform::milliseconds(std::lround(seconds * 1000)));
}

void display::beep() {
    pc.tone(platform::milliseconds(250));
}

bool display::save_screen() {
    if (screen_stack_.size() == SCREEN_STACK_DEPTH) {
        return false;
    }
    saved_cursor_ = pc.screen.cursor();
    screen_stack_.push_back(pc.screen.image());
    return true;
}

bool display::restore_screen() {
    if (screen_stack_.empty()) {
        return false;
    }
    pc.screen.set_image({screen_stack_.back().cells, saved_cursor_, pc.screen.shape()});
    screen_stack_.pop_back();
    return true;
}

}  // namespace qv::reclib
