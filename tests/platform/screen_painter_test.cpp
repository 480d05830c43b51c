/*
 * Checks the exact bytes a painter sends to bring a terminal from one screen image to the next. A
 * painter remembers the image, cursor and colours it left behind, so each paint depends on those
 * before it. The tests first draw a starting image and ignore that output, then change a few cells
 * or the cursor and compare the difference. Places count from 0 in the image but from 1 in the
 * escape sequences.
 */
#include "platform/terminal/screen_painter.h"

#include <gmock/gmock.h>

namespace qv::platform {
namespace {

constexpr attribute CYAN = 0x03;
constexpr attribute BRIGHT_WHITE = 0x0F;
// The top bit is blinking; the 7 is grey on black.
constexpr attribute BLINKING_GREY = 0x87;
constexpr char FILL = '\xFA';  // the middle dot of an empty place

// A painter that has drawn `image` in full on an xterm with 256 colours.
screen_painter painter_showing(const screen_image& image) {
    const std::optional<terminfo> xterm = terminfo::load("xterm-256color");
    EXPECT_TRUE(xterm);
    screen_painter painter(*xterm, true);
    // The output is dropped, but the call is needed: without it the next paint would have no known
    // screen to compare with.
    static_cast<void>(painter.paint(image));
    return painter;
}

// The place is a copy, so the caller's position and the image's cursor stay put. There is no check
// for the end of the row.
void put(screen_image& image, position place, std::string_view characters, attribute colour) {
    for (const char character : characters) {
        image.cells[place.row][place.column++] = {character, colour};
    }
}

TEST(screen_painter, a_field_that_turns_bright_on_its_first_key_sends_its_new_colour_alone) {
    screen_image image;
    put(image, {1, 11}, std::string(9, FILL), CYAN);
    image.cursor = {1, 11};
    screen_painter painter = painter_showing(image);
    put(image, {1, 11}, "0" + std::string(8, FILL), BRIGHT_WHITE);
    image.cursor = {1, 12};
    std::string dots;
    for (int place = 0; place < 8; ++place) {
        dots += "\xC2\xB7";
    }
    // The cursor already stands on the first changed cell, so no move comes first. Nine characters
    // leave it at column 20, and \x1b[13G brings it back to column 12.
    EXPECT_EQ(painter.paint(image), "\x1b[97m0" + dots + "\x1b[13G");
    image.cells[1][12] = {'1', BRIGHT_WHITE};
    image.cursor = {1, 13};
    EXPECT_EQ(painter.paint(image), "1");
    image.cells[1][12] = {FILL, BRIGHT_WHITE};
    image.cursor = {1, 12};
    // The cursor was at 13: one step back to reach the cell, the dot, which moves it on again, and
    // one more step back.
    EXPECT_EQ(painter.paint(image), "\b\xC2\xB7\b");
}

TEST(screen_painter, a_blinking_colour_ends_with_every_mode_and_both_colours_are_sent_again) {
    screen_image image;
    image.cells[5][5] = {'A', BLINKING_GREY};
    image.cells[5][6] = {'B', BLINKING_GREY};
    image.cursor = {5, 7};
    screen_painter painter = painter_showing(image);
    image.cells[5][5] = {'C', BLINKING_GREY};
    image.cells[5][6] = {'b', PLAIN_TEXT};
    // Grey on black is already set, so only blinking is switched on for C. The reset that ends it
    // also loses the colours, hence both follow before b. The cursor then stands at column 7 as
    // wanted, with no final move.
    EXPECT_EQ(painter.paint(image), "\x1b[6G\x1b[5mC\x1b(B\x1b[m\x1b[37m\x1b[40mb");
    // With nothing remembered, the next paint starts from the top left corner and sets modes and
    // colours afresh.
    painter.forget();
    EXPECT_THAT(painter.paint(image),
                ::testing::StartsWith("\x1b[1;1H\x1b(B\x1b[m\x1b[37m\x1b[40m"));
}

TEST(screen_painter, the_cursor_takes_the_shortest_way_and_from_past_the_last_column_the_full_one) {
    // One step left costs a single \b; eight steps use the column form. A change of row takes the
    // full address even when the column stays the same.
    const struct {
        position from;
        position to;
        std::string_view sent;
    } cases[] = {
        {{3, 10}, {3, 9}, "\b"},        {{3, 10}, {3, 2}, "\x1b[3G"},
        {{3, 10}, {3, 40}, "\x1b[41G"}, {{3, 10}, {4, 10}, "\x1b[5;11H"},
        {{3, 10}, {3, 10}, ""},
    };
    for (const auto& move : cases) {
        screen_image image;
        image.cursor = move.from;
        screen_painter painter = painter_showing(image);
        image.cursor = move.to;
        EXPECT_EQ(painter.paint(image), move.sent) << move.to.row << ',' << move.to.column;
    }
    screen_image image;
    image.cursor = {3, 20};
    screen_painter painter = painter_showing(image);
    // After the last column, terminals differ on where the cursor stands, so a move within the row
    // cannot be relied on and the full address is sent.
    image.cells[3][SCREEN_COLUMNS - 1] = {'x', PLAIN_TEXT};  // the cursor ends past the row
    EXPECT_EQ(painter.paint(image), "\x1b[80Gx\x1b[4;21H");
}

}  // namespace
}  // namespace qv::platform
