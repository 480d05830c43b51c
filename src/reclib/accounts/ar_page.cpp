/*
 * Runs the accounting page of a case: a header of fields above a scrolling list of transactions
 * with running balances. visit_ar_page() loads the account, runs the page and settles how it
 * ended; run_ar_page() ties the header to the list, whose key loop is one field of the screen. A
 * change to a transaction goes to the AR file first, then to the list in memory, then to the
 * case's sums, and is drawn after the unit of work has been committed. When a file operation fails
 * the user gets a message and the list is left, so that the next visit reads the account again.
 */
#include "reclib/accounts/ar_page.h"

#include <algorithm>

#include "office/accounting/account_opening.h"
#include "office/accounting/interest.h"
#include "office/accounting/totals.h"
#include "office/dates.h"
#include "office/files/catalogue.h"
#include "office/files/unit_of_work.h"
#include "office/money.h"
#include "office/texts.h"
#include "reclib/entry/field_slots.h"
#include "reclib/entry/run_screen.h"
#include "reclib/ledger/ledger_window.h"

namespace qv::reclib {

using namespace office;

namespace {

// Fourteen lines from row 7 fill rows 7 to 20. The free line is the place after the last
// transaction, which add() selects while its entry window is open.
constexpr ledger_shape LIST_SHAPE = {
    .first_row = 7, .lines = 14, .page_step = 14, .free_line = true};
constexpr int SHOWN_WHEN_LONG = 8;                    // a long account opens on its last lines
constexpr int ROOM_TO_ADD = MAX_AR_TRANSACTIONS - 2;  // leaves room for two tax lines
constexpr box ENTRY_WINDOW = {8, 10, 72, 15};
// Left, top, right, bottom: a note of 75 characters that starts in column 3 ends in column 77.
constexpr box NOTES_WINDOW = {3, 12, 77, 15};
// What a change to an account writes: its transactions, and the case's sums.
constexpr file_id ACCOUNT_FILES[] = {FILE_CASES, FILE_AR};
// The mark falls between the brackets that draw_ar_frame() prints from column 76 of this row.
constexpr int NOTE_MARK_ROW = 4;
constexpr int NOTE_MARK_COLUMN = 77;
constexpr char LINE_MARK = '\x10';

enum : int {
    TOPIC_TEXT = 100,
    TOPIC_NUMBER = 102,
    TOPIC_POSTED = 104,
    TOPIC_DATE = 105,
    TOPIC_YES_NO = 108,
    TOPIC_STATUS = 201,
    TOPIC_AR_CODE = 213,
};

// The fields of screen 20 by number.
enum : int { AR_QUANTITY = 4, AR_STOCK_NUMBER = 5, AR_COST = 6, AR_POSTED = 8 };

constexpr std::string_view INSERT_HINT =
    " Press INS to add a transaction; DEL to delete a transaction.";
constexpr std::string_view INTEREST_HINT =
    "  Press F11:Interest to calculate interest; F9:A/R to view notes.";
constexpr std::string_view BALANCE_FORWARD_HINT =
    " setting the status to 'D'; then re-print the Memorandum.  Press any key...";
constexpr std::string_view AGING_LINE =
    "[Current:           31-60:           61-90:           91+:          ]";

bool is_merchandise(const ar_transaction& transaction) {
    return MERCHANDISE_CODES.contains(transaction.code);
}

bool has_notes(const case_detail_record& detail) {
    return std::ranges::any_of(detail.account_notes,
                               [](const text<75>& line) { return !is_blank(line); });
}

void show_note_mark(record_program& app) {
    app.put_chars_attr(NOTE_MARK_ROW, NOTE_MARK_COLUMN, has_notes(app.case_detail) ? '+' : ' ',
                       ATTR_HINT);
}

// The whole balance goes under one heading, chosen by the age of the case; it is not divided by
// the dates of the transactions.
void show_aging(record_program& app) {
    static constexpr int BUCKET_COLUMNS[] = {11, 28, 45, 60};
    const account_age age = age_of_account(app.current_case.case_date, app.today());
    // Printing the full line first wipes an amount left under a heading by an earlier call.
    app.print_at(KEY_LINE_ROW, 1, AGING_LINE, ATTR_CAPTION);
    // The age serves as an index, so the columns must stand in the order of the values of
    // account_age.
    app.print_at(KEY_LINE_ROW, BUCKET_COLUMNS[static_cast<int>(age)],
                 amount_cell(app.current_case.sums.balance, 8), ATTR_CAPTION);
}

// The list of an account's transactions with their running balances.
class ar_list {
public:
    ar_list(record_program& app, ar_account& account, const std::function<void()>& store_sums)
        : app_(app), account_(account), store_sums_(store_sums), window_(LIST_SHAPE) {}

    // When the page opens, with the fields of its header.
    void open(field_slots& header);
    key_code ar_screen(std::string_view help_line);
    void ar_notes_window();

private:
    int count() const { return account_.count(); }
    int current() const { return window_.current(); }
    bool has_company() const { return has_bookkeeping(app_.info.location); }

    void ar_format_line(int index);
    void draw_lines();
    void draw_hints(std::string_view help_line);
    void highlight(bool on);
    void show_at(int index);
    void page(bool (ledger_window::*step)());

    // These return whether the list may go on. False follows a failed file operation and makes
    // ar_screen() leave the list; a user who declines, or an account that is full, gives true.
    bool add();
    bool change();
    bool remove();
    bool post_interest();
    bool change_balance_forward();
    // Each change of a transaction and the case's sums that follow it are one unit of work,
    // kept before the page shows the change. False after a message.
    bool kept(unit_of_work& unit, int index);

    // Files a new transaction at the end of the list. False after a message.
    bool append(ar_transaction transaction);
    void apply(const ar_change& change);
    std::optional<ar_transaction> enter(ar_transaction transaction, std::string_view caption,
                                        char& tax_flag, bool& failed);
    interest_result ar_interest(packed_date to_date);
    ar_transaction interest_entry(packed_date to_date);
    int repeat_previous(const field_visit& visit, const ar_transaction& transaction);
    // Writes a changed transaction over its stored form. False after a message.
    bool store_change(const ar_transaction& transaction);

    record_program& app_;
    ar_account& account_;
    // Held by reference, like the account: both must outlive the list, as the arguments of
    // run_ar_page() do.
    const std::function<void()>& store_sums_;
    ledger_window window_;
    // Null until open() has run, which apply() allows for.
    field_slots* header_ = nullptr;
};

void ar_list::open(field_slots& header) {
    // Set before apply(), which shows the status through it.
    header_ = &header;
    // An account of up to 14 transactions starts from place 0. One of 30 starts from place 22, the
    // eighth from the end.
    window_.reset(count(), count() <= LIST_SHAPE.lines ? 0 : count() - SHOWN_WHEN_LONG);
    draw_lines();
    show_note_mark(app_);
    // An empty change brings the flags and the status up to date without storing the sums.
    apply({});
    show_aging(app_);
}

void ar_list::ar_format_line(int index) {
    const int row = window_.row_of(index);
    app_.put_chars_attr(row, 1, ' ', ATTR_TEXT, 78);
    app_.draw_column_rules(row);
    // A line past the last transaction has been blanked and ruled by now, which also wipes what a
    // deleted transaction left there.
    if (index >= count()) {
        return;
    }
    const ar_transaction& transaction = account_.lines[index].record;
    // The balance is added up from the start of the account, so a changed amount alters this line
    // and those below it.
    draw_ledger_line(app_, row, transaction.date, transaction.explanation.view(),
                     transaction.code.value(), static_cast<double>(transaction.amount),
                     account_.balance_after(index));
    if (has_company()) {
        // Column 10 is the gap between the rule in column 9 and the explanation. Without
        // bookkeeping, posting means nothing here and the gap stays blank.
        app_.print_at(row, 10, transaction.is_unposted() ? "#" : " ", ATTR_HINT);
    }
}

void ar_list::draw_lines() {
    for (int index = window_.top(); index < window_.top() + window_.lines(); ++index) {
        ar_format_line(index);
    }
}

void ar_list::draw_hints(std::string_view help_line) {
    app_.print_row(MESSAGE_ROW, help_line, ATTR_HINT);
    draw_ledger_keys(app_);
}

void ar_list::highlight(bool on) {
    // Nothing is lit on the free line, or when the selected line is outside the window.
    if (window_.on_line(current()) && window_.shows(current())) {
        app_.highlight(window_.row_of(current()), 1, 78, on);
    }
}

// Selects a place, scrolling the window as little as will show it.
void ar_list::show_at(int index) {
    // The old line is unlit before the selection moves, because afterwards its row can no longer
    // be found from current().
    highlight(false);
    if (window_.select(index)) {
        draw_lines();
    }
    highlight(true);
}

// Takes the step as a pointer to a member, so that paging up and down share the order of
// unlighting, moving, redrawing and lighting.
void ar_list::page(bool (ledger_window::*step)()) {
    highlight(false);
    if ((window_.*step)()) {
        draw_lines();
    }
    highlight(true);
}

// Handles keys until one concerns the whole page, and returns that key to the screen that runs the
// list as a field. KEY_UP is returned both from the first line and after a failure, and takes the
// user back towards the header.
key_code ar_list::ar_screen(std::string_view help_line) {
    app_.set_help(NO_TOPIC, HELP_ACCOUNTS);
    draw_hints(help_line);
    for (;;) {
        highlight(true);
        app_.park_cursor();
        const key_code key = app_.get_key();
        bool went_on = true;
        // Both are taken before the key is handled, so a case tests where the selection stood when
        // the key was pressed.
        const bool on_first = window_.on_first();
        const bool on_last = window_.on_last();
        switch (key) {
            case KEY_UP:
                if (on_first) {
                    highlight(false);
                    return KEY_UP;
                }
                show_at(current() - 1);
                break;
            case KEY_DOWN:
                if (!on_last) {
                    show_at(current() + 1);
                }
                break;
            case KEY_PGUP:
                if (!on_first) {
                    page(&ledger_window::page_up);
                }
                break;
            case KEY_PGDN:
                if (!on_last) {
                    page(&ledger_window::page_down);
                }
                break;
            case KEY_CTRL_HOME:
                if (!on_first) {
                    show_at(0);
                }
                break;
            case KEY_CTRL_END:
                if (!on_last) {
                    // This is the last transaction, not the free line after it.
                    show_at(count() - 1);
                }
                break;
            case KEY_INS: went_on = add(); break;
            case KEY_ENTER:
            // On the free line there is nothing to change, so the key is ignored and the list goes
            // on.
            case KEY_F2: went_on = !window_.on_line(current()) || change(); break;
            case KEY_DEL: went_on = !window_.on_line(current()) || remove(); break;
            case KEY_F11:
            case KEY_ALT_F1: went_on = post_interest(); break;
            case KEY_F9: ar_notes_window(); break;
            case KEY_F1:
            case KEY_F3:
            case KEY_F6:
            case KEY_F7:
            case KEY_TAB:
            // These keys belong to the page: the list only takes its highlight away and passes
            // them on.
            case KEY_SHIFT_TAB: highlight(false); return key;
            default: break;
        }
        if (!went_on) {
            highlight(false);
            return KEY_UP;
        }
        // The handlers use the same rows for questions and messages, so the hints are put back
        // after each key.
        draw_hints(help_line);
    }
}

bool ar_list::kept(unit_of_work& unit, int index) {
    // A method that returns before this call leaves its unit uncommitted.
    const btrv_status status = unit.commit();
    // After the message the page is left, and the account is read again when it next opens.
    if (status != BTRV_OK) {
        app_.show_message(format("Error updating A/R record %d - %d", index, status));
    }
    return status == BTRV_OK;
}

// The list must already hold the change, because both flags are read from it. The callers
// therefore add, replace or erase the line first and call this afterwards.
void ar_list::apply(const ar_change& change) {
    // The letter B stands for a bad-debt line that is still on the account, not one ever met,
    // and the account waits for posting while a line that is still on it does.
    account_.written_off = account_.has_bad_debt();
    app_.current_case.unposted_flag = account_.has_unposted() ? 1 : 0;
    const std::vector<int> unknown =
        apply_ar_change(app_.current_case, account_.written_off, app_.info.location, change);
    for (const int code : unknown) {
        app_.show_message(format("Unknown A/R transaction code: %04d", code));
    }
    // Only a real change has sums to store; open() passes an empty one.
    if (change.added || change.removed) {
        store_sums_();
    }
    if (header_ != nullptr) {
        header_->show(app_.current_case.status);
    }
}

// Calculates interest without filing it. A refusal is explained on the screen and the result still
// returned, so the callers look at the amount alone: zero means that there is nothing to charge.
interest_result ar_list::ar_interest(packed_date to_date) {
    app_.clear_row(PROMPT_ROW);
    app_.clear_row(LAST_ROW);
    app_.print_row(PROMPT_ROW, "Calculating interest...");
    const interest_result interest =
        account_interest(app_.current_case, app_.info.location, account_.transactions(), to_date);
    // The message stays up for the given time, because the rows are cleared as soon as the switch
    // is done.
    const auto refuse = [&](std::string_view message, double seconds) {
        app_.print_row(LAST_ROW, message);
        app_.beep();
        app_.wait_seconds(seconds);
    };
    switch (interest.refusal) {
        case interest_refusal::none: break;
        case interest_refusal::no_rate: refuse("Can't calculate interest: No APR value.", 1); break;
        case interest_refusal::grace_period:
            // This refusal needs both rows: the reason here, and the date from which to try again
            // below it.
            app_.print_row(PROMPT_ROW, "Can't calculate interest: Grace period not expired.");
            refuse(format("Try again after %s.", date_to_text(app_.current_case.due_date).c_str()),
                   2);
            break;
        case interest_refusal::no_time_elapsed:
            refuse("Can't calculate interest: No time elapsed since last interest posting.", 2);
            break;
        case interest_refusal::nothing_owed:
            refuse("No interest: Balance - Payments less than or equal to 0.00.", 2);
            break;
    }
    app_.clear_row(PROMPT_ROW);
    app_.clear_row(LAST_ROW);
    return interest;
}

bool ar_list::append(ar_transaction transaction) {
    const int index = count();
    // Filed under the key the account was loaded by, so a name changed in the header does not part
    // the new transaction from the others.
    transaction.owner = account_.owner;
    // An id of 0 marks a transaction that has not been filed; enter() tells a new one by the same
    // sign.
    transaction.id = 0;
    unit_of_work unit(app_.files, ACCOUNT_FILES);
    if (account_.file.btrv_insert(transaction, AR_BY_ID) != BTRV_OK) {
        app_.show_message(
            format("Error retrieving A/R record %d - %d", index, account_.file.status()));
        // Goes back from the free line to the last transaction.
        show_at(index - 1);
        return false;
    }
    ar_transaction stored;
    // The record is read back for its position alone, which a later change or deletion needs to
    // find it.
    const bool found =
        account_.file.btrv_get(GET_EQUAL, AR_BY_ID, transaction.id, stored) == BTRV_OK;
    const record_position position = found ? account_.file.btrv_get_position() : NO_POSITION;
    // The line is added even if its position was not found, so that the sums include a record that
    // has been filed. The missing position is reported below, and the list is then left.
    account_.lines.push_back({position, transaction});
    // The window must know the new count before show_at() can select the new line.
    window_.set_count(count());
    apply({.added = transaction});
    if (!kept(unit, index)) {
        return false;
    }
    show_at(index);
    // show_at() redraws only when the window scrolls, so the new line is drawn here in any case.
    // The key loop lights it again.
    ar_format_line(index);
    show_aging(app_);
    if (position == NO_POSITION) {
        app_.show_message(
            format("Error retrieving A/R record %d - %d", index, account_.file.status()));
        return false;
    }
    return true;
}

// The texts and rules of the entry window, and the fields that the transaction does not use.
void draw_entry_window(record_program& app, field_slots& slots, const ar_transaction& transaction) {
    app.print_at(11, 19, "----- Explanation -----", ATTR_TEXT);
    app.print_at(11, 56, "Code    Amount", ATTR_TEXT);
    app.print_at(14, 8, "  Q    Stk#     Cost     Exemption   P? ", ATTR_CAPTION);
    app.put_chars_attr(13, 8, '\xC4', ATTR_FRAME, 65);
    for (const int column : {54, 61}) {
        app.put_chars_attr(13, column, '\xC1', ATTR_FRAME);
        app.put_chars_attr(12, column, '\xB3', ATTR_FRAME);
    }
    for (const int column : {13, 20, 31, 43, 48}) {
        app.put_chars_attr(15, column, '\xB3', ATTR_FRAME);
        app.put_chars_attr(16, column, '\xCF', ATTR_FRAME);
    }
    const bool merchandise = is_merchandise(transaction);
    // Set when the window opens, for the code that the transaction came with; check_code() sets
    // the same fields again once a code has been entered.
    for (const int field : {AR_QUANTITY, AR_STOCK_NUMBER, AR_COST}) {
        slots[field].set_key_field(!merchandise);
    }
    // The posted flag matters only to a location with bookkeeping.
    slots[AR_POSTED].set_key_field(!has_bookkeeping(app.info.location));
}

// Fills a field from what is already on the account: the explanation of the line above, or the
// balance owed as the amount. Other fields are left alone. The result is 1 only when a balance has
// been filled in.
int ar_list::repeat_previous(const field_visit& visit, const ar_transaction& transaction) {
    // The explanation may go on being typed; the balance is the whole amount, or nothing.
    if (visit.field.edits(transaction.explanation)) {
        const int previous = std::min(current(), count()) - 1;
        if (previous >= 0) {
            static_cast<void>(visit.field.fill(account_.lines[previous].record.explanation.view()));
        }
        return 0;
    }
    if (visit.field.edits(transaction.amount)) {
        // Rounded before the test, so a remainder such as 0.004 counts as nothing owed.
        const double balance = round_cents(app_.current_case.sums.balance);
        if (balance <= 0) {
            return 0;
        }
        static_cast<void>(visit.field.fill(amount_cell(balance, 9)));
        return 1;
    }
    return 0;
}

// Reads the record by its position first, because btrv_update() writes over the record that was
// read last. What was read is not used.
bool ar_list::store_change(const ar_transaction& transaction) {
    ar_transaction stored;
    if (account_.file.btrv_get_direct(account_.lines[current()].position, stored) != BTRV_OK ||
        account_.file.btrv_update(transaction) != BTRV_OK) {
        app_.show_message(
            format("Error updating A/R record %d - %d", current(), account_.file.status()));
        return false;
    }
    return true;
}

ar_transaction ar_list::interest_entry(packed_date to_date) {
    const interest_result interest = ar_interest(to_date);
    // Starts from a fresh transaction, so what had been typed is replaced apart from the date. If
    // interest is refused, the entry comes back with no amount or code from the calculation.
    ar_transaction transaction = new_transaction(app_.current_case, to_date);
    if (interest.amount != 0) {
        transaction.amount = static_cast<float>(interest.amount);
        transaction.code = static_cast<std::int16_t>(interest.code);
        transaction.explanation = interest.explanation;
    }
    return transaction;
}

// Lets the user edit a copy of the transaction and returns it when saved, or nothing when given
// up. A changed transaction is stored here, while a new one is left for add() to file. If storing
// fails, the window stays open for another try; `failed` remains set if the user then gives up,
// and tells change() to leave the list.
std::optional<ar_transaction> ar_list::enter(ar_transaction transaction, std::string_view caption,
                                             char& tax_flag, bool& failed) {
    const covered_screen covered(app_, ENTRY_WINDOW);
    app_.draw_frame_caption(ENTRY_WINDOW.top, ENTRY_WINDOW.left, caption);
    // The fields refer to `transaction` and `tax_flag` themselves, so both must live as long as
    // the screen.
    const loaded_screen screen(app_, SCREEN_AR_TRANSACTION,
                               ar_transaction_fields(app_, transaction, tax_flag));
    const screen_options options{
        .on_start = [&](field_slots& slots) { draw_entry_window(app_, slots, transaction); },
        .repeat_field =
            [&](const field_visit& visit) { return repeat_previous(visit, transaction); },
    };
    const bool is_new = transaction.id == 0;
    for (;;) {
        const key_code key = screen.run(options);
        if (key == KEY_F1 || key == KEY_CTRL_F1) {
            // Such an entry is sent back to the fields, so neither add() nor change() receives a
            // transaction without a code or a date.
            if (transaction.code == 0 || transaction.date == packed_date{}) {
                app_.show_message(is_new ? "Can't insert transaction without A/R CODE or DATE"
                                         : "Can't update transaction without A/R CODE or DATE");
                continue;
            }
            // The test of is_new comes first, so a new transaction never reaches store_change(),
            // which needs the position of a filed one.
            failed = !is_new && !store_change(transaction);
            if (!failed) {
                return transaction;
            }
        } else if (key == KEY_F3) {
            const answer given = app_.ask_yes_no(
                MESSAGE_ROW,
                "Are you sure you want to leave this transaction without saving? (Y/N) ",
                asking::default_no);
            app_.clear_row(MESSAGE_ROW);
            // Any answer but yes goes back to the fields with the entry as it was.
            if (given == answer::yes) {
                return std::nullopt;
            }
        } else if (key == KEY_F11 || key == KEY_ALT_F1) {
            if (transaction.date == packed_date{}) {
                app_.show_message("You must enter a date to which to calculate interest.");
            } else {
                // Assigned in place, because the fields on the screen are bound to this object.
                transaction = interest_entry(transaction.date);
            }
        }
    }
}

// Files the entry first and its tax lines after it, each through append() as a unit of work of its
// own. If a tax line fails, the lines before it remain filed.
bool ar_list::add() {
    // With 196 transactions, the entry and two tax lines make 199, the most allowed. With 197 they
    // could make 200.
    if (count() >= ROOM_TO_ADD) {
        app_.refuse(PROMPT_ROW, "Sorry, can't add any more transactions...", 1.0);
        return true;
    }
    // A copy of the window, so that giving up restores both the selection and the scrolling.
    const ledger_window kept = window_;
    // Selects the free line, which also makes repeat_previous() take the last transaction as the
    // one above.
    show_at(count());
    const case_record& account = app_.current_case;
    const packed_date today = app_.today();
    const packed_date reference =
        reference_date_as_set(account, app_.case_detail, app_.info.location);
    char tax_flag = 'N';
    bool failed = false;
    // The date offered is the reference date if that lies after today, and otherwise today.
    const std::optional<ar_transaction> entered =
        enter(new_transaction(account, days_between(today, reference) > 0 ? reference : today),
              "Add an A/R transaction", tax_flag, failed);
    if (!entered) {
        window_ = kept;
        draw_lines();
        return true;
    }
    if (!append(*entered)) {
        return false;
    }
    ar_transaction taxed = *entered;
    // The tax lines are made from this copy. Merchandise details stay on the entry alone, so the
    // goods are not counted again.
    taxed.stock_number = {};
    taxed.cost = 0;
    taxed.exemption = 0;
    taxed.quantity = 0;
    if (tax_flag != 'Y') {
        return true;
    }
    const location_record& location = app_.info.location;
    const sales_tax tax = tax_on(taxed.amount, location);
    // A tax of zero gets no line, and the local tax is still tried.
    if (tax.state != 0 &&
        !append(tax_line(taxed, CODE_STATE_TAX, location.state_tax_rate, tax.state))) {
        return false;
    }
    return tax.local == 0 ||
           append(tax_line(taxed, CODE_LOCAL_TAX, location.local_tax_rate, tax.local));
}

// The first line carries the opening of the account, so its amount is not open to change. A
// location with bookkeeping may turn its posted flag over; others are told to delete the account
// and start again.
bool ar_list::change_balance_forward() {
    app_.beep();
    if (!has_company()) {
        app_.print_row(PROMPT_ROW,
                       "Can't change Balance Forward Transaction.  Delete all A/R transactions by");
        app_.print_row(LAST_ROW, BALANCE_FORWARD_HINT);
        static_cast<void>(app_.get_key());
        return true;
    }
    app_.print_row(PROMPT_ROW, "Can't change Balance Forward Transaction.");
    app_.print_row(LAST_ROW, "  Do you want to change the POSTED flag: (Y/N) N\b");
    if (app_.ask_yes_no(asking::default_no) != answer::yes) {
        app_.print_at(LAST_ROW, 52, "Not changed!", ATTR_BRIGHT);
        app_.wait_seconds(1.0);
        return true;
    }
    // Index 0 is always there: the page opens only on an account with transactions, and remove()
    // refuses the first.
    positioned<ar_transaction>& forward = account_.lines[0];
    // Begun once the question has been answered, so the unit does not wait for the user.
    unit_of_work unit(app_.files, ACCOUNT_FILES);
    ar_transaction stored;
    if (account_.file.btrv_get_direct(forward.position, stored) != BTRV_OK) {
        app_.show_message(format("Error updating A/R record %d - %d", 0, account_.file.status()));
        return false;
    }
    // Turned over on the record as read from the file, not on the copy in the list. Any value
    // other than POSTED becomes POSTED.
    stored.posted = stored.posted == POSTED ? UNPOSTED : POSTED;
    if (account_.file.btrv_update(stored) != BTRV_OK) {
        app_.show_message(format("Error updating A/R record %d - %d", 0, account_.file.status()));
        return false;
    }
    // The list takes the new form only after the file has accepted it.
    forward.record = stored;
    if (stored.is_unposted()) {
        app_.current_case.unposted_flag = 1;
        store_sums_();
    }
    if (!kept(unit, 0)) {
        return false;
    }
    ar_format_line(0);
    return true;
}

bool ar_list::change() {
    app_.clear_row(PROMPT_ROW);
    app_.clear_row(LAST_ROW);
    if (window_.on_first()) {
        return change_balance_forward();
    }
    // The reference holds through the entry, because enter() neither adds lines to the list nor
    // removes them.
    positioned<ar_transaction>& chosen = account_.lines[current()];
    // The entry files the change as it ends; nothing is locked while it waits for keys.
    unit_of_work unit(app_.files, ACCOUNT_FILES);
    // The earlier form comes from the file, so what apply() takes out of the sums is what was
    // stored.
    ar_transaction before;
    if (account_.file.btrv_get_direct(chosen.position, before) != BTRV_OK) {
        app_.show_message(
            format("Error retrieving A/R record %d - %d", current(), account_.file.status()));
        return false;
    }
    char tax_flag = 'N';
    bool failed = false;
    const std::optional<ar_transaction> changed =
        enter(before, "Modify an A/R transaction", tax_flag, failed);
    if (failed) {
        return false;
    }
    // A transaction saved without any difference leaves the sums as they are, and there is nothing
    // to commit.
    if (!changed || std::ranges::equal(bytes_of(*changed), bytes_of(before))) {
        return true;
    }
    chosen.record = *changed;
    // The old form is taken out and the new one put in. An amount changed from 100 to 80 takes out
    // 100 and adds 80, and a changed code moves the amount to where the new code belongs.
    apply({.added = *changed, .removed = before});
    if (!kept(unit, current())) {
        return false;
    }
    // The balances below the changed line differ too, so the whole window is drawn again.
    draw_lines();
    show_aging(app_);
    return true;
}

bool ar_list::remove() {
    app_.clear_row(PROMPT_ROW);
    app_.clear_row(LAST_ROW);
    if (window_.on_first()) {
        app_.beep();
        app_.print_row(
            PROMPT_ROW,
            "Can't delete the Balance Forward Transaction.  Delete all A/R transactions by");
        app_.print_row(LAST_ROW, BALANCE_FORWARD_HINT);
        static_cast<void>(app_.get_key());
        return true;
    }
    const int row = window_.row_of(current());
    // Marks the line in the left edge of the frame while the question stands; the frame is put
    // back whatever the answer.
    app_.put_chars_attr(row, 0, LINE_MARK, ATTR_BRIGHT);
    const answer given = app_.ask_yes_no(
        PROMPT_ROW, "Are you sure you want to delete this transaction? (Y/N) ", asking::default_no);
    app_.put_chars_attr(row, 0, '\xBA', ATTR_FRAME);
    if (given == answer::yes) {
        unit_of_work unit(app_.files, ACCOUNT_FILES);
        ar_transaction deleted;
        // The read makes the record current for btrv_delete(), and keeps its contents for taking
        // them out of the sums.
        if (account_.file.btrv_get_direct(account_.lines[current()].position, deleted) != BTRV_OK ||
            account_.file.btrv_delete() != BTRV_OK) {
            app_.show_message(
                format("Error retrieving A/R record %d - %d", current(), account_.file.status()));
            return false;
        }
        // Kept for the message, because set_count() may move the selection.
        const int index = current();
        // Unlit while the line still exists, since highlight() works from the selection.
        highlight(false);
        account_.lines.erase(account_.lines.begin() + index);
        window_.set_count(count());
        apply({.removed = deleted});
        if (!kept(unit, index)) {
            return false;
        }
        // The lines below have moved up, and their balances no longer include the deleted amount.
        draw_lines();
        app_.print_row(LAST_ROW, "DELETED!");
        show_aging(app_);
    } else {
        app_.print_row(LAST_ROW, "NOT DELETED!");
    }
    app_.wait_seconds(1.0);
    app_.clear_row(PROMPT_ROW);
    app_.clear_row(LAST_ROW);
    return true;
}

// Charges interest up to today and files it at once, without an entry window.
bool ar_list::post_interest() {
    // Interest brings no tax lines, so the full limit applies: with 198 transactions one more
    // still fits.
    if (count() >= MAX_AR_TRANSACTIONS) {
        app_.refuse(PROMPT_ROW, "Sorry, can't add any more transactions...", 1.0);
        return true;
    }
    const packed_date today = app_.today();
    const interest_result interest = ar_interest(today);
    // ar_interest() has already told the user why there is nothing to charge.
    if (interest.amount == 0) {
        return true;
    }
    ar_transaction transaction = new_transaction(app_.current_case, today);
    transaction.payor_number = {};
    transaction.amount = static_cast<float>(interest.amount);
    transaction.code = static_cast<std::int16_t>(interest.code);
    transaction.explanation = interest.explanation;
    return append(transaction);
}

void ar_list::ar_notes_window() {
    // The qualifier reaches the function of the namespace, which the member of the same name hides
    // here.
    reclib::ar_notes_window(app_);
    show_note_mark(app_);
}

field_result check_code(record_program& app, const ar_transaction& transaction,
                        const field_visit& visit) {
    // Moving up is always allowed, so that a missing code does not trap the user in this field.
    if (visit.way == direction::up) {
        return field_result::accept;
    }
    if (transaction.code == 0) {
        app.refuse(PROMPT_ROW, "You must enter a GL number to proceed.", 1.0);
        return field_result::stay;
    }
    const bool merchandise = is_merchandise(transaction);
    for (const int field : {AR_QUANTITY, AR_STOCK_NUMBER, AR_COST}) {
        // The code decides whether the merchandise fields are in use, so they are set again each
        // time it is accepted.
        visit.slots[field].set_key_field(!merchandise);
    }
    return field_result::accept;
}

// Holds the user in a field of a merchandise line that is still empty. It does so only at a
// location with bookkeeping, and not when the user moves up.
field_result check_merchandise(record_program& app, const ar_transaction& transaction,
                               bool is_missing, std::string_view message,
                               const field_visit& visit) {
    if (visit.way != direction::up && has_bookkeeping(app.info.location) &&
        is_merchandise(transaction) && is_missing) {
        app.refuse(PROMPT_ROW, message, 1.0);
        return field_result::stay;
    }
    return field_result::accept;
}

field_result fill_exemption(record_program& app, ar_transaction& transaction,
                            const field_visit& visit) {
    const location_record& location = app.info.location;
    if (location.tax_exemption != 0) {
        // What lies above the cap is exempt. With a cap of 500, an amount of 1200 gives an
        // exemption of 700, and an amount of 300 gives 0. Passing through the amount again
        // replaces an exemption typed by hand.
        const double above_cap =
            static_cast<double>(transaction.amount) - static_cast<double>(location.tax_cap);
        transaction.exemption = static_cast<float>(std::max(above_cap, 0.0));
        visit.slots.show(transaction.exemption);
    }
    return field_result::accept;
}

}  // namespace

void draw_ar_frame(display& ui) {
    ui.draw_frame("Accounts Receivable", "07.00");
    ui.print_at(5, 3, "Date", ATTR_TEXT);
    ui.print_at(5, 11, "Explanation", ATTR_TEXT);
    ui.print_at(5, 56, "Code  Amount   Balance", ATTR_TEXT);
    for (const int row : {4, 6}) {
        ui.put_chars_attr(row, 0, '\xC7', ATTR_FRAME);
        ui.put_chars_attr(row, 1, '\xC4', ATTR_FRAME, 78);
        ui.put_chars_attr(row, 79, '\xB6', ATTR_FRAME);
    }
    // The upright rules come after the horizontal lines, because their joints replace characters
    // in rows 4 and 6 and need a different shape in each.
    for (int row = 4; row <= KEY_LINE_ROW; ++row) {
        const char rule = row == 4              ? '\xC2'
                          : row == 6            ? '\xC5'
                          : row == KEY_LINE_ROW ? '\xCF'
                                                : '\xB3';
        for (const int column : {9, 55, 60, 70}) {
            ui.put_chars_attr(row, column, rule, ATTR_FRAME);
        }
    }
    ui.print_at(2, 78, "%", ATTR_TEXT);
    ui.print_at(4, 76, "[ ]", ATTR_FRAME);
}

// The widths fit between the rules of draw_ar_frame(). The explanation takes columns 11 to 54, the
// code 56 to 59, the amount 61 to 69 and the balance 71 to 78, so a wider cell would run over a
// rule or the frame.
void draw_ledger_line(record_program& app, int row, packed_date date, std::string_view explanation,
                      int code, double amount, double balance) {
    app.print_at(row, 1, date_to_text(date), ATTR_TEXT);
    app.print_at(row, 11, fit(explanation, 44), ATTR_TEXT);
    app.print_at(row, 56, format("%04d", code), ATTR_TEXT);
    app.print_at(row, 61, amount_cell(amount, 9), ATTR_TEXT);
    app.print_at(row, 71, amount_cell(balance, 8), ATTR_TEXT);
}

void draw_ledger_keys(record_program& app) {
    app.print_row(PROMPT_ROW, INSERT_HINT, ATTR_HINT);
    app.print_row(LAST_ROW, INTEREST_HINT, ATTR_HINT);
}

void ar_notes_window(record_program& app) {
    const covered_screen covered(app, NOTES_WINDOW);
    const loaded_screen screen(app, SCREEN_AR_NOTES, ar_notes_fields(app));
    // The notes are edited in the case detail itself, so the key that ends the window makes no
    // difference.
    static_cast<void>(screen.run());
}

key_code run_ar_page(record_program& app, ar_account& account,
                     const std::function<void()>& store_sums) {
    // Declared before the screen, whose field table holds a reference to it.
    ar_list list(app, account, store_sums);
    const loaded_screen screen(app, SCREEN_AR_PAGE,
                               ar_page_fields(app, [&list](std::string_view help_line) {
                                   return list.ar_screen(help_line);
                               }));
    bool opened = false;
    const screen_options options{
        .on_start =
            [&](field_slots& header) {
                // The screen may start more than once in a visit. Only the first start opens the
                // list, so the user's place in it is not lost.
                if (!std::exchange(opened, true)) {
                    list.open(header);
                }
            },
        .ar_notes_window = [&list] { list.ar_notes_window(); },
    };
    return screen.run(options);
}

field_table ar_page_fields(record_program& app, sub_screen list) {
    // The fields edit the case in hand itself, which is why visit_ar_page() takes a snapshot of
    // the header before the page runs.
    case_record& account = app.current_case;
    bill_to_block& bill_to = app.case_detail.bill_to;
    // clang-format off
    return {
        {1, 1, account.key.name, no_check, TOPIC_TEXT},
        {2, 1, account.death_date, no_check, TOPIC_DATE},
        {3, 1, account.key.funeral_number, no_check, TOPIC_TEXT},
        {3, 22, account.status, no_check, TOPIC_STATUS},
        {1, 33, bill_to.name, no_check, TOPIC_TEXT},
        {2, 33, bill_to.address.line_1, no_check, TOPIC_TEXT},
        {3, 33, bill_to.address.city_line, no_check, TOPIC_TEXT},
        {1, 65, {account.statements_printed, 2}, no_check, TOPIC_NUMBER},
        {1, 73, {account.reminder_level, 2}, no_check, TOPIC_NUMBER},
        {2, 65, {account.sums.apr, 7}, no_check, TOPIC_NUMBER},
        {3, 65, account.due_date, no_check, TOPIC_DATE},
        {7, 1, std::move(list), no_check, NO_TOPIC},
    };
    // clang-format on
}

field_table ar_notes_fields(record_program& app) {
    std::array<text<75>, 4>& notes = app.case_detail.account_notes;
    return {
        {12, 3, notes[0], no_check, TOPIC_TEXT},
        {13, 3, notes[1], no_check, TOPIC_TEXT},
        {14, 3, notes[2], no_check, TOPIC_TEXT},
        {15, 3, notes[3], no_check, TOPIC_TEXT},
    };
}

field_table ar_transaction_fields(record_program& app, ar_transaction& transaction,
                                  char& tax_flag) {
    // Makes a check that looks at the transaction when the field is left, not when the table is
    // built. It holds references, so the application and the transaction must outlive the table.
    const auto merchandise_check = [&app, &transaction](bool (*is_missing)(const ar_transaction&),
                                                        std::string_view message) {
        return [&app, &transaction, is_missing, message](const field_visit& visit) {
            return check_merchandise(app, transaction, is_missing(transaction), message, visit);
        };
    };
    const auto no_stock = [](const ar_transaction& line) { return is_blank(line.stock_number); };
    const auto no_quantity = [](const ar_transaction& line) { return line.quantity == 0; };
    // The order matters: AR_QUANTITY to AR_POSTED are places in this table counted from 0, with
    // the quantity at 4 and the posted flag at 8. An entry put in before them would make
    // draw_entry_window() and check_code() act on the wrong fields.
    field_table fields = {
        {10, 9, transaction.date, no_check, TOPIC_DATE},
        {12, 9, transaction.explanation, no_check, TOPIC_TEXT},
        {12,
         56,
         {transaction.code, 4},
         [&app, &transaction](const field_visit& visit) {
             return check_code(app, transaction, visit);
         },
         TOPIC_AR_CODE},
        {12,
         63,
         {transaction.amount, 9},
         [&app, &transaction](const field_visit& visit) {
             return fill_exemption(app, transaction, visit);
         },
         TOPIC_NUMBER},
        {15,
         9,
         {transaction.quantity, 3},
         merchandise_check(no_quantity, "You must enter a QUANTITY to proceed."),
         TOPIC_NUMBER},
        {15, 15, transaction.stock_number,
         merchandise_check(no_stock, "You must enter a STOCK number to proceed."), TOPIC_TEXT},
        {15, 22, {transaction.cost, 8}, no_check, TOPIC_NUMBER},
        {15, 33, {transaction.exemption, 9}, no_check, TOPIC_NUMBER},
        {15, 45, {transaction.posted, 2}, no_check, TOPIC_POSTED},
        {15, 50, tax_flag, no_check, TOPIC_YES_NO},
    };
    return fields;
}

ar_visit visit_ar_page(record_program& app, const std::function<void()>& store_sums) {
    return visit_ar_page(app, app.current_case.key, store_sums);
}

// Loads the account in one unit of work, runs the page, whose changes are units of their own, and
// then acts on how it ended. F3 brings back the header, but transactions already filed stay. A
// status of STATUS_DELETE_ACCOUNT leads to the deletion of the account, and anything else keeps
// it.
ar_visit visit_ar_page(record_program& app, const case_key& owner,
                       const std::function<void()>& store_sums) {
    ar_header header = ar_snapshot_header(app);
    // Compared after loading, to find out whether opening the account changed the sums.
    const case_sums sums_before = app.current_case.sums;
    ar_account account(app, owner);
    {
        // The braces end this unit before the page runs, so it is not still open when the page
        // starts its own.
        unit_of_work opening(app.files, ACCOUNT_FILES);
        // Both 0, after a message, and -1, when the user declined, mean that there is no page to
        // show.
        if (account.ar_load_transactions(true) <= 0) {
            return ar_visit::not_opened;
        }
        // A balance forward made on opening is filed with its sums, however the page ends.
        if (!same_bytes(sums_before, app.current_case.sums)) {
            store_sums();
        }
        if (const btrv_status status = opening.commit(); status != BTRV_OK) {
            app.show_message(format("Error writing record in AR - code %d", status));
            return ar_visit::not_opened;
        }
    }
    // Opening the account set its due date, which stays whatever the user does next.
    header.due_date = app.current_case.due_date;
    header.reminder_level = app.current_case.reminder_level;
    draw_ar_frame(app);
    const screen_id kept_screen = std::exchange(app.current_screen, SCREEN_AR_PAGE);
    // Taken after loading and before the user can type, so a deletion that is declined returns to
    // the status the page opened with.
    const char status_before = app.current_case.status;
    const key_code key = run_ar_page(app, account, store_sums);
    app.current_screen = kept_screen;
    if (key == KEY_F3) {
        header.put_back(app);
        return ar_visit::abandoned;
    }
    if (app.current_case.status == STATUS_DELETE_ACCOUNT) {
        unit_of_work deletion(app.files, ACCOUNT_FILES);
        account.ar_confirm_delete_all(status_before);
        // Stored inside the same unit as the deletions, so the case and its transactions are
        // committed together. This also stores the status put back when the user declines.
        store_sums();
        if (const btrv_status status = deletion.commit(); status != BTRV_OK) {
            app.show_message(format("Error deleting A/R record %d - %d", 0, status));
        }
        // This result says that deletion was asked for; it is the same if the user declined or
        // some transactions remain.
        return ar_visit::deleted;
    }
    return ar_visit::kept;
}

}  // namespace qv::reclib
