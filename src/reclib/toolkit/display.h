// Drawing for the record programs: text in their colours, boxes, windows, the program's frame,
// and the stack of screens that windows cover. The frame takes rows 0 to 21; below it lie the
// three status rows.
#pragma once

#include <string_view>
#include <vector>

#include "platform/base/code_page.h"
#include "platform/machine.h"
#include "reclib/toolkit/attributes.h"

namespace qv::reclib {

using platform::box;

inline constexpr int KEY_LINE_ROW = 21;  // the bottom line of the frame
inline constexpr int MESSAGE_ROW = 22;
inline constexpr int PROMPT_ROW = 23;
inline constexpr int LAST_ROW = 24;

class display {
public:
    // Monochrome when the terminal is, unless QVTERM says otherwise.
    explicit display(platform::machine& machine);
    display(const display&) = delete;
    display& operator=(const display&) = delete;

    platform::attribute colour_of(attribute_entry attr) const;

    void goto_rc(int row, int column) { pc.screen.move_cursor({row, column}); }
    // Takes the cursor out of sight, for a list whose bar shows the place.
    void park_cursor() { goto_rc(platform::SCREEN_ROWS, 0); }
    void cursor_visible(bool on);

    // Leaves the cursor behind the text. A backspace steps back without erasing.
    void print_at(int row, int column, std::string_view characters, attribute_entry attr);
    // The same at the cursor.
    void put_string_attr(std::string_view characters, attribute_entry attr);
    // Echoes a key in the colour that its cell has.
    void tty_putc(char character);
    // These leave the cursor where it is.
    void put_chars_attr(int row, int column, char character, attribute_entry attr, int count = 1);
    void highlight(int row, int column, int count, bool on);
    void clear_window(const box& area);

    // Spares the two edge columns and leaves the cursor in column 1.
    void clear_row(int row);
    void clear_status_rows();
    // Makes the text all that a status row says.
    void print_row(int row, std::string_view characters, attribute_entry attr = ATTR_BRIGHT);

    // The lines lie on the edge of the area, whose inside stays.
    void draw_box(const box& area, attribute_entry attr);
    void draw_double_box(const box& area, attribute_entry attr);
    // Border and shadow lie outside the interior, which is cleared.
    void draw_window(const box& interior);
    void draw_frame(std::string_view title, std::string_view version);
    // The version of a program's own module, in the title bar beside the suite's.
    void show_module_version(std::string_view version);
    // Sets a caption into the frame line above `row`.
    void draw_frame_caption(int row, int column, std::string_view caption);
    // The vertical rules of a row of the transaction lists.
    void draw_column_rules(int row);

    void wait_seconds(double seconds);
    void beep();

    // False when the stack is full, or empty. The cursor comes back to where the latest save
    // found it. A pair within one scope is a covered_screen.
    [[nodiscard]] bool save_screen();
    bool restore_screen();
    static constexpr std::size_t SCREEN_STACK_DEPTH = 8;

    platform::machine& pc;

private:
    bool monochrome_;
    std::vector<platform::screen_image> screen_stack_;
    platform::position saved_cursor_;
};

// Brings the screen back at the end of the scope.
class covered_screen {
public:
    explicit covered_screen(display& ui) : ui_(ui), saved_(ui.save_screen()) {}
    // Also opens a window on it.
    covered_screen(display& ui, const box& window) : covered_screen(ui) { ui.draw_window(window); }
    covered_screen(const covered_screen&) = delete;
    covered_screen& operator=(const covered_screen&) = delete;
    ~covered_screen() {
        if (saved_) {
            ui_.restore_screen();
        }
    }

private:
    display& ui_;
    bool saved_;
};

}  // namespace qv::reclib
