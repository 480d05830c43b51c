/*
 * Moves the head by sending line feeds, carriage returns and blanks, and keeps its own count of
 * the line so as to send just the feeds still needed.
 */
#include "ar/statements/printer_head.h"

#include <algorithm>
#include <string>

namespace qv::ar {

void printer_head::begin(int line_offset, int column_offset) {
    line_offset_ = line_offset;
    column_offset_ = column_offset;
    line_ = 0;
}

void printer_head::printer_goto(int line, int column) {
    const int target = line + line_offset_;
    if (target < line_) {
        line_ = 0;
    } else if (target > line_) {
        send_(std::string(static_cast<std::size_t>(target - line_), '\n'));
        line_ = target;
    }
    // A column beyond the page is clipped where the old positioning text ended.
    constexpr int WIDEST = 298;
    const int blanks = std::clamp(column + column_offset_, 0, WIDEST);
    // The return to the left edge makes the blanks an absolute column: column 10 with an offset of
    // 2 gives 12.
    send_("\r" + std::string(static_cast<std::size_t>(blanks), ' '));
}

void printer_head::printer_puts(std::string_view text) {
    if (text.find(FORM_FEED) != std::string_view::npos) {
        line_ = 0;
    }
    send_(text);
}

}  // namespace qv::ar
