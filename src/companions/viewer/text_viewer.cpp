/*
 * Shows a text file on the screen, one page at a time. viewer_main reads the whole file into
 * lines, gives them to a text_page and then loops, drawing the page and passing each key to it
 * until F3. The page holds the position and keeps it within the text, and draw turns that position
 * into rows and a status line.
 */
#include "companions/viewer/text_viewer.h"

#include <algorithm>

#include "winlib/desktop.h"

namespace qv::companions {
namespace {

using namespace winlib;

// The bottom row is kept for the status line, and the page is built with the same row count, so a
// PgDn moves by exactly what is visible.
constexpr int TEXT_ROWS = platform::SCREEN_ROWS - 1;
constexpr int STATUS_ROW = TEXT_ROWS;
constexpr colour TEXT_COLOUR = GREY;
constexpr colour STATUS_COLOUR = BLACK_ON_CYAN;

void draw(desktop& ui, const text_page& page, std::string_view name) {
    const std::vector<std::string>& lines = page.lines();
    for (int row = 0; row < TEXT_ROWS; ++row) {
        const std::size_t line = static_cast<std::size_t>(page.top() + row);
        const std::string_view text = line < lines.size() ? std::string_view(lines[line]) : "";
        // The start is cut to the line's length because substr throws beyond it; a line that ends
        // left of the view shows as blank.
        const std::string_view shown =
            text.substr(std::min(text.size(), static_cast<std::size_t>(page.left())));
        ui.put_text(row, 0, fit(shown, platform::SCREEN_COLUMNS), TEXT_COLOUR);
    }
    // A text shorter than the screen ends at its own last line: 10 lines show as 1-10 of 10, and
    // an empty file as 0-0 of 0.
    const int last = std::min(static_cast<int>(lines.size()), page.top() + TEXT_ROWS);
    const std::string status = format(" %.30s  Lines %d-%d of %d  Column %d",
                                      std::string(name).c_str(), lines.empty() ? 0 : page.top() + 1,
                                      last, static_cast<int>(lines.size()), page.left() + 1);
    const std::string keys = "\x18\x19\x1B\x1A PgUp PgDn Home End  F3:Quit ";
    ui.put_text(STATUS_ROW, 0,
                fit(status, platform::SCREEN_COLUMNS - static_cast<int>(keys.size())) + keys,
                STATUS_COLOUR);
}

}  // namespace

text_page::text_page(std::vector<std::string> lines, int rows, int columns)
    : lines_(std::move(lines)), rows_(rows), columns_(columns) {
    // The longest line sets how far the page can move sideways.
    for (const std::string& line : lines_) {
        widest_ = std::max(widest_, static_cast<int>(line.size()));
    }
}

// The last page is a full one: 100 lines on 24 rows give 76. A text that fits gives 0 and cannot
// scroll.
int text_page::last_top() const {
    return std::max(0, static_cast<int>(lines_.size()) - rows_);
}

int text_page::last_left() const {
    return std::max(0, widest_ - columns_);
}

// Keys may push the position out of range, and the clamps below bring it back: PgDn from 70 with
// 24 rows gives 94, then 76 for 100 lines. A key at the edge still returns true, so it sounds no
// tone.
bool text_page::move(key_code key) {
    switch (key) {
        case KEY_UP: top_ -= 1; break;
        case KEY_DOWN: top_ += 1; break;
        case KEY_PGUP: top_ -= rows_; break;
        case KEY_PGDN: top_ += rows_; break;
        case KEY_HOME: top_ = left_ = 0; break;
        case KEY_END: top_ = last_top(); break;
        case KEY_LEFT: left_ -= 1; break;
        case KEY_RIGHT: left_ += 1; break;
        default: return false;
    }
    top_ = std::clamp(top_, 0, last_top());
    left_ = std::clamp(left_, 0, last_left());
    return true;
}

int viewer_main(platform::machine& pc, const platform::arguments& words) {
    desktop ui(pc);
    if (words.empty()) {
        ui.message_wait("PV shows a text file: PV FILENAME");
        return 1;
    }
    // The whole file is held in memory, and a failed read ends here before the screen is changed
    // to the viewer's page.
    const platform::dos_result<std::string> contents = pc.files.read_file(words[0]);
    if (!contents) {
        ui.message_wait(format("Error: Cannot read %s - %d", words[0].c_str(), contents.error()));
        return 1;
    }
    std::vector<std::string> lines;
    for (const std::string_view line : split_lines(*contents)) {
        lines.emplace_back(line);
    }
    // Both results are named so that they last until the viewer returns, not just for this
    // statement.
    const platform::saved_screen behind = ui.save_screen();
    const auto hidden = ui.set_cursor_shape(cursor_shape::hidden);
    text_page page(std::move(lines), TEXT_ROWS, platform::SCREEN_COLUMNS);
    const std::string name = upper_case(platform::split_path(words[0]).file_name());
    for (;;) {
        draw(ui, page, name);
        const key_code key = ui.get_keystroke();
        if (key == KEY_F3) {
            return 0;
        }
        // Only a key the page does not know sounds the tone.
        if (!page.move(key)) {
            ui.tone(100);
        }
    }
}

}  // namespace qv::companions
