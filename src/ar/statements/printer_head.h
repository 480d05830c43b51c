// Where a printer's head is and the bytes that move it there. Lines are counted from the top of
// the sheet, or from where a style began; the slot's offsets of the style shift every position.
#pragma once

#include <functional>
#include <string_view>

namespace qv::ar {

inline constexpr char FORM_FEED = '\f';

class printer_head {
public:
    using sender = std::function<void(std::string_view)>;

    explicit printer_head(sender send) : send_(std::move(send)) {}

    // A new style begins at the top of its sheet with its own offsets.
    void begin(int line_offset, int column_offset);
    // Down by line feeds, never up: a line above the head starts counting anew without moving
    // the paper. Then a carriage return and blanks up to the column.
    void printer_goto(int line, int column);
    // A form feed starts the count of lines anew.
    void printer_puts(std::string_view text);

private:
    sender send_;
    int line_offset_ = 0;
    int column_offset_ = 0;
    int line_ = 0;
};

}  // namespace qv::ar
