// The 80x25 text screen: 2000 cells of character and colour, and a cursor. Drawing touches only
// these cells; the terminal is brought up to date when the program waits.
//
// Whatever falls outside the screen is left out, so no caller has to clip.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace qv::platform {

inline constexpr int SCREEN_COLUMNS = 80;
inline constexpr int SCREEN_ROWS = 25;

// Foreground in bits 0-2, bright in bit 3, background in bits 4-6, blinking in bit 7.
using attribute = std::uint8_t;
inline constexpr attribute PLAIN_TEXT = 0x07;

struct cell {
    char character = ' ';
    attribute colour = PLAIN_TEXT;

    bool operator==(const cell&) const = default;
};

struct position {
    int row = 0;
    int column = 0;

    constexpr bool is_on_screen() const {
        return row >= 0 && row < SCREEN_ROWS && column >= 0 && column < SCREEN_COLUMNS;
    }
    bool operator==(const position&) const = default;
};

// A rectangle of cells, its edges included.
struct box {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    constexpr int width() const { return right - left + 1; }
    constexpr int height() const { return bottom - top + 1; }
};
inline constexpr box WHOLE_SCREEN = {0, 0, SCREEN_COLUMNS - 1, SCREEN_ROWS - 1};

enum class cursor_shape : std::uint8_t { hidden, normal, tall };

// All that the user sees. A cursor off the screen is not shown.
struct screen_image {
    std::array<std::array<cell, SCREEN_COLUMNS>, SCREEN_ROWS> cells{};
    position cursor;
    cursor_shape shape = cursor_shape::normal;
};

class screen {
public:
    const screen_image& image() const { return image_; }
    void set_image(const screen_image& image) { image_ = image; }

    // None of these moves the cursor.
    cell at(position place) const;
    void put(position place, cell content);
    void write(position start, std::string_view characters, attribute colour);
    void fill(const box& area, cell content);
    void recolour(position start, int count, attribute colour);
    // By one row; the row that comes in is blank in the colour.
    void scroll_up(const box& area, attribute colour);
    void scroll_down(const box& area, attribute colour);

    // Blanks the screen and takes the cursor to its first cell.
    void clear();

    // Console output at the cursor: "\n" starts a new line, "\r" and "\b" move back, and the
    // text wraps and scrolls inside the area.
    void print(std::string_view characters, attribute colour = PLAIN_TEXT,
               const box& area = WHOLE_SCREEN);

    // What was printed since the last key. A program that ends leaves it on the user's terminal,
    // so its last words do not vanish with its screen.
    std::string take_unread_text() { return std::exchange(unread_text_, {}); }
    void add_unread_text(std::string_view characters) { unread_text_ += characters; }

    position cursor() const { return image_.cursor; }
    void move_cursor(position place) { image_.cursor = place; }
    cursor_shape shape() const { return image_.shape; }
    void set_shape(cursor_shape shape) { image_.shape = shape; }

private:
    void copy_row(const box& area, int from, int to);

    screen_image image_;
    std::string unread_text_;
};

// Puts the cells and the cursor's position back at the end of the scope.
class saved_screen {
public:
    explicit saved_screen(screen& display) : display_(display), saved_(display.image()) {}
    saved_screen(const saved_screen&) = delete;
    saved_screen& operator=(const saved_screen&) = delete;
    ~saved_screen() {
        saved_.shape = display_.shape();
        display_.set_image(saved_);
    }

private:
    screen& display_;
    screen_image saved_;
};

// Puts the cursor's position back at the end of the scope.
class saved_cursor {
public:
    explicit saved_cursor(screen& display) : display_(display), saved_(display.cursor()) {}
    saved_cursor(const saved_cursor&) = delete;
    saved_cursor& operator=(const saved_cursor&) = delete;
    ~saved_cursor() { display_.move_cursor(saved_); }

private:
    screen& display_;
    position saved_;
};

// Gives the cursor a shape until the end of the scope.
class scoped_cursor_shape {
public:
    scoped_cursor_shape(screen& display, cursor_shape shape)
        : display_(display), saved_(display.shape()) {
        display_.set_shape(shape);
    }
    scoped_cursor_shape(const scoped_cursor_shape&) = delete;
    scoped_cursor_shape& operator=(const scoped_cursor_shape&) = delete;
    ~scoped_cursor_shape() { display_.set_shape(saved_); }

private:
    screen& display_;
    cursor_shape saved_;
};

}  // namespace qv::platform
