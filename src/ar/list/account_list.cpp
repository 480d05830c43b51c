/*
 * Shows the accounts of a selection page by page and lets the user mark, open, print or post them.
 * The selection holds two parallel vectors, the file positions and the marks, and a page number
 * with a row picks the entry under the bar. `run` handles keys until the user prints or leaves,
 * and `leave` then empties both the selection and the screen. Rows are read from the case file
 * again whenever a page is drawn, so they show what is stored at that moment. The free functions
 * draw the frame, a row and the totals.
 */
#include "ar/list/account_list.h"

#include <algorithm>
#include <cmath>

#include "ar/list/account_page.h"
#include "ar/list/sums_window.h"
#include "ar/posting/posting.h"
#include "ar/run/statement_run.h"
#include "office/dates.h"
#include "office/money.h"
#include "office/texts.h"
#include "reclib/toolkit/attributes.h"

namespace qv::ar {
namespace {

using office::case_record;
using namespace reclib;

constexpr int FIRST_ROW = 4;
constexpr int TOTALS_ROW = 19;
// Screen columns of the vertical rules; the cells lie between them, and clearing a row goes around
// them.
constexpr int SEPARATORS[] = {4, 27, 37, 40, 49, 60, 68};
constexpr char MARK = '\x10';

// Each part is rounded before the sum, so the figure matches the parts in cents: 100.004 and
// 50.004 give 150.00, where the raw sum would round to 150.01.
double charges_of(const case_record& account) {
    const double charges = account.sums.memorandum_total + account.sums.account_charges;
    // What is not a number must not turn into 0.00 on the way to its cell.
    return std::isfinite(charges)
               ? office::round_cents(office::round_cents(account.sums.memorandum_total) +
                                     office::round_cents(account.sums.account_charges))
               : charges;
}

// The age counts from the case date and each limit belongs to the younger group: 30 days is still
// plain text, 31 takes the hint colour, 61 magenta and 91 red.
attribute_entry age_colour(const case_record& account, office::packed_date today) {
    const int days = office::days_between(account.case_date, today);
    return days > 90 ? ATTR_RED : days > 60 ? ATTR_MAGENTA : days > 30 ? ATTR_HINT : ATTR_TEXT;
}

class account_list {
public:
    account_list(receivables& app, account_selection& selection)
        : app_(app), selection_(selection) {
        // One mark for each position, with 0 for unmarked. The two vectors must keep the same
        // length, since one index serves both.
        selection_.account_marks.assign(selection_.account_positions.size(), 0);
    }

    void run();
    // The list emptied on the screen, its totals 0.00, for the next selection.
    void leave();

private:
    receivables& app_;
    account_selection& selection_;
    int page_ = 0;
    int row_ = 0;
    bool all_marked_ = false;

    std::size_t current() const { return static_cast<std::size_t>(page_ * ROWS_PER_PAGE + row_); }
    bool exists(std::size_t index) const { return index < selection_.account_positions.size(); }
    // Works on the row that `row_` names now, so the bar is switched off before `row_` changes and
    // on again afterwards; otherwise the old row would stay highlighted.
    void bar(bool on) { app_.highlight(FIRST_ROW + row_, 5, 22, on); }
    void show_list_help();
    void draw_account_page();
    void draw_mark(std::size_t index);
    void down();
    void mark(bool on);
    void mark_all();
    void open_account();
    void post_all();
    // True when the list is to be left.
    bool print();
};

void account_list::show_list_help() {
    app_.clear_status_rows();
    app_.print_at(22, 1,
                  "Use " + std::string("\x18 \x19") +
                      " and Enter to move bar; Y/+, N/-, or * to select accounts; PgUp & PgDn",
                  ATTR_BRIGHT);
    // The hints for viewing and printing appear for these four status letters only, and the one
    // for bookkeeping also needs a company identifier in the loaded location.
    if (std::string_view("RSBT").find(selection_.status_letter) != std::string_view::npos &&
        selection_.status_letter != 0) {
        app_.print_at(23, 1, "  To view an account, move the bar to the name and press F9:A/R",
                      ATTR_BRIGHT);
        app_.print_at(24, 1, "    To start printing, press P", ATTR_BRIGHT);
        if (!office::is_blank(app_.info.location.company_id)) {
            app_.print_at(24, 31, "; to transfer data to bookkeeping, press T", ATTR_BRIGHT);
        }
    }
}

void account_list::draw_mark(std::size_t index) {
    // The remainder drops the page, so the index must belong to the page on screen; an index from
    // another page would draw over a wrong row.
    const int row = FIRST_ROW + static_cast<int>(index) % ROWS_PER_PAGE;
    if (selection_.account_marks[index] != 0) {
        app_.put_chars_attr(row, 3, MARK, ATTR_HINT);
    } else {
        app_.put_chars_attr(row, 3, ' ', ATTR_TEXT);
    }
}

void account_list::draw_account_page() {
    int row = 0;
    // `current() - row_` is the index of the page's first account, wherever the bar stands. The
    // loop ends early on a last page that is not full.
    for (; row < ROWS_PER_PAGE && exists(current() - row_ + row); ++row) {
        const std::size_t index = static_cast<std::size_t>(page_ * ROWS_PER_PAGE + row);
        case_record account{};
        const btrv_status status = app_.case_file.btrv_get_direct(
            selection_.account_positions[index], account, app_.selection_key);
        // An account that is gone keeps its row under a placeholder, so rows and indexes still
        // match. Location 1 makes `draw_account_row` look up a location as for any other account.
        if (status == BTRV_POSITION_LOST || selection_.account_positions[index] == 0) {
            account = {};
            account.location = 1;
            account.key.name = text<30>("   --- REMOVED! ---   ");
        } else if (status != BTRV_OK) {
            static_cast<void>(app_.show_message(format(
                "error finding record in %s, %d-%ld - %d", app_.case_file.path().c_str(),
                static_cast<int>(index), long{selection_.account_positions[index]}, int{status})));
            continue;
        }
        draw_account_row(app_, row, account, selection_.account_marks[index] != 0);
    }
    // Blanks the rows below the last account piece by piece, columns 1 to 3, 5 to 26 and so on up
    // to 78, so the vertical rules stay. With an empty list this clears the whole page.
    for (; row < ROWS_PER_PAGE; ++row) {
        int left = 1;
        for (const int separator : SEPARATORS) {
            app_.clear_window({left, FIRST_ROW + row, separator - 1, FIRST_ROW + row});
            left = separator + 1;
        }
        app_.clear_window({left, FIRST_ROW + row, 78, FIRST_ROW + row});
    }
}

// Stops at the last row of the page and at the last account; it does not turn the page.
void account_list::down() {
    if (row_ + 1 < ROWS_PER_PAGE && exists(current() + 1)) {
        bar(false);
        ++row_;
        bar(true);
    }
}

void account_list::mark(bool on) {
    // The mark is the account's file position itself, so `print_statements` can work from the
    // marks alone.
    selection_.account_marks[current()] = on ? selection_.account_positions[current()] : 0;
    draw_mark(current());
    down();
}

void account_list::mark_all() {
    // The star switches a flag of its own and does not look at single marks: after a few were set
    // by hand, the first star marks all accounts and the second clears them all. Other pages
    // change too, but just the visible rows are redrawn.
    all_marked_ = !all_marked_;
    for (std::size_t index = 0; index < selection_.account_marks.size(); ++index) {
        selection_.account_marks[index] = all_marked_ ? selection_.account_positions[index] : 0;
    }
    for (int row = 0; row < ROWS_PER_PAGE && exists(current() - row_ + row); ++row) {
        draw_mark(current() - row_ + row);
    }
}

void account_list::open_account() {
    open_account_page(app_, selection_.account_positions[current()]);
    // The list is drawn anew after the account page. The bar comes last, because drawing a row
    // writes the name in the plain attribute and would wipe it out.
    draw_list_frame(app_);
    show_list_help();
    draw_totals(app_, selection_.totals);
    draw_account_page();
    bar(true);
}

void account_list::post_all() {
    // Without a company identifier, in a list not ordered by status, or at an access level other
    // than 1, the key does nothing.
    if (office::is_blank(app_.info.location.company_id) ||
        app_.selection_key != office::CASE_BY_STATUS || app_.access_level.level != 1) {
        return;
    }
    bar(false);
    // Takes every listed account, marked or not. The first page is then read again, so that
    // changed flags and statuses show.
    post_listed_accounts(app_, selection_.account_positions);
    page_ = 0;
    row_ = 0;
    draw_account_page();
    bar(true);
}

// With nothing marked the list goes on; the help is written again because the message used its
// rows. After printing, true makes `run` return.
bool account_list::print() {
    if (std::ranges::all_of(selection_.account_marks,
                            [](record_position mark) { return mark == 0; })) {
        app_.clear_status_rows();
        static_cast<void>(
            app_.show_message("No accounts were selected for which to print invoices."));
        show_list_help();
        return false;
    }
    bar(false);
    print_statements(app_, selection_.account_marks);
    return true;
}

void account_list::leave() {
    // The bar goes off while `row_` still names its row; the emptied vectors then make
    // `draw_account_page` blank each row.
    bar(false);
    selection_.account_positions.clear();
    selection_.account_marks.clear();
    page_ = 0;
    row_ = 0;
    draw_account_page();
    draw_totals(app_, {});
}

void account_list::run() {
    bar(true);
    show_list_help();
    for (;;) {
        app_.park_cursor();
        const key_code key = app_.get_key();
        if (key == KEY_UP && row_ > 0) {
            bar(false);
            --row_;
            bar(true);
        } else if (key == KEY_DOWN || key == KEY_ENTER) {
            down();
        } else if (key == KEY_PGUP && page_ > 0) {
            bar(false);
            --page_;
            row_ = 0;
            draw_account_page();
            bar(true);
        } else if (key == KEY_PGDN &&
                   exists(static_cast<std::size_t>((page_ + 1) * ROWS_PER_PAGE))) {
            bar(false);
            ++page_;
            row_ = 0;
            draw_account_page();
            bar(true);
        } else if (key == 'Y' || key == 'y' || key == '+') {
            mark(true);
        } else if (key == 'N' || key == 'n' || key == '-') {
            mark(false);
        } else if (key == '*') {
            mark_all();
        } else if (key == KEY_F9) {
            open_account();
        } else if (key == KEY_SHIFT_F9) {
            bar(false);
            edit_account_sums(app_, selection_.account_positions[current()]);
            // `print` is called only for this key. When it returns false the remaining tests do
            // not match P, and the loop waits for the next key.
            bar(true);
        } else if ((key == 'P' || key == 'p') && print()) {
            return;
        } else if (key == 'T' || key == 't') {
            post_all();
        } else if (key == KEY_F3) {
            return;
        }
    }
}

}  // namespace

// Adds amounts already rounded to cents, so the totals equal the sum of the figures in the rows.
void list_totals::add(const case_record& account) {
    funeral_charges += charges_of(account);
    finance_charges += office::round_cents(account.sums.finance_charges);
    balance += office::round_cents(account.sums.balance);
}

void draw_list_frame(receivables& app) {
    app.draw_frame("Accounts Receivable List", "07.00");
    // The rules cross the header's gaps.
    app.print_at(2, 5, "Name                   Funeral # St   Date    Funeral   FinChrg   Balance ",
                 ATTR_BRIGHT);
    for (const int row : {1, 3, 18, 20}) {
        app.put_chars_attr(row, 5, '\xC4', ATTR_FRAME, 74);
        app.put_chars_attr(row, 79, '\xB6', ATTR_FRAME);
    }
    for (const int column : SEPARATORS) {
        // The amount columns run on through the totals row, while the others end at the rule in
        // row 18. Column 4 is left out here, as its corners are set below.
        const bool wide = column != 4 && column != 27 && column != 37 && column != 40;
        const bool to_totals = column != 27 && column != 37 && column != 40;
        app.put_chars_attr(1, column, '\xC2', ATTR_FRAME);
        app.put_chars_attr(3, column, '\xC5', ATTR_FRAME);
        app.put_chars_attr(18, column, wide ? '\xC5' : '\xC1', ATTR_FRAME);
        if (wide) {
            app.put_chars_attr(20, column, '\xC1', ATTR_FRAME);
        }
        const int last = to_totals ? 19 : 17;
        for (int row = 2; row <= last; ++row) {
            // Rows 3 and 18 hold the crossings just drawn, which a plain vertical stroke would
            // overwrite.
            if (row != 3 && row != 18) {
                app.put_chars_attr(row, column, '\xB3', ATTR_FRAME);
            }
        }
    }
    // Must follow the loop, which has put ordinary junctions into column 4; these turn them into
    // the left edge of the frame.
    app.put_chars_attr(1, 4, '\xDA', ATTR_FRAME);
    app.put_chars_attr(3, 4, '\xC3', ATTR_FRAME);
    app.put_chars_attr(18, 4, '\xC3', ATTR_FRAME);
    app.put_chars_attr(20, 4, '\xC0', ATTR_FRAME);
    app.print_at(TOTALS_ROW, 40, "Totals:", ATTR_BRIGHT);
}

// Columns and widths are those of the amounts in `draw_account_row`, so the totals stand under
// their figures.
void draw_totals(receivables& app, const list_totals& totals) {
    app.print_at(TOTALS_ROW, 50, office::cents_cell(totals.funeral_charges, 10), ATTR_BRIGHT);
    app.print_at(TOTALS_ROW, 61, office::cents_cell(totals.finance_charges, 7), ATTR_BRIGHT);
    app.print_at(TOTALS_ROW, 69, office::cents_cell(totals.balance, 10), ATTR_BRIGHT);
}

void draw_account_row(receivables& app, int row_on_page, const case_record& account, bool marked) {
    const int row = FIRST_ROW + row_on_page;
    // Cases count locations from 1 and the loaded record from 0, so location 3 matches number 2.
    // The load must come before the company identifier is tested below, and it is skipped while
    // neighbouring rows share a location.
    if (account.location > 0 && app.info.location.number != account.location - 1) {
        static_cast<void>(app.load_location(account.location - 1));
    }
    if (!office::is_blank(app.info.location.company_id)) {
        // Marks an account that still has something to post; shown only where the location has a
        // company identifier.
        app.put_chars_attr(row, 2, account.unposted_flag != 0 ? '#' : ' ', ATTR_HINT);
    }
    app.put_chars_attr(row, 3, marked ? MARK : ' ', marked ? ATTR_HINT : ATTR_TEXT);
    app.print_at(row, 5, account.key.name.raw().substr(0, 22), ATTR_TEXT);
    app.print_at(row, 28, account.key.funeral_number.raw(), ATTR_TEXT);
    app.put_chars_attr(row, 38, account.status == 0 ? ' ' : account.status, ATTR_TEXT);
    app.put_chars_attr(row, 39, account.preneed_flag != 0 ? '*' : ' ', ATTR_TEXT);
    app.print_at(row, 41, office::date_to_text(account.case_date), ATTR_TEXT);
    const attribute_entry colour = age_colour(account, app.today());
    app.print_at(row, 50, office::cents_cell(charges_of(account), 10), colour);
    app.print_at(row, 61, office::cents_cell(account.sums.finance_charges, 7), colour);
    app.print_at(row, 69, office::cents_cell(account.sums.balance, 10), colour);
}

// The caller's selection comes back with its positions and marks emptied, ready to be filled
// again.
void run_account_list(receivables& app, account_selection& selection) {
    account_list list(app, selection);
    list.run();
    list.leave();
}

}  // namespace qv::ar
