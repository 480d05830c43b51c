/*
 * Shows a help topic in a window and handles its keys until the user closes it or picks a code.
 * The constructor expands the tabs, then measures and places the window; run() then draws, reads a
 * key and either moves, searches or returns. lines_ is what is shown, while topic_.lines keeps the
 * tabs from which codes are read, and one index serves both.
 */
#include "companions/helper/help_window.h"

#include <algorithm>

#include "office/records/parameter_blocks.h"

namespace qv::companions {
namespace {

using namespace reclib;

// The rows that a window's interior may take, with border and shadow above the status rows.
constexpr int TOP_ROW = 2;
constexpr int BOTTOM_ROW = 19;

constexpr std::string_view READING_KEYS = " Esc:Close ";
constexpr std::string_view PICKING_KEYS = " Enter:Pick  Esc:Close ";
constexpr int CAPTION_MARGIN = 4;
constexpr int SCROLL_MARK_MARGIN = 4;

// Without a tab the whole line is the code.
std::string code_of(std::string_view line) {
    return std::string(trim(line.substr(0, line.find('\t'))));
}

// Puts the meanings in one column behind the codes.
std::vector<std::string> with_tabs_expanded(std::vector<std::string> lines) {
    // The column lies two places behind the furthest tab. Codes "A" and "ABC" have tabs at 1 and
    // 3, so the column is 5 and they get 4 and 2 blanks.
    std::size_t column = 0;
    for (const std::string& line : lines) {
        if (const std::size_t tab = line.find('\t'); tab != std::string::npos) {
            column = std::max(column, tab + 2);
        }
    }
    for (std::string& line : lines) {
        if (const std::size_t tab = line.find('\t'); tab != std::string::npos) {
            line.replace(tab, 1, column - tab, ' ');
        }
    }
    return lines;
}

// Tries below the field, then above it, and centres the window only when neither has room. With 5
// lines, a field in row 10 gives rows 12 to 16 and one in row 16 gives rows 9 to 13; 12 lines for
// a field in row 10 fit neither way and take rows 5 to 16.
box place_window(int width, int lines, int field_row) {
    constexpr int MOST_ROWS = BOTTOM_ROW - TOP_ROW + 1;
    const int height = std::min(lines, MOST_ROWS);
    const int below = std::max(field_row + 2, TOP_ROW);
    const int above = std::min(field_row - 3, BOTTOM_ROW) - height + 1;
    const int top = below + height - 1 <= BOTTOM_ROW ? below
                    : above >= TOP_ROW               ? above
                                                     : TOP_ROW + (MOST_ROWS - height) / 2;
    const int left = (platform::SCREEN_COLUMNS - width) / 2;
    return {left, top, left + width - 1, top + height - 1};
}

class help_window {
public:
    help_window(display& ui, const help_topic& topic, int field_row);

    std::optional<std::string> run();

private:
    int count() const { return static_cast<int>(lines_.size()); }
    std::string_view keys() const { return picks_ ? PICKING_KEYS : READING_KEYS; }
    int width() const;
    void draw();
    std::optional<int> distance_for(key_code key) const;
    void move(int distance);
    void seek(char character);

    display& ui_;
    // Held by reference, so the topic must outlive the window.
    const help_topic& topic_;
    bool picks_;
    std::vector<std::string> lines_;
    // Must stay declared after topic_, picks_ and lines_: members are initialised in this order,
    // and width() and count() read all three to place the window.
    box area_;
    int first_shown_ = 0;
    int selected_ = 0;
    std::string typed_;  // the start of the code that the user is after
};

help_window::help_window(display& ui, const help_topic& topic, int field_row)
    : ui_(ui),
      topic_(topic),
      picks_(office::is_pick_topic(topic.number)),
      lines_(with_tabs_expanded(topic.lines)),
      area_(place_window(width(), count(), field_row)) {}

int help_window::width() const {
    // The key line shares the bottom border with the two scroll marks, so room for them is added
    // to its length. A pick window is thus at least 29 columns wide.
    std::size_t widest =
        std::max(topic_.title.size() + CAPTION_MARGIN, keys().size() + SCROLL_MARK_MARGIN);
    for (const std::string& line : lines_) {
        widest = std::max(widest, line.size());
    }
    return std::min<int>(widest, LONGEST_HELP_LINE) + 2;
}

void help_window::draw() {
    ui_.draw_window(area_);
    // An edited book's title may be wider than any window: it is cut as the lines are.
    ui_.draw_frame_caption(
        area_.top, area_.left,
        std::string_view(topic_.title)
            .substr(0, static_cast<std::size_t>(std::max(0, area_.width() - CAPTION_MARGIN))));
    ui_.print_at(area_.bottom + 1, area_.left + 1, keys(), ATTR_CAPTION);
    for (int line = 0; line < area_.height(); ++line) {
        // The index is not checked. It holds because the height never exceeds the number of lines
        // and move() keeps first_shown_ at least one window's height from the end.
        ui_.print_at(area_.top + line, area_.left + 1,
                     fit(lines_[first_shown_ + line], area_.width() - 2), ATTR_BRIGHT);
    }
    if (first_shown_ > 0) {
        ui_.put_chars_attr(area_.bottom + 1, area_.right - 2, U'↑'_cp, ATTR_HINT);
    }
    if (first_shown_ + area_.height() < count()) {
        ui_.put_chars_attr(area_.bottom + 1, area_.right - 1, U'↓'_cp, ATTR_HINT);
    }
    if (picks_) {
        ui_.highlight(area_.top + selected_ - first_shown_, area_.left, area_.width(), true);
    }
    ui_.park_cursor();
}

std::optional<int> help_window::distance_for(key_code key) const {
    switch (key) {
        case KEY_UP: return -1;
        case KEY_DOWN: return 1;
        case KEY_PGUP: return -area_.height();
        case KEY_PGDN: return area_.height();
        // The full count is enough to reach either end from any line, as move() stops there.
        case KEY_HOME: return -count();
        case KEY_END: return count();
        default: return std::nullopt;
    }
}

void help_window::move(int distance) {
    if (picks_) {
        selected_ = std::clamp(selected_ + distance, 0, count() - 1);
        first_shown_ = std::clamp(first_shown_, selected_ - area_.height() + 1, selected_);
    } else {
        first_shown_ = std::clamp(first_shown_ + distance, 0, count() - area_.height());
    }
}

void help_window::seek(char character) {
    // First lengthens the code typed so far, then starts afresh with the new character. After "1",
    // a "2" finds the first code that begins with "12", or else one that begins with "2". If
    // neither exists, selection and typed_ stay as they are.
    for (const std::string& start : {typed_ + character, std::string(1, character)}) {
        const auto found = std::ranges::find_if(topic_.lines, [&](const std::string& line) {
            return equal_ignoring_case(code_of(line).substr(0, start.size()), start);
        });
        if (found != topic_.lines.end()) {
            typed_ = start;
            move(static_cast<int>(found - topic_.lines.begin()) - selected_);
            return;
        }
    }
}

std::optional<std::string> help_window::run() {
    for (;;) {
        draw();
        const key_code key = ui_.pc.keyboard.read();
        if (const std::optional<int> distance = distance_for(key)) {
            // The user has moved elsewhere by hand, so the next character begins a new code.
            typed_.clear();
            move(*distance);
        } else if (!picks_ || key == KEY_ESC || key == KEY_F3) {
            return std::nullopt;
        } else if (key == KEY_ENTER) {
            // Taken from the topic's own line, because lines_ no longer has the tab that ends the
            // code.
            return code_of(topic_.lines[selected_]);
        } else if (is_printable(key)) {
            seek(static_cast<char>(key));
        }
    }
}

}  // namespace

std::optional<std::string> show_topic(display& ui, const help_topic& topic, int field_row) {
    return help_window(ui, topic, field_row).run();
}

}  // namespace qv::companions
