/*
 * Keeps the selected line and the top line of a scrolling list in step by index arithmetic,
 * drawing nothing. The count from reset() or set_count() bounds the later moves, and an empty list
 * leaves both indexes at 0.
 */
#include "reclib/ledger/ledger_window.h"

#include <utility>

namespace qv::reclib {

void ledger_window::reset(int count, int top) {
    count_ = count;
    top_ = std::clamp(top, 0, std::max(count - 1, 0));
    current_ = top_;
}

void ledger_window::set_count(int count) {
    count_ = count;
    current_ = std::clamp(current_, 0, std::max(count_ - 1, 0));
    top_ = std::clamp(top_, std::max(current_ - shape_.lines + 1, 0), current_);
}

bool ledger_window::select(int index) {
    current_ = std::clamp(index, 0, last_place());
    if (shows(current_)) {
        return false;
    }
    top_ = current_ < top_ ? current_ : current_ - shape_.lines + 1;
    return true;
}

bool ledger_window::page_up() {
    if (current_ != top_) {
        return select(top_);
    }
    return back_a_page();
}

bool ledger_window::page_down() {
    if (current_ != bottom()) {
        return select(bottom());
    }
    current_ = std::min(current_ + shape_.page_step, std::max(count_ - 1, 0));
    top_ = std::max(current_ - shape_.lines + 1, 0);
    return true;
}

bool ledger_window::back_a_page() {
    top_ = std::max(top_ - shape_.page_step, 0);
    current_ = top_;
    return true;
}

bool ledger_window::to_last() {
    current_ = std::max(count_ - 1, 0);
    const int top = std::max(count_ - shape_.lines, 0);
    return std::exchange(top_, top) != top;
}

bool ledger_window::show_free_place() {
    if (shows(count_)) {
        return false;
    }
    top_ = std::max(count_ - shape_.lines + 1, 0);
    return true;
}

}  // namespace qv::reclib
