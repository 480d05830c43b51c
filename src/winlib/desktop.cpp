/*
 * Turns colour indexes into attributes and passes the drawing on to pc.screen. The palette column
 * is chosen once, in the constructor, so a later change of QVTERM does not reach an existing
 * desktop. put_text moves the shared screen cursor, and draw_title relies on where it ends.
 */
#include "winlib/desktop.h"

#include "platform/base/code_page.h"

namespace qv::winlib {
namespace {

palette_column column_for(const platform::machine& pc) {
    const std::optional<std::string> chosen = pc.variables.get("QVTERM");
    // A QVTERM that is set wins over the terminal: 0 gives colour even where the terminal reports
    // none.
    const bool monochrome = chosen ? leading_int(*chosen) != 0 : !pc.has_colour();
    return monochrome ? palette_column::monochrome_display : palette_column::colour_display;
}

}  // namespace

desktop::desktop(platform::machine& machine) : pc(machine), column_(column_for(machine)) {}

void desktop::fill_screen(char character, colour index) {
    pc.screen.fill(platform::WHOLE_SCREEN, {character, attribute_of(index)});
}

void desktop::fill_area(const box& area, colour index) {
    pc.screen.fill(area, {' ', attribute_of(index)});
}

void desktop::scroll_area(scroll_direction direction, const box& area, colour index) {
    if (direction == scroll_direction::up) {
        pc.screen.scroll_up(area, attribute_of(index));
    } else {
        pc.screen.scroll_down(area, attribute_of(index));
    }
}

void desktop::recolor_cells(int row, int column, int count, colour index) {
    pc.screen.recolour({row, column}, count, attribute_of(index));
}

void desktop::put_text(int row, int column, std::string_view characters, colour index) {
    pc.screen.write({row, column}, characters, attribute_of(index));
    // The length in bytes is taken as the number of columns, so a text must have one byte per
    // cell. That is why the line characters below are converted with _cp.
    set_cursor(row, column + static_cast<int>(characters.size()));
}

void desktop::draw_vline(int column, int top, int bottom, char character, colour index) {
    // A box is left, top, right, bottom with both ends inside, so the same column twice makes it
    // one cell wide.
    pc.screen.fill({column, top, column, bottom}, {character, attribute_of(index)});
}

void desktop::draw_border(const box& interior, frame_style style, colour index) {
    platform::draw_border(pc.screen, interior, style, attribute_of(index));
}

void desktop::open_window(const box& interior, frame_style style, colour index) {
    draw_border(interior, style, index);
    platform::draw_shadow(pc.screen, interior, attribute_of(YELLOW));
    fill_area(interior, index);
}

void desktop::draw_title(const box& interior, frame_style style, colour frame_colour,
                         colour text_colour, std::string_view title) {
    // Double sides go with a single line on top, and the joints beside the title have to match
    // that line.
    const bool single_top = style == frame_style::double_sides;
    const int row = interior.top - 1;
    put_text(row, interior.left, single_top ? "┤"_cp : "╡"_cp, frame_colour);
    put_text(row, interior.left + 1, title, text_colour);
    // The cursor stands right behind the title. With interior.left at 10 and a title of five
    // characters, the joints fall on columns 10 and 16.
    put_text(row, pc.screen.cursor().column, single_top ? "├"_cp : "╞"_cp, frame_colour);
}

void desktop::cursor_move(int columns) {
    set_cursor(pc.screen.cursor().row, pc.screen.cursor().column + columns);
}

key_code desktop::message_wait(std::string_view message, const platform::idle_task& idle) {
    // Only the first line is shown, cut to the width of the area. Without a line break, find
    // returns npos and the first substr keeps the whole text.
    message = message.substr(0, message.find('\n')).substr(0, MESSAGE_AREA.width());
    clear_message_area();
    put_text(MESSAGE_AREA.top, MESSAGE_AREA.left, message, WHITE);
    put_text(MESSAGE_AREA.top + 1, MESSAGE_AREA.left, "Press any key to continue...", WHITE);
    const key_code key = wait_keystroke(idle);
    // The area is left blank; what stood there before the message is not brought back.
    clear_message_area();
    return key;
}

}  // namespace qv::winlib
