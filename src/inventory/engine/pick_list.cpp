/*
 * Shows five records of a file at a time in key order and lets the user move a bar over them.
 * list_run keeps the file positions of the shown rows, not their contents, so an older row is read
 * again by position before it is redrawn or handed to the owner. One record buffer, shared with
 * the owner's callbacks, carries a record from the read to the run test, the filter and the
 * drawing. Keys go from run to handle, which moves the bar or scrolls; the rest go through pass_on
 * to the owner, whose result can restart, reread or close the list.
 */
#include "inventory/engine/pick_list.h"

#include <algorithm>
#include <cstring>

#include "office/dates.h"
#include "office/money.h"
#include "platform/base/code_page.h"

namespace qv::inventory {
namespace {

using namespace winlib;

template <class Number>
Number value_at(const_byte_span record, std::size_t offset) {
    return from_bytes<le<Number>>(record.subspan(offset)).value();
}

// The width is only a minimum for the integer formats: 1234 in a column of width 3 takes four
// characters and shifts what follows, so a column must be as wide as its longest value.
std::string column_text(const list_column& column, const_byte_span record) {
    const int width = column.width;
    switch (column.type) {
        case column_type::text:
            // The field is taken as width bytes, cut at its first zero byte and then brought back
            // to the column's width, so it need not be terminated when it is full.
            return fit(until_zero(as_characters(record.subspan(column.offset, width))), width);
        case column_type::date: {
            const auto date = from_bytes<office::packed_date>(record.subspan(column.offset));
            return date.is_zero() ? std::string(office::BLANK_DATE_TEXT)
                                  : office::date_to_text(date);
        }
        case column_type::money:
            return office::amount_cell(value_at<float>(record, column.offset), width);
        case column_type::money_3:
            return office::amount_cell(value_at<float>(record, column.offset), width, 3);
        case column_type::long_number:
            return format("%*d", width, value_at<std::int32_t>(record, column.offset));
        case column_type::int16:
            return format("%*d", width, value_at<std::int16_t>(record, column.offset));
        case column_type::uint16:
            return format("%*u", width, value_at<std::uint16_t>(record, column.offset));
        case column_type::location_number:
            // The sum is made as an int, so a stored 0 shows as 1 and a stored 32767 as 32768
            // without wrapping.
            return format("%*d", width, value_at<std::int16_t>(record, column.offset) + 1);
    }
    return repeated(width, ' ');
}

int column_width(const list_column& column) {
    return column.width + (column.padded ? 2 : 0);
}

// The step that goes on in the direction of a first read.
btrv_operation next_like(btrv_operation operation) {
    return operation == GET_LESS_OR_EQUAL || operation == GET_PREVIOUS ? GET_PREVIOUS : GET_NEXT;
}

// Zeros stand for "no record" here: read zeroes the buffer when it fails, and list_row_text shows
// such a buffer as blanks.
bool all_zero(const_byte_span record) {
    return std::ranges::all_of(record, [](std::byte value) { return value == std::byte{}; });
}

// One run of a list, from opening to closing. It holds references to the descriptor and the idle
// task, so both must outlive it, and the descriptor's file must not be null.
class list_run {
public:
    list_run(desktop& ui, const platform::idle_task& idle, list_descriptor& list)
        : ui_(ui), idle_(idle), list_(list), file_(*list.file) {}

    void run();

private:
    box window() const;
    box rows_area() const;
    // A header takes two rows, its text and the rule under it, and pushes the records down by as
    // much.
    int first_row() const { return window().top + (list_.header.empty() ? 0 : 2); }
    void draw_frame();
    void draw_row(int row);
    void draw_bar(bool on);
    void clear_rows();

    bool passes() const { return !list_.filter || list_.filter(); }
    bool in_run() const { return !list_.in_run || list_.in_run(); }
    void zero_record() { std::ranges::fill(list_.record, std::byte{}); }
    btrv_status read(btrv_operation operation);
    bool read_passing(btrv_operation operation);
    btrv_status read_direct(record_position position);
    record_position position_here() { return file_.btrv_get_position(); }

    void fill_down();
    void fill_up();
    void refill(bool from_the_end);
    bool scroll(bool down_the_file, bool one_line);
    int last_filled() const;
    // False when the list must close.
    bool handle(key_code key);
    bool pass_on(key_code key);

    desktop& ui_;
    const platform::idle_task& idle_;
    list_descriptor& list_;
    office::btrv_file& file_;
    std::string key_;
    // File positions of the shown rows, top to bottom. Filled rows are contiguous from the top
    // once a fill is done, and NO_POSITION marks the blank ones below.
    std::array<record_position, LIST_ROWS> rows_{};
    int bar_ = 0;
};

// Only the two operations that start from a key value pass key_; the others go on from the file's
// current position, so something must have set that position first.
btrv_status list_run::read(btrv_operation operation) {
    const btrv_status status =
        operation == GET_GREATER_OR_EQUAL || operation == GET_LESS_OR_EQUAL
            ? file_.btrv_get(operation, list_.key_number, as_bytes(key_), list_.record)
            : file_.btrv_get(operation, list_.key_number, list_.record);
    if (status != BTRV_OK) {
        zero_record();
    }
    return status;
}

// Reads on past the records that the filter refuses; false at the end of the run.
bool list_run::read_passing(btrv_operation operation) {
    // The run test comes before the filter, so a refused record inside the run is skipped while
    // the first one outside ends the search. That outside record stays in the buffer, and the
    // file's position has moved on to it.
    for (btrv_status status = read(operation); status == BTRV_OK && in_run();
         status = read(next_like(operation))) {
        if (passes()) {
            return true;
        }
    }
    return false;
}

// Reading with the list's key number also sets the place in that key's order, which lets a
// following GET_NEXT or GET_PREVIOUS go on from this record.
btrv_status list_run::read_direct(record_position position) {
    const btrv_status status = file_.btrv_get_direct(position, list_.record, list_.key_number);
    return status == BTRV_INVALID_POSITION ? BTRV_OK : status;
}

box list_run::window() const {
    // Each column adds itself and one dividing line, and the start at -1 takes back the line that
    // the last column does not have. A plain column of 8 and a padded one of 10 give -1 + 9 + 13 =
    // 21.
    int width = -1;
    for (const list_column& column : list_.columns) {
        width += column_width(column) + 1;
    }
    const int height = LIST_ROWS + (list_.header.empty() ? 0 : 2) + (list_.footer.empty() ? 0 : 2);
    // The box is inclusive, hence the -1 on both far edges. With a header and a footer the height
    // is 5 + 2 + 2 = 9 rows.
    return {list_.left, list_.top, list_.left + width - 1, list_.top + height - 1};
}

box list_run::rows_area() const {
    const box whole = window();
    return {whole.left, first_row(), whole.right, first_row() + LIST_ROWS - 1};
}

void list_run::draw_frame() {
    const box whole = window();
    ui_.open_window(whole, frame_style::double_top_and_bottom, list_.frame_colour);
    if (!list_.title.empty()) {
        ui_.draw_title(whole, frame_style::double_top_and_bottom, list_.frame_colour,
                       list_.title_colour, list_.title);
    }
    const int bottom_row = rows_area().bottom;
    if (!list_.header.empty()) {
        ui_.put_text(whole.top, whole.left, fit(list_.header, whole.width()), list_.header_colour);
        ui_.put_text(whole.top + 1, whole.left, repeated(whole.width(), U'─'_cp),
                     list_.frame_colour);
    }
    if (!list_.footer.empty()) {
        ui_.put_text(bottom_row + 1, whole.left, repeated(whole.width(), U'─'_cp),
                     list_.frame_colour);
        ui_.put_text(bottom_row + 2, whole.left, fit(list_.footer, whole.width()),
                     list_.footer_colour);
    }
    int column = whole.left;
    // Lines are drawn only between columns. Comparing index + 1 with the size, rather than index
    // with size - 1, keeps an empty column list from wrapping the unsigned value.
    for (std::size_t index = 0; index + 1 < list_.columns.size(); ++index) {
        column += column_width(list_.columns[index]);
        if (!list_.header.empty()) {
            ui_.put_text(whole.top + 1, column, std::string(1, U'┬'_cp), list_.frame_colour);
        }
        ui_.draw_vline(column, first_row(), bottom_row, U'│'_cp, list_.frame_colour);
        // Without a footer the row below the records is the double frame itself, so the junction
        // must match a double line; with one it is the single rule above the footer.
        ui_.put_text(bottom_row + 1, column,
                     std::string(1, list_.footer.empty() ? U'╧'_cp : U'┴'_cp), list_.frame_colour);
        ++column;
    }
}

// The text comes from the shared buffer, so the row's record must be there when this is called.
// rows_ decides whether the row is blank, since the buffer may still hold a record from beyond the
// run.
void list_run::draw_row(int row) {
    const std::string shown = rows_[row] == NO_POSITION
                                  ? list_row_text(list_.columns, {})
                                  : list_row_text(list_.columns, list_.record);
    ui_.put_text(first_row() + row, list_.left, shown, list_.frame_colour);
}

void list_run::draw_bar(bool on) {
    ui_.recolor_cells(first_row() + bar_, list_.left, window().width(),
                      on ? LIST_BAR : list_.frame_colour);
}

void list_run::clear_rows() {
    // The positions must be emptied before drawing, because draw_row takes a row for blank only by
    // its NO_POSITION.
    rows_.fill(NO_POSITION);
    for (int row = 0; row < LIST_ROWS; ++row) {
        draw_row(row);
    }
}

void list_run::fill_down() {
    clear_rows();
    int row = 0;
    // Only the first read looks up the key; the later ones follow from it. row grows only after a
    // record was found, so a short run leaves the lower rows blank.
    while (row < LIST_ROWS && read_passing(row == 0 ? GET_GREATER_OR_EQUAL : GET_NEXT)) {
        rows_[row] = position_here();
        draw_row(row++);
    }
    bar_ = 0;
}

void list_run::fill_up() {
    clear_rows();
    int row = LIST_ROWS - 1;
    while (row >= 0 && read_passing(row == LIST_ROWS - 1 ? GET_LESS_OR_EQUAL : GET_PREVIOUS)) {
        rows_[row] = position_here();
        draw_row(row--);
    }
    // The rows read lie at the bottom; move them up.
    const int filled = LIST_ROWS - 1 - row;
    // With three records found, rows 4, 3 and 2 are filled and row ends at 1, so the array turns
    // by two and they land in rows 0 to 2. A full window turns by none, an empty one by all five,
    // which changes nothing.
    std::rotate(rows_.begin(), rows_.begin() + row + 1, rows_.end());
    for (int index = 0; index < LIST_ROWS; ++index) {
        if (rows_[index] != NO_POSITION) {
            // Only positions were moved, so each record has to come back into the buffer before
            // its row is drawn at the new place.
            static_cast<void>(read_direct(rows_[index]));
        }
        draw_row(index);
    }
    // The bar goes to the last record found, or to row 0 when there is none.
    bar_ = std::max(0, filled - 1);
}

void list_run::refill(bool from_the_end) {
    // The template is copied afresh, so a change that the owner made to it while the list was open
    // takes effect here.
    key_ = list_.key_template;
    if (from_the_end) {
        fill_up();
    } else {
        fill_down();
    }
}

// Gives 0 for an empty list too, so a caller that needs a record must still check the row for
// NO_POSITION.
int list_run::last_filled() const {
    int last = 0;
    for (int row = 0; row < LIST_ROWS; ++row) {
        if (rows_[row] != NO_POSITION) {
            last = row;
        }
    }
    return last;
}

// Moves the rows by one record at a time, up to five; false when the list must close.
bool list_run::scroll(bool down_the_file, bool one_line) {
    const int edge = down_the_file ? LIST_ROWS - 1 : 0;
    // A blank edge row means the run ends inside the window, so there is nothing to scroll in.
    if (rows_[edge] == NO_POSITION) {
        return true;
    }
    // The file's position may be anywhere after earlier reads, so it is put back on the edge row
    // before reading on from there.
    if (const btrv_status status = read_direct(rows_[edge]); status != BTRV_OK) {
        ui_.message_wait(
            one_line ? format("Error: Position  locate failure in %s - B%02d", file_.path().c_str(),
                              status)
                     : format("error finding position in %s - %d", file_.path().c_str(), status));
        // A failed one-line move closes the list, while a failed page leaves it open as it was.
        return !one_line;
    }
    for (int step = 0; step < (one_line ? 1 : LIST_ROWS); ++step) {
        // The read comes before the screen moves, so at the end of the run the rows stay as they
        // are.
        if (!read_passing(down_the_file ? GET_NEXT : GET_PREVIOUS)) {
            break;
        }
        const box area = rows_area();
        ui_.scroll_area(down_the_file ? scroll_direction::up : scroll_direction::down, area,
                        list_.frame_colour);
        if (down_the_file) {
            std::shift_left(rows_.begin(), rows_.end(), 1);
        } else {
            std::shift_right(rows_.begin(), rows_.end(), 1);
        }
        // The shift leaves the edge slot without a meaningful value, so it is filled at once.
        // Screen and rows_ must move together, or the bar would point at another record than the
        // one shown.
        rows_[edge] = position_here();
        draw_row(edge);
    }
    return true;
}

bool list_run::handle(key_code key) {
    // The bar is taken off first because bar_ or the rows may change below; run draws it again
    // before the next key.
    draw_bar(false);
    switch (key) {
        case KEY_UP:
            if (bar_ > 0) {
                --bar_;
            } else if (!scroll(false, true)) {
                return false;
            }
            break;
        case KEY_DOWN:
            if (bar_ < LIST_ROWS - 1 && rows_[bar_ + 1] != NO_POSITION) {
                // On the last record of a part-filled window neither branch applies, and the key
                // does nothing.
                ++bar_;
            } else if (bar_ == LIST_ROWS - 1 && !scroll(true, true)) {
                return false;
            }
            break;
        case KEY_HOME: bar_ = 0; break;
        case KEY_PGUP:
            if (bar_ == 0) {
                // The result can be dropped, since scroll returns false only for one-line moves.
                static_cast<void>(scroll(false, false));
            }
            bar_ = 0;
            break;
        case KEY_END: bar_ = last_filled(); break;
        case KEY_PGDN:
            if (bar_ == last_filled() && bar_ == LIST_ROWS - 1) {
                static_cast<void>(scroll(true, false));
            }
            bar_ = last_filled();
            break;
        case KEY_CTRL_END:
        case KEY_CTRL_HOME:
            // The owner sees the key before the refill, so it can set another key template or
            // close the list instead.
            if (!pass_on(key)) {
                return false;
            }
            refill(key == KEY_CTRL_END);
            break;
        default: return pass_on(key);
    }
    return true;
}

// Hands the key to the owner with the highlighted record in the buffer.
bool list_run::pass_on(key_code key) {
    // In an empty list the owner gets a zeroed buffer, which it can tell from a record.
    if (rows_[bar_] == NO_POSITION) {
        zero_record();
    } else if (const btrv_status status = read_direct(rows_[bar_]); status != BTRV_OK) {
        // The row may have been removed at another workstation: the list is read again.
        ui_.message_wait(status == BTRV_POSITION_LOST && !list_.gone_notice.empty()
                             ? list_.gone_notice
                             : format("Error: Position locate error in %s - B%02d",
                                      file_.path().c_str(), status));
        refill(false);
        return true;
    }
    // A list without a key callback closes on F3 and ignores the other keys passed here.
    if (!list_.on_key) {
        return key != KEY_F3;
    }
    const int result = list_.on_key(key);
    switch (result) {
        case LIST_KEY_TAKEN: return true;
        case LIST_CLOSE: return false;
        case LIST_RESTART: refill(false); return true;
        case LIST_REREAD:
            if (rows_[bar_] != NO_POSITION && read_direct(rows_[bar_]) == BTRV_OK) {
                draw_row(bar_);
            }
            return true;
        default:
            // The owner handing back the same key ends its handling; passing it to handle again
            // could go round without end.
            if (result == key) {
                return true;
            }
            // These two refill at once, because handle would first offer them to the owner again.
            if (result == KEY_CTRL_END || result == KEY_CTRL_HOME) {
                refill(result == KEY_CTRL_END);
                return true;
            }
            return handle(result);
    }
}

void list_run::run() {
    key_ = list_.key_template;
    if (list_.on_open) {
        list_.on_open();
    }
    {
        // The saved screen lives only in this block, so the list is off the screen before on_close
        // runs, and whatever on_open drew belongs to the screen underneath.
        const platform::saved_screen behind = ui_.save_screen();
        draw_frame();
        fill_down();
        bool open = true;
        while (open) {
            draw_bar(true);
            if (list_.show_status) {
                list_.show_status();
            }
            open = handle(ui_.wait_keystroke(idle_));
        }
    }
    if (list_.on_close) {
        list_.on_close();
    }
}

}  // namespace

std::string list_row_text(std::span<const list_column> columns, const_byte_span record) {
    std::string row;
    for (const list_column& column : columns) {
        if (!row.empty()) {
            row += U'│'_cp;
        }
        // Blanks keep the column's width, so the dividing lines of an empty row still meet those
        // of the frame. A record of nothing but zeros looks the same as no record.
        const std::string value = record.empty() || all_zero(record) ? repeated(column.width, ' ')
                                                                     : column_text(column, record);
        row += column.padded ? " " + value + " " : value;
    }
    return row;
}

void pick_list(desktop& ui, const platform::idle_task& idle, list_descriptor& list) {
    list_run(ui, idle, list).run();
}

}  // namespace qv::inventory
