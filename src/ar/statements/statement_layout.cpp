/*
 * Places statements and envelope addresses by line and column and sends them through printer_head.
 * print_statement asks before each copy unless the paper is continuous, then makes a new
 * statement_copy, which prints on a preprinted form or on plain paper. Within a copy, line_, page_
 * and balance_ are carried from step to step, so the steps must run in page order. The foot reads
 * the bad debt flag and the last payment date that note_payments gathers, so that has to come
 * first. A quit travels back to the caller as run_decision::stop.
 */
#include "ar/statements/statement_layout.h"

#include <algorithm>
#include <cstdlib>

#include "office/dates.h"
#include "office/money.h"
#include "office/names.h"
#include "office/records/transaction_codes.h"
#include "office/texts.h"

namespace qv::ar {
namespace {

using office::ar_transaction;

constexpr int LEFT = 10;        // where the text of a plain-paper statement begins
constexpr int TEXT_WIDTH = 82;  // its width: the statement ends at column 91
// One past the last column, so that put_right can subtract a text's length: 12 characters start at
// column 80 and end at 91.
constexpr int PAGE_END = 92;
constexpr int LAST_BODY_LINE = 55;  // less the slot's line offset
constexpr int PREPRINTED_LINES = 42;
constexpr int PREPRINTED_ROWS = 16;  // transactions on a form after its first
constexpr int NARROW_LEFT = 4;

constexpr std::string_view START_QUESTION =
    "Press any key to start printing; F3:QUIT to stop, S to skip.";
constexpr std::string_view ENVELOPE_QUESTION =
    "Press any key for next envelope; S to skip, F3:QUIT to stop. ";

// The columns match the format of the transaction rows, 82 characters here and 73 in the narrow
// header, so titles and format must change together.
constexpr std::string_view WIDE_HEADER[] = {
    "  Date                 Transaction Description                  Amount    Balance",
    "========  ==================================================  =========  ========="};
constexpr std::string_view NARROW_HEADER[] = {
    "  Date             Transaction Description              Amount   Balance",
    "======== ============================================ ========= ========="};

// "Statement" has 9 characters, so it starts at 10 + 73 / 2 = 46.
int centred(std::string_view text) {
    return LEFT + (TEXT_WIDTH - static_cast<int>(text.size())) / 2;
}

// The blank after the title and the comma before the suffix are added only along with them, so a
// missing one leaves no stray mark.
std::string courtesy_line(const office::bill_to_block& bill_to) {
    std::string line;
    if (const std::string_view title = office::title_text(bill_to.title_code); !title.empty()) {
        line = std::string(title) + ' ';
    }
    line += addressee_name(bill_to);
    if (const std::string_view suffix = office::suffix_text(bill_to.suffix_code); !suffix.empty()) {
        line += ", " + std::string(suffix);
    }
    return line;
}

// The addressee and the lines of the address that are not blank, from the top line down.
void print_address_block(printer_head& head, const office::bill_to_block& bill_to, int column) {
    int line = 0;
    head.printer_goto(line, column);
    head.printer_puts(courtesy_line(bill_to));
    const office::address_block& address = bill_to.address;
    for (const auto* field : {&address.line_1, &address.line_2, &address.city_line}) {
        // A blank line is left out and those below move up, since line advances only for what is
        // printed.
        if (!office::is_blank(*field)) {
            head.printer_goto(++line, column);
            head.printer_puts(field->view());
        }
    }
}

// The state of one copy while it is printed.
class statement_copy {
public:
    statement_copy(const statement& printed, statement_printer& printer)
        : printed_(printed),
          printer_(printer),
          head_(printer.head()),
          form_(printed.location.statement_form) {}

    run_decision print();

private:
    const statement& printed_;
    statement_printer& printer_;
    printer_head& head_;
    int form_;
    // Line on the current page without the slot's offset, which printer_head adds.
    int line_ = 0;
    int page_ = 1;
    double balance_ = 0;

    void put_at(int line, int column, std::string_view text) {
        head_.printer_goto(line, column);
        head_.printer_puts(text);
    }
    void put_right(int line, std::string_view text) {
        put_at(line, PAGE_END - static_cast<int>(text.size()), text);
    }
    void put_centred(int line, std::string_view text) { put_at(line, centred(text), text); }
    void show_page() {
        printer_.show_progress(format("Printing statement addressed to %s, page %d.",
                                      addressee_name(printed_.bill_to).c_str(), page_));
    }
    // The running balance with this transaction.
    void add_to_balance(const ar_transaction& transaction) {
        // Rounding at each step keeps the balance on whole cents, so that a long list does not
        // gather binary fractions.
        balance_ = office::round_cents(balance_ + office::round_cents(transaction.amount));
    }
    bool asks() const {
        return printer_.paper(office::STYLE_FORM).feed_mode != office::FEED_CONTINUOUS;
    }

    bool has_heading() const { return form_ == FORM_HEADED || form_ == FORM_HEADED_NUMBERED; }
    int address_column() const { return form_ == FORM_SPACIOUS ? 14 : LEFT; }

    run_decision print_preprinted();
    run_decision print_plain();
    void print_heading();
    // The two lines of column titles.
    void print_wide_header(int line, int column) { print_header(WIDE_HEADER, line, column); }
    void print_narrow_header(int line, int column) { print_header(NARROW_HEADER, line, column); }
    void print_header(const std::string_view (&header)[2], int line, int column);
    void print_dated_addressee(int line, int column);
    void print_addresses();
    // False when the user ends the run at a continuation page.
    bool print_transactions_wide();
    // 0 goes on, a positive answer skips the rest of the transactions, a negative one the run.
    int print_continuation();
    void print_foot();
    int reminder_set() const;
};

void statement_copy::print_header(const std::string_view (&header)[2], int line, int column) {
    put_at(line, column, header[0]);
    put_at(line + 1, column, header[1]);
}

// place runs on across the forms, so each one takes up where the last left off, under the address
// and titles printed again.
run_decision statement_copy::print_preprinted() {
    const auto& transactions = printed_.transactions;
    const office::packed_date date = printed_.date;
    const std::string short_date = format("%d/%d/%2d", date.month, date.day, date.year % 100);
    std::size_t place = 0;
    for (;;) {
        print_address_block(head_, printed_.bill_to, LEFT);
        put_at(7, LEFT, case_name_first_last(printed_.account));
        put_at(7, 49, printed_.account.key.funeral_number.view());
        put_at(7, 63, short_date);
        put_at(7, 81, short_date);
        put_at(7, 93, printed_.account.key.funeral_number.view());
        print_narrow_header(10, NARROW_LEFT);
        line_ = 11;
        bool full = false;
        for (; place < transactions.size() && !full; ++place) {
            const ar_transaction& transaction = transactions[place];
            // Bad debts are neither printed nor added to the balance column.
            if (transaction.code == office::CODE_BAD_DEBT) {
                continue;
            }
            add_to_balance(transaction);
            put_at(++line_, NARROW_LEFT,
                   format("%s %-44.44s %s %s", office::date_to_text(transaction.date).c_str(),
                          transaction.explanation.str().c_str(),
                          office::amount_cell(transaction.amount, 9).c_str(),
                          office::amount_cell(balance_, 9).c_str()));
            full = place != 0 && place % PREPRINTED_ROWS == 0;
        }
        for (; line_ < PREPRINTED_LINES; ++line_) {
            head_.printer_puts("\n\r");
        }
        // place has already moved past the last row, so a list that ends just as a form is full,
        // such as one of 17 transactions, starts no empty form.
        if (place >= transactions.size()) {
            return run_decision::go_on;
        }
        ++page_;
        show_page();
    }
}

void statement_copy::print_heading() {
    const office::location_record& location = printed_.location;
    const std::string_view lines[] = {location.firm_name.view().substr(0, 40),
                                      location.address.view(), location.city_line.view(),
                                      location.phone.view()};
    for (int line = 0; line < 4; ++line) {
        put_centred(line, trim_right(lines[line]));
    }
}

// Both texts share a line: the second printer_goto needs no feed, just the carriage return and
// blanks up to the date's column.
void statement_copy::print_dated_addressee(int line, int column) {
    put_at(line, column, courtesy_line(printed_.bill_to));
    put_right(line, office::written_out_date(printed_.date));
}

void statement_copy::print_addresses() {
    const office::case_record& account = printed_.account;
    const office::address_block& address = printed_.bill_to.address;
    const int column = address_column();
    // Printed even when blank, because on two of the forms the account number stands at the right
    // of this same line.
    put_at(++line_, column, address.line_1.view());
    if (form_ == FORM_PLAIN) {
        put_right(line_, format("A/R #: %.3s%s", std::string(account.director_code.raw()).c_str(),
                                std::string(account.key.funeral_number.trimmed()).c_str()));
    } else if (form_ == FORM_HEADED_NUMBERED) {
        put_right(line_, "A/R #: " + std::string(account.key.funeral_number.trimmed()));
    }
    if (!office::is_blank(address.line_2)) {
        put_at(++line_, column, address.line_2.view());
    }
    put_at(++line_, column, address.city_line.view());
    // A payor's summary account stands for many cases, so it shows its own number where another
    // account names its case.
    put_right(line_, account.status == office::STATUS_PAYOR_SUMMARY
                         ? "A/C #: " + std::string(account.key.funeral_number.view())
                         : "Re: " + case_name_first_last(account));
}

int statement_copy::print_continuation() {
    // The finished page is ejected before the question, so that the user can see to the next sheet
    // while it waits.
    head_.printer_puts(std::string(1, FORM_FEED));
    ++page_;
    if (asks()) {
        const sheet_answer answer = printer_.ask(START_QUESTION);
        if (answer == sheet_answer::quit) {
            return -1;
        }
        if (answer == sheet_answer::skip) {
            return 1;
        }
    }
    show_page();
    // Lines are counted from the top of the new page, while balance_ runs on from the page before.
    line_ = 0;
    if (has_heading()) {
        print_heading();
        line_ = 5;
    }
    put_centred(line_, format("Statement Page %d", page_));
    line_ += 2;
    print_dated_addressee(line_, LEFT);
    line_ += 2;
    print_wide_header(line_, LEFT);
    ++line_;
    return 0;
}

bool statement_copy::print_transactions_wide() {
    // The offset is taken off because it moves the rows down the sheet: an offset of 3 gives a
    // limit of 52, which prints at 55.
    const int last_line = LAST_BODY_LINE - printer_.paper(office::STYLE_FORM).line_offset;
    const ar_transaction* before = nullptr;
    for (const ar_transaction& transaction : printed_.transactions) {
        // A payor's cases are set apart.
        if (before != nullptr && transaction.owner.name != before->owner.name) {
            ++line_;
        }
        // Kept before bad debts are passed over, so a case that begins with one still gets its
        // gap, and just one.
        before = &transaction;
        if (transaction.code == office::CODE_BAD_DEBT) {
            continue;
        }
        add_to_balance(transaction);
        put_at(++line_, LEFT,
               format("%8s  %-50s  %s  %s", office::date_to_text(transaction.date).c_str(),
                      transaction.explanation.str().c_str(),
                      office::amount_cell(transaction.amount, 9).c_str(),
                      office::amount_cell(balance_, 9).c_str()));
        if (line_ > last_line) {
            const int next = print_continuation();
            if (next != 0) {
                // A skip gives true, so the foot still follows; a quit gives false and ends the
                // run.
                return next > 0;
            }
        }
    }
    return true;
}

// Gives a set number counted from 1, which print_foot lowers by 1 for its index. A reminder_level
// of 0 could give 0, so the caller must rule that out first.
int statement_copy::reminder_set() const {
    if (printed_.reminders_by_payment_age) {
        const int days =
            office::date_to_days(printed_.date) - office::date_to_days(printed_.last_payment);
        // A last payment 30 days back gives set 2, 31 days give 3 and 61 give 4.
        return days <= 30 ? 2 : days <= 60 ? 3 : 4;
    }
    // The sign of the level does not matter: -3 chooses set 3, and a level above the maximum is
    // held at it.
    return std::min(std::abs(int{printed_.account.reminder_level}), office::MAX_REMINDER_LEVEL);
}

void statement_copy::print_foot() {
    // What the account owes, which the lines printed may fall short of.
    const double balance = office::round_cents(printed_.account.sums.balance);
    // A bad debt counts as owing even at a balance of 0, which keeps the paid in full text off
    // such an account. A credit without bad debt gets neither text.
    const bool owing = printed_.has_bad_debt || balance > 0;
    line_ += 2;
    if (owing) {
        put_at(line_, LEFT, "Please pay last amount in balance column.");
    } else if (balance == 0) {
        put_centred(line_, "P A I D   I N   F U L L");
        put_centred(++line_, "Thank You");
    }
    ++line_;
    const office::case_record& account = printed_.account;
    if (owing && account.reminder_level != 0) {
        for (const auto& pattern : printed_.reminder_texts.reminders[reminder_set() - 1]) {
            const std::string reminder = office::expand_template(
                pattern.view(), balance, account.due_date, account.sums.apr);
            // Tested after the template is filled in; a blank reminder takes up no line.
            if (!office::is_blank(reminder)) {
                put_centred(++line_, trim_right(reminder));
            }
        }
    }
}

run_decision statement_copy::print_plain() {
    line_ = 0;
    if (has_heading()) {
        print_heading();
        line_ = 5;
    }
    put_centred(line_, "Statement");
    line_ += form_ == FORM_SPACIOUS ? 4 : 2;
    print_dated_addressee(line_, address_column());
    print_addresses();
    line_ += form_ == FORM_SPACIOUS ? 6 : 3;
    print_wide_header(line_, LEFT);
    ++line_;
    if (!print_transactions_wide()) {
        head_.printer_puts(std::string(1, FORM_FEED));
        return run_decision::stop;
    }
    print_foot();
    head_.printer_puts(std::string(1, FORM_FEED));
    return run_decision::go_on;
}

run_decision statement_copy::print() {
    show_page();
    // Must come before the first printer_goto, since a style begins at the top of its sheet with
    // offsets of its own.
    printer_.begin_style(office::STYLE_FORM);
    return form_ == FORM_PREPRINTED ? print_preprinted() : print_plain();
}

}  // namespace

// Adds to what printed already holds and clears nothing, so it can be called for several lists in
// turn: a bad debt once found stays noted and the latest date wins.
void note_payments(statement& printed, const std::vector<ar_transaction>& transactions) {
    for (const ar_transaction& transaction : transactions) {
        printed.has_bad_debt = printed.has_bad_debt || transaction.code == office::CODE_BAD_DEBT;
        if (transaction.code == office::CODE_BALANCE_FORWARD && transaction.amount < 0 &&
            transaction.date > printed.last_payment) {
            printed.last_payment = transaction.date;
        }
    }
}

std::string case_name_first_last(const office::case_record& account) {
    return std::string(trim_right(office::name_first_last(account.key.name.view())));
}

std::string addressee_name(const office::bill_to_block& bill_to) {
    return std::string(trim_right(office::name_first_last(bill_to.name.view())));
}

run_decision print_statement(const statement& printed, statement_printer& printer) {
    // A count of 0 or less still prints one copy.
    const int copies = std::max(1, int{printed.account.statement_copies});
    for (int copy = 0; copy < copies; ++copy) {
        if (printer.paper(office::STYLE_FORM).feed_mode != office::FEED_CONTINUOUS) {
            const sheet_answer answer = printer.ask(START_QUESTION);
            if (answer == sheet_answer::quit) {
                return run_decision::stop;
            }
            if (answer == sheet_answer::skip) {
                // Leaves out the remaining copies of this statement too, but lets the run go on.
                return run_decision::go_on;
            }
        }
        // A fresh statement_copy each time, so that the page number starts at 1 and the running
        // balance at 0 again.
        if (statement_copy(printed, printer).print() == run_decision::stop) {
            return run_decision::stop;
        }
    }
    return run_decision::go_on;
}

run_decision print_envelope(const office::bill_to_block& bill_to, statement_printer& printer) {
    if (printer.paper(office::STYLE_ENVELOPE).feed_mode != office::FEED_CONTINUOUS) {
        const sheet_answer answer = printer.ask(ENVELOPE_QUESTION);
        if (answer == sheet_answer::quit) {
            return run_decision::stop;
        }
        if (answer == sheet_answer::skip) {
            return run_decision::go_on;
        }
    }
    printer.begin_style(office::STYLE_ENVELOPE);
    print_address_block(printer.head(), bill_to, 0);
    printer.head().printer_puts(std::string(1, FORM_FEED));
    return run_decision::go_on;
}

}  // namespace qv::ar
