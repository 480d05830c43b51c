/*
 * Keeps the screen as a grid of cells in image_ and changes it by cells, rows and boxes. The
 * methods here reach the cells through at() and put(), which check the edges, so the others may
 * run past them. print() works like a terminal within a box, moves the cursor and adds to the
 * unread text, which clear() empties.
 */
#include "platform/screen/screen.h"

#include <algorithm>

namespace qv::platform {

cell screen::at(position place) const {
    return place.is_on_screen() ? image_.cells[place.row][place.column] : cell{};
}

void screen::put(position place, cell content) {
    if (place.is_on_screen()) {
        image_.cells[place.row][place.column] = content;
    }
}

void screen::write(position start, std::string_view characters, attribute colour) {
    for (const char character : characters) {
        put(start, {character, colour});
        ++start.column;
    }
}

void screen::fill(const box& area, cell content) {
    for (int row = area.top; row <= area.bottom; ++row) {
        for (int column = area.left; column <= area.right; ++column) {
            put({row, column}, content);
        }
    }
}

void screen::recolour(position start, int count, attribute colour) {
    for (; count > 0; --count, ++start.column) {
        put(start, {at(start).character, colour});
    }
}

void screen::copy_row(const box& area, int from, int to) {
    for (int column = area.left; column <= area.right; ++column) {
        put({to, column}, at({from, column}));
    }
}

void screen::scroll_up(const box& area, attribute colour) {
    // From the top down, so that each row is read before it is overwritten; scroll_down goes the
    // other way for the same reason. An area of one row is just blanked.
    for (int row = area.top; row < area.bottom; ++row) {
        copy_row(area, row + 1, row);
    }
    fill({area.left, area.bottom, area.right, area.bottom}, {' ', colour});
}

void screen::scroll_down(const box& area, attribute colour) {
    for (int row = area.bottom; row > area.top; --row) {
        copy_row(area, row - 1, row);
    }
    fill({area.left, area.top, area.right, area.top}, {' ', colour});
}

void screen::clear() {
    fill(WHOLE_SCREEN, {});
    move_cursor({0, 0});
    unread_text_.clear();
}

void screen::print(std::string_view characters, attribute colour, const box& area) {
    add_unread_text(characters);
    // A reference, so that the cursor moves with each character.
    position& next = image_.cursor;
    next = {std::clamp(next.row, area.top, area.bottom),
            std::clamp(next.column, area.left, area.right)};
    for (const char character : characters) {
        if (character == '\r') {
            next.column = area.left;
        } else if (character == '\b') {
            next.column = std::max(next.column - 1, area.left);
        } else if (character != '\n') {
            put(next, {character, colour});
            ++next.column;
        }
        // The wrap comes as soon as the last column is filled: in an area of 80 columns, 80
        // characters from the left edge and then a newline leave an empty row.
        if (character == '\n' || next.column > area.right) {
            next = {next.row + 1, area.left};
        }
        if (next.row > area.bottom) {
            scroll_up(area, colour);
            next.row = area.bottom;
        }
    }
}

}  // namespace qv::platform
