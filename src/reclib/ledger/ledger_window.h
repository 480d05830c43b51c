// The window of a list that has more lines than rows: the account's transactions, a contract's
// ledger, a case's survivors. It knows which line is selected and which one stands on the top
// row, and how the keys of a list move them; drawing the lines is the list's own business.
#pragma once

#include <algorithm>

#include "office/money.h"

namespace qv::reclib {

struct ledger_shape {
    int first_row = 0;  // of the screen
    int lines = 1;      // rows of the window
    int page_step = 1;  // the most lines that one PgUp or PgDn scrolls
    // A new line is added on the place after the last one, which can then be selected.
    bool free_line = false;
};

class ledger_window {
public:
    explicit ledger_window(const ledger_shape& shape) : shape_(shape) {}

    // A list of `count` lines with `top` on the first row and selected.
    void reset(int count, int top);
    // After lines were added or taken away: keeps the selection on a line and in sight.
    void set_count(int count);

    int count() const { return count_; }
    int current() const { return current_; }
    int top() const { return top_; }
    int lines() const { return shape_.lines; }
    int row_of(int index) const { return shape_.first_row + index - top_; }
    bool shows(int index) const { return index >= top_ && index < top_ + shape_.lines; }
    // The last line of the window that holds one of the list's.
    int bottom() const { return std::min(top_ + shape_.lines - 1, std::max(count_ - 1, 0)); }
    bool on_first() const { return current_ == 0; }
    bool on_last() const { return current_ >= count_ - 1; }
    bool on_line(int index) const { return index < count_; }

    // Each of these returns true when the window scrolled, and its lines must be drawn again.
    // Selects a line, scrolling as little as will show it.
    bool select(int index);
    // The top line; there already, a page further back.
    bool page_up();
    // The bottom line; there already, a page further on, the selection staying on that line.
    bool page_down();
    // A page back, the selection on the top line.
    bool back_a_page();
    // The last line, on the bottom row when the list fills the window, whatever the window
    // showed before.
    bool to_last();
    // Brings the place after the last line into sight, for a line being added, and leaves the
    // selection where it was.
    bool show_free_place();

private:
    int last_place() const { return shape_.free_line ? count_ : std::max(count_ - 1, 0); }

    ledger_shape shape_;
    int count_ = 0;
    int current_ = 0;  // index of the selected line
    int top_ = 0;      // index of the line on the first row
};

// The running balance of a ledger after the line at `index`: the sum of the amounts up to it,
// each rounded to cents, as the lines' `record.amount` give them.
template <class Lines>
double running_balance(const Lines& lines, int index) {
    double balance = 0;
    for (int line = 0; line <= index && line < static_cast<int>(std::size(lines)); ++line) {
        balance = office::round_cents(balance + office::round_cents(lines[line].record.amount));
    }
    return balance;
}

}  // namespace qv::reclib
