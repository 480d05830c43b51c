/*
 * Holds up to height_ neighbouring records in lines_ and moves that window through the file by one
 * key. The fills start it afresh. The four movements shift selected_ while they can and otherwise
 * scroll, which finds the edge record again by its position and lets take read on from there.
 */
#include "office/files/record_window.h"

#include <algorithm>

namespace qv::office {

// Brings in up to `count` records at the end that `step` leads to, and drops what no longer fits
// at the other.
window_result record_window::take(btrv_operation first, btrv_operation step, int count,
                                  key_value start) {
    for (btrv_operation operation = first; count > 0; --count, operation = step) {
        std::vector<std::byte> record(file_.record_length());
        const btrv_status status = file_.btrv_get(operation, key_number_, start, record);
        if (status != BTRV_OK) {
            return {is_not_found(status) ? BTRV_OK : status};
        }
        // A refused record ends the list and is not skipped, so the lines stay neighbours in the
        // key's order.
        if (admits_ && !admits_(record)) {
            break;
        }
        line found = {file_.btrv_get_position(), std::move(record)};
        if (step == GET_PREVIOUS) {
            lines_.push_front(std::move(found));
            lines_.resize(std::min<std::size_t>(lines_.size(), height_));
        } else {
            lines_.push_back(std::move(found));
            // Keeps the last height_ lines: with a height of 5 and 6 lines, the top one goes.
            lines_.erase(lines_.begin(), lines_.end() - std::min(last_line() + 1, height_));
        }
    }
    return {};
}

window_result record_window::scroll(btrv_operation step, int count) {
    if (lines_.empty()) {
        return {};
    }
    const line& edge = step == GET_PREVIOUS ? lines_.front() : lines_.back();
    // Other calls may have moved the file's place since the edge was read, so it is set again
    // first.
    const btrv_status status = file_.btrv_locate_direct(edge.position, key_number_);
    return status == BTRV_OK ? take(step, step, count) : window_result{status, true};
}

window_result record_window::fill_from(int key_number, key_value start) {
    key_number_ = key_number;
    lines_.clear();
    selected_ = 0;
    return take(GET_GREATER_OR_EQUAL, GET_NEXT, height_, start);
}

window_result record_window::fill_from_current() {
    line first = {file_.btrv_get_position(), std::vector<std::byte>(file_.record_length())};
    // Reading the record again under key_number_ makes the GET_NEXT calls that follow go by that
    // key.
    const btrv_status status = file_.btrv_get_direct(first.position, first.record, key_number_);
    if (status != BTRV_OK) {
        return {status};
    }
    lines_ = {std::move(first)};
    selected_ = 0;
    return take(GET_NEXT, GET_NEXT, height_ - 1);
}

window_result record_window::up() {
    if (selected_ == 0) {
        return scroll(GET_PREVIOUS, 1);
    }
    --selected_;
    return {};
}

window_result record_window::down() {
    if (selected_ == height_ - 1) {
        return scroll(GET_NEXT, 1);
    }
    selected_ += selected_ < last_line() ? 1 : 0;
    return {};
}

window_result record_window::page_up() {
    if (selected_ == 0) {
        return scroll(GET_PREVIOUS, height_);
    }
    selected_ = 0;
    return {};
}

window_result record_window::page_down() {
    if (selected_ == height_ - 1) {
        return scroll(GET_NEXT, height_);
    }
    selected_ = std::max(last_line(), 0);
    return {};
}

btrv_status record_window::read_selected(byte_span record) {
    if (lines_.empty()) {
        return BTRV_KEY_NOT_FOUND;
    }
    return file_.btrv_get_direct(lines_.at(selected_).position, record, key_number_);
}

window_result record_window::remove_selected() {
    if (lines_.empty()) {
        return {};
    }
    lines_.erase(lines_.begin() + selected_);
    const window_result result = scroll(GET_NEXT, 1);
    // The next line has moved up into the gap. If the last of 5 lines went and no record followed,
    // last_line() is 3 and the selection goes from 4 to 3; an empty window gives 0.
    selected_ = std::clamp(last_line(), 0, selected_);
    return result;
}

}  // namespace qv::office
