/*
 * Shows records as rows of columns and lets the bar keys move through them. The record window
 * holds the listed records and does the moving; each move or fill hands its result to show(),
 * which redraws all rows and reports errors. The owner's record buffer stays untouched until
 * read_selected() reads the chosen record into it.
 */
#include "reclib/lookup/list_window.h"

#include "office/dates.h"

namespace qv::reclib {

list_window::list_window(record_program& app, office::btrv_file& file, byte_span record,
                         list_layout layout)
    : app_(app),
      file_(file),
      record_(record),
      layout_(std::move(layout)),
      records_(file, layout_.area.height()),
      covered_(app, layout_.area) {
    app_.set_help(NO_TOPIC, HELP_LOOKUP);
    draw_heading();
}

void list_window::draw_heading() {
    const box& area = layout_.area;
    int boundary = area.left - 1;
    // The last column gets no boundary mark. There must be at least one column, or the size less
    // one would wrap around. With left 2 and a first width of 10, the first mark stands at 1 + 11
    // = 12, just after columns 2 to 11.
    for (const list_column& column : std::span(layout_.columns).first(layout_.columns.size() - 1)) {
        boundary += column.width + 1;
        app_.put_chars_attr(area.top - 1, boundary, U'╤'_cp, ATTR_TEXT);
        app_.put_chars_attr(area.bottom + 1, boundary, U'╧'_cp, ATTR_TEXT);
    }
    app_.draw_frame_caption(area.top, area.left, layout_.caption);
}

std::string list_window::format_lookup_line(const_byte_span record) const {
    std::string line;
    for (const list_column& column : layout_.columns) {
        // The columns point into the owner's buffer, but the listed records lie elsewhere. The
        // member's offset from the start of that buffer finds the same member in any of them.
        const const_byte_span value =
            record.subspan(column.member.data() - record_.data(), column.member.size());
        std::string shown(until_zero(as_characters(value)));
        // A date whose first byte is 0 counts as empty and stays blank instead of being converted.
        if (column.is_date && !shown.empty()) {
            shown = office::date_to_text(from_bytes<office::packed_date>(value));
        }
        line += U'│'_cp + fit(shown, column.width);
    }
    // Drops the separator that the loop put before the first column.
    return line.substr(1);
}

bool list_window::show(office::window_result result) {
    const box& area = layout_.area;
    // Rows below the last record are drawn from this zeroed one, which blanks old text but keeps
    // the separators.
    const std::vector<std::byte> no_record(record_.size());
    for (int line = 0; line < area.height(); ++line) {
        const bool is_filled = line < std::ssize(records_.lines());
        const std::string shown =
            format_lookup_line(is_filled ? records_.lines()[line].record : no_record);
        app_.pc.screen.write({area.top + line, area.left}, fit(shown, area.width()),
                             app_.colour_of(ATTR_TEXT));
    }
    // Comes after the rows are written, since writing the selected row again would remove the bar.
    app_.highlight(selected_row(), area.left, area.width(), true);
    if (result.lost_place) {
        app_.show_file_error("error finding position in", file_);
    } else if (result.status != BTRV_OK) {
        app_.show_message(format("Error finding records - %d", result.status));
    }
    // Other errors are reported too, but the list stays in use after them.
    return !result.lost_place;
}

void list_window::fill_from(int key_number, office::key_value start,
                            const office::record_filter& admits) {
    records_.set_filter(admits);
    show(records_.fill_from(key_number, start));
    // The filter holds for this fill alone; later moves run with an empty one.
    records_.set_filter({});
}

void list_window::fill_from_current() {
    show(records_.fill_from_current());
}

void list_window::remove_selected() {
    show(records_.remove_selected());
}

key_code list_window::next_key() {
    for (;;) {
        app_.set_help(NO_TOPIC, HELP_LOOKUP);
        app_.park_cursor();
        office::window_result result;
        switch (const key_code key = app_.get_key()) {
            case KEY_UP: result = records_.up(); break;
            case KEY_DOWN: result = records_.down(); break;
            case KEY_PGUP: result = records_.page_up(); break;
            case KEY_PGDN: result = records_.page_down(); break;
            default: return key;
        }
        if (!show(result)) {
            // The message has been shown by now, and the owner leaves as if the user had pressed
            // F3.
            return KEY_F3;
        }
    }
}

bool list_window::read_selected() {
    if (!has_selection()) {
        return false;
    }
    const btrv_status status = records_.read_selected(record_);
    // A failed read is passed on as a lost place, so show() reports it and returns false.
    return status == BTRV_OK || show({status, true});
}

}  // namespace qv::reclib
