// Works out the bytes that take a terminal from what it shows to a new screen image.
#pragma once

#include <optional>
#include <string>

#include "platform/screen/screen.h"
#include "platform/terminal/terminfo.h"

namespace qv::platform {

class screen_painter {
public:
    // Without UTF-8, lines come from the terminal's own line-drawing set.
    screen_painter(const terminfo& entry, bool utf8);

    bool has_colour() const { return colours_ >= 8; }

    std::string paint(const screen_image& image);
    // Somebody else has written to the terminal: the next paint sends everything.
    void forget() { known_ = {}; }

private:
    // What is known of the terminal's state.
    struct state {
        std::optional<decltype(screen_image::cells)> cells;
        std::optional<position> cursor;
        std::optional<cursor_shape> shape;
        std::optional<attribute> colour;
        bool drawing_lines = false;
    };

    // How the terminal shows a colour: its own colour numbers, and the modes that it needs.
    struct look {
        int foreground = 0;
        int background = 0;
        std::string modes;
    };

    void paint_cell(position place, cell content);
    void move_to(position place);
    look look_of(attribute colour) const;
    void use_colour(attribute colour);
    void use_shape(cursor_shape shape);
    void use_line_set(bool wanted);
    void send_without_utf8(char character);

    terminfo entry_;
    bool utf8_;
    int colours_;
    std::string line_set_;  // pairs of a standard letter and the byte that draws it
    state known_;
    std::string output_;
};

}  // namespace qv::platform
