// The screen, keyboard and speaker as the menu-side programs use them: palette colours, framed
// windows with a shadow, and key waits that keep a clock going.
//
//   const platform::saved_screen behind = ui.save_screen();
//   ui.open_window(NOTICE, frame_style::double_top_and_bottom, CYAN);
//   ui.put_text(NOTICE.top, NOTICE.left, "Press a key to continue...", CYAN);
//   ui.wait_keystroke(clock);
#pragma once

#include <string_view>

#include "platform/machine.h"
#include "platform/screen/frames.h"
#include "winlib/palette.h"

namespace qv::winlib {

using platform::box;
using platform::cursor_shape;
using platform::frame_style;
using platform::milliseconds;

// Rows 22 to 24 between their markers.
inline constexpr box MESSAGE_AREA = {1, 22, 78, 24};

enum class scroll_direction { up, down };

class desktop {
public:
    // Monochrome when QVTERM says so, or else when the terminal has no colours.
    explicit desktop(platform::machine& machine);

    platform::machine& pc;

    palette_column column() const { return column_; }
    platform::attribute attribute_of(colour index) const { return palette(index, column_); }

    void clear_screen() { pc.screen.clear(); }
    void fill_screen(char character, colour index);
    void fill_area(const box& area, colour index);
    void scroll_area(scroll_direction direction, const box& area, colour index);
    void recolor_cells(int row, int column, int count, colour index);

    // The cursor ends behind the text.
    void put_text(int row, int column, std::string_view characters, colour index);
    void draw_vline(int column, int top, int bottom, char character, colour index);

    // A box is the interior; the border and the shadow lie outside it.
    void draw_border(const box& interior, frame_style style, colour index);
    void open_window(const box& interior, frame_style style, colour index);
    void draw_title(const box& interior, frame_style style, colour frame_colour, colour text_colour,
                    std::string_view title);

    void set_cursor(int row, int column) { pc.screen.move_cursor({row, column}); }
    void cursor_move(int columns);

    // Each of these lasts until the end of its scope.
    [[nodiscard]] platform::saved_screen save_screen() { return platform::saved_screen(pc.screen); }
    [[nodiscard]] platform::saved_cursor push_cursor() { return platform::saved_cursor(pc.screen); }
    [[nodiscard]] platform::scoped_cursor_shape set_cursor_shape(cursor_shape shape) {
        return {pc.screen, shape};
    }

    key_code get_keystroke() { return pc.keyboard.read(); }
    key_code wait_keystroke(const platform::idle_task& idle) { return pc.keyboard.read(idle); }
    // These two leave the key to be read.
    bool key_pending() { return pc.keyboard.peek().has_value(); }
    bool wait_key_ms(int limit) { return pc.keyboard.peek(milliseconds(limit)).has_value(); }
    void flush_keys() { pc.keyboard.discard_pending(); }

    // A terminal has one pitch, so only the length of a tone is given.
    void tone(int duration_ms) { pc.tone(milliseconds(duration_ms)); }

    void clear_message_area() { fill_area(MESSAGE_AREA, CYAN); }
    // Shows a message until a key is pressed, and returns that key; `idle` runs meanwhile.
    key_code message_wait(std::string_view message, const platform::idle_task& idle = {});

private:
    palette_column column_;
};

}  // namespace qv::winlib
