/*
 * Turns stretches of a screen image into UTF-8; rows and the whole screen are built from that one
 * step.
 */
#include "support/screen_text.h"

#include "platform/base/code_page.h"
#include "platform/base/strings.h"

namespace qv::testing {

// `length` counts cells, not bytes of the result, and the stretch must end within its row.
std::string screen_text::at(platform::position start, int length) const {
    std::string characters;
    for (int column = start.column; column < start.column + length; ++column) {
        characters += image_.cells[start.row][column].character;
    }
    return to_utf8(characters);
}

std::string screen_text::row(int number) const {
    return std::string(trim_right(at({number, 0}, platform::SCREEN_COLUMNS)));
}

std::string screen_text::all() const {
    std::string rows;
    for (int number = 0; number < platform::SCREEN_ROWS; ++number) {
        rows += row(number) + '\n';
    }
    return rows;
}

}  // namespace qv::testing
