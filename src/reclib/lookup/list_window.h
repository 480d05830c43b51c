// A window with a list of records in key order and a bar that the arrow and page keys move.
// What the other keys do is up to its owner: lookup_list is one.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "office/files/record_window.h"
#include "reclib/record_program.h"

namespace qv::reclib {

// A member of the record that the list reads into.
struct list_column {
    template <std::size_t N>
    list_column(const text<N>& field, int shown = N) : member(bytes_of(field)), width(shown) {}
    // A one-letter code, such as a case's status.
    list_column(const char& field) : member(bytes_of(field)), width(1) {}
    list_column(const office::packed_date& field)
        : member(bytes_of(field)), width(8), is_date(true) {}

    const_byte_span member;
    int width;
    bool is_date = false;
};

struct list_layout {
    box area;  // the window's interior, a record on each row
    std::string caption;
    std::vector<list_column> columns;
};

class list_window {
public:
    // Covers the screen until the end of the scope. `record` holds the columns' members, and is
    // written by read_selected() alone.
    list_window(record_program& app, office::btrv_file& file, byte_span record, list_layout layout);

    // Lists the file from that key on, as far as the filter admits its records.
    void fill_from(int key_number, office::key_value start,
                   const office::record_filter& admits = {});
    // Lists it from the record that was just inserted.
    void fill_from_current();
    // Takes out the selected line, whose record has been deleted.
    void remove_selected();

    // Moves the bar until another key is pressed, and returns that. F3 also stands for a list
    // that has lost its place in the file.
    key_code next_key();

    bool has_selection() const { return !records_.lines().empty(); }
    int selected_row() const { return layout_.area.top + records_.selected(); }
    // Reads the selected record, which becomes the file's current one. False after a message,
    // and without one when the list is empty.
    [[nodiscard]] bool read_selected();

private:
    std::string format_lookup_line(const_byte_span record) const;
    void draw_heading();
    // False when the list has lost its place.
    bool show(office::window_result result);

    record_program& app_;
    office::btrv_file& file_;
    byte_span record_;
    list_layout layout_;
    office::record_window records_;
    covered_screen covered_;
};

}  // namespace qv::reclib
