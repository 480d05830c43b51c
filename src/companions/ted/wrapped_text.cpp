/*
 * Keeps a text, a cursor as an offset into it, and the offsets where its wrapped lines start. The
 * starts are derived from the text, so each edit must be followed by wrap before a line or the
 * cursor's place is asked for. The cursor stays between 0 and the text's length.
 */
#include "companions/ted/wrapped_text.h"

#include <algorithm>

namespace qv::companions {

wrapped_text::wrapped_text(std::string text, int width, std::size_t capacity)
    : text_(std::move(text)), width_(width), capacity_(capacity) {
    text_.resize(std::min(text_.size(), capacity_));
    wrap();
}

// The first start is 0 even for an empty text, so there is at least one line. At width 10, "hello
// world again" gets the starts 0, 6 and 12.
void wrapped_text::wrap() {
    starts_ = {0};
    std::size_t start = 0;
    const auto width = static_cast<std::size_t>(width_);
    while (start < text_.size()) {
        const std::size_t newline = text_.find('\n', start);
        // A break after exactly width characters still belongs to this line. A text ending in a
        // break gets an empty last line: "ab\n" starts at 0 and 3.
        if (newline != std::string::npos && newline - start <= width) {
            start = newline + 1;
        } else if (text_.size() - start <= width) {
            break;
        } else {
            // The search includes the position just past the width, so a blank after a full line
            // is used. A word longer than the line is cut at the width, which keeps start moving
            // forward.
            const std::size_t blank = text_.rfind(' ', start + width);
            start = blank != std::string::npos && blank > start ? blank + 1 : start + width;
        }
        starts_.push_back(start);
    }
}

std::size_t wrapped_text::line_end(int number) const {
    const std::size_t next = number + 1 < line_count() ? starts_[number + 1] : text_.size();
    if (next > starts_[number] && number + 1 < line_count() &&
        (text_[next - 1] == '\n' || text_[next - 1] == ' ')) {
        return next - 1;
    }
    return next;
}

std::string wrapped_text::line(int number) const {
    return text_.substr(starts_[number], line_end(number) - starts_[number]);
}

text_place wrapped_text::cursor() const {
    const auto after = std::ranges::upper_bound(starts_, cursor_);
    const int number = static_cast<int>(after - starts_.begin()) - 1;
    return {number, static_cast<int>(cursor_ - starts_[number])};
}

bool wrapped_text::insert(char character) {
    if (text_.size() >= capacity_) {
        return false;
    }
    text_.insert(cursor_++, 1, character);
    wrap();
    return true;
}

void wrapped_text::erase_before() {
    if (cursor_ > 0) {
        text_.erase(--cursor_, 1);
        wrap();
    }
}

void wrapped_text::erase_at() {
    if (cursor_ < text_.size()) {
        text_.erase(cursor_, 1);
        wrap();
    }
}

void wrapped_text::move_by(int characters) {
    // Signed, so that a step left from 0 is clamped instead of wrapping round.
    const long moved = static_cast<long>(cursor_) + characters;
    cursor_ = static_cast<std::size_t>(std::clamp<long>(moved, 0, static_cast<long>(text_.size())));
}

void wrapped_text::move_lines(int lines) {
    const text_place place = cursor();
    const int number = std::clamp(place.line + lines, 0, line_count() - 1);
    // The column is kept where the line is long enough, but a shorter line cuts it for later moves
    // too.
    cursor_ = std::min(starts_[number] + place.column, line_end(number));
}

void wrapped_text::to_line_start() {
    cursor_ = starts_[cursor().line];
}

void wrapped_text::to_line_end() {
    cursor_ = line_end(cursor().line);
}

}  // namespace qv::companions
