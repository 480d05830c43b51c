// A few neighbouring records of a file in the order of one key, of which one is selected: what a
// pick list shows. It finds its way by the records' positions, so it costs the same in a file of
// any size. Nothing here draws.
#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "office/files/btrv_file.h"

namespace qv::office {

using record_filter = std::function<bool(const_byte_span record)>;

// Coming to an end of the file is no failure.
struct window_result {
    btrv_status status = BTRV_OK;
    bool lost_place = false;  // it was a listed record that could not be found again
};

class record_window {
public:
    struct line {
        record_position position;
        std::vector<std::byte> record;  // as it was when it came into the window
    };

    record_window(btrv_file& file, int height) : file_(file), height_(height) {}

    // The filled lines, from the top.
    const std::deque<line>& lines() const { return lines_; }
    int selected() const { return selected_; }

    // From now on the list ends, either way, at a record that the filter refuses.
    void set_filter(record_filter admits) { admits_ = std::move(admits); }

    // From the first record at or after `start`, which is selected.
    window_result fill_from(int key_number, key_value start);
    // From the file's current record.
    window_result fill_from_current();

    // One line, scrolling at the edge.
    window_result up();
    window_result down();
    // To the edge, and from there by a whole window.
    window_result page_up();
    window_result page_down();

    // Makes the selected record current, and key() its key. A window without lines has none to
    // read: BTRV_KEY_NOT_FOUND.
    btrv_status read_selected(byte_span record);
    // Closes the gap after the selected record, the file's current one, has been deleted.
    window_result remove_selected();

private:
    int last_line() const { return static_cast<int>(lines_.size()) - 1; }
    window_result take(btrv_operation first, btrv_operation step, int count, key_value start = {});
    window_result scroll(btrv_operation step, int count);

    btrv_file& file_;
    int height_;
    int key_number_ = 0;
    record_filter admits_;
    std::deque<line> lines_;
    int selected_ = 0;
};

}  // namespace qv::office
