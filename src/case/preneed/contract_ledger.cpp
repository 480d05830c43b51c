/*
 * Keeps one contract's transactions in step on the screen, in memory and on file. pn_screen reads
 * a key, act_on passes it to an action, and the action's result says whether the list goes on. The
 * actions share the visit's transaction vector and the ledger window, whose count must be set
 * again whenever the vector grows or shrinks. Stored lines are reached by record position and read
 * just before a change, since a Btrieve update or delete works on the current record. The ids of
 * lines added in this visit are kept apart so that they can be withdrawn.
 */
#include "case/preneed/contract_ledger.h"

#include <functional>

#include "case/help_topics.h"
#include "office/accounting/interest.h"
#include "office/dates.h"
#include "office/files/catalogue.h"
#include "office/files/unit_of_work.h"
#include "office/texts.h"
#include "reclib/accounts/ar_page.h"
#include "reclib/entry/field_slots.h"
#include "reclib/entry/run_screen.h"

namespace qv::cases {

using namespace office;
using namespace reclib;

namespace {

// The lines fill rows 11 to 20. The free line is the place after the last transaction, at index
// count(), where a new one is entered.
constexpr ledger_shape LEDGER_SHAPE = {
    .first_row = 11, .lines = 10, .page_step = 10, .free_line = true};
constexpr int SHOWN_WHEN_LONG = 6;  // a long ledger opens on its last lines
constexpr box ENTRY_WINDOW = {8, 10, 72, 13};
constexpr char LINE_MARK = '\x10';

constexpr std::string_view LEAVE_QUESTION =
    "Are you sure you want to leave this transaction without saving? (Y/N) ";

// The texts and rules of the entry window.
void pn_entry_callback(display& ui) {
    ui.print_at(11, 19, "----- Explanation -----", ATTR_TEXT);
    ui.print_at(11, 56, "Code    Amount", ATTR_TEXT);
    // This rule runs from column 8 to 72, the full width of ENTRY_WINDOW. The loop must come after
    // it, because it writes the joints at columns 54 and 61 over the rule.
    ui.put_chars_attr(13, 8, '\xC4', ATTR_FRAME, 65);
    for (const int column : {54, 61}) {
        ui.put_chars_attr(12, column, '\xB3', ATTR_FRAME);
        ui.put_chars_attr(13, column, '\xC1', ATTR_FRAME);
    }
}

// The finance type of the contract's finance code, or nothing after a message.
std::optional<char> finance_type_of(case_program& app, const text<4>& finance_code) {
    // Stays empty unless the record is read, so the optional alone tells the outcome and the
    // result of with_file can be dropped.
    std::optional<char> type;
    static_cast<void>(
        app.with_file<preneed_finance_record>([&](record_file<preneed_finance_record>& finances) {
            preneed_finance_record finance;
            if (finances.btrv_get(GET_EQUAL, FINANCE_BY_CODE, finance_code, finance) != BTRV_OK) {
                // The precision keeps the print within the four characters of the code, which then
                // needs no terminator.
                app.show_message(format("Can't finance code record: %.4s - %d",
                                        finance_code.raw().data(), finances.status()));
                return;
            }
            type = finance.finance_type;
        }));
    return type;
}

}  // namespace

contract_ledger::contract_ledger(case_program& app, contract_ledger_file& file,
                                 contract_visit& visit)
    : app_(app), file_(file), visit_(visit), window_(LEDGER_SHAPE) {}

// A position means that the contract is on file. If its number is then retyped on the page, new
// lines still go under kept_number, beside the earlier ones; a contract not yet filed has just the
// number on the page.
text<9> contract_ledger::ledger_number() const {
    return visit_.position != NO_POSITION ? visit_.kept_number : visit_.contract.contract_number;
}

void contract_ledger::open() {
    // With 25 transactions the top is 25 - 6 = 19: indexes 19 to 24 are shown and four rows stay
    // free below them. With ten or fewer the top is 0.
    window_.reset(count(), count() <= LEDGER_SHAPE.lines ? 0 : count() - SHOWN_WHEN_LONG);
    draw_lines();
}

// The row is blanked and its column rules are redrawn before the test, so a place without a
// transaction becomes an empty ruled row. That is also what wipes the last row after a deletion.
void contract_ledger::pn_draw_line(int index) {
    const int row = window_.row_of(index);
    app_.put_chars_attr(row, 1, ' ', ATTR_TEXT, 78);
    app_.draw_column_rules(row);
    if (!window_.on_line(index)) {
        return;
    }
    const preneed_transaction& line = visit_.transactions[index].record;
    draw_ledger_line(app_, row, line.date, line.explanation.view(), int{line.code},
                     double{line.amount}, running_balance(visit_.transactions, index));
}

void contract_ledger::draw_lines() {
    for (int index = window_.top(); index < window_.top() + window_.lines(); ++index) {
        pn_draw_line(index);
    }
}

void contract_ledger::draw_hints(std::string_view help_line) {
    app_.print_row(MESSAGE_ROW, help_line, ATTR_HINT);
    draw_ledger_keys(app_);
}

void contract_ledger::highlight(bool on) {
    if (window_.shows(window_.current())) {
        app_.highlight(window_.row_of(window_.current()), 1, 78, on);
    }
}

// The old line loses its highlight before the step, while the window still gives its row. A step
// returns true when the rows must be drawn again, and the new highlight comes last because drawing
// a line resets its attributes.
void contract_ledger::move(const std::function<bool(ledger_window&)>& step) {
    highlight(false);
    if (step(window_)) {
        draw_lines();
    }
    highlight(true);
}

void contract_ledger::select(int index) {
    move([index](ledger_window& window) { return window.select(index); });
}

key_code contract_ledger::pn_screen(std::string_view help_line) {
    app_.set_help(NO_TOPIC, HELP_PRENEED_LIST);
    draw_hints(help_line);
    for (;;) {
        highlight(true);
        app_.park_cursor();
        const key_code key = app_.get_key();
        // A false result covers both a key that the list does not keep and an action that failed,
        // so the page can also be handed Ins or Del.
        if (!act_on(key)) {
            highlight(false);
            for (const int row : {MESSAGE_ROW, PROMPT_ROW, LAST_ROW}) {
                app_.clear_row(row);
            }
            return key;
        }
        // The actions clear the lower rows for their questions and messages, so the hints are put
        // back after each key that was handled.
        draw_hints(help_line);
    }
}

bool contract_ledger::act_on(key_code key) {
    switch (key) {
        case KEY_INS: return add();
        case KEY_ENTER:
        // On the free line there is nothing to change, so the key is swallowed and the list goes
        // on. change() relies on this test, as it indexes the vector without one of its own.
        case KEY_F2: return !window_.on_line(window_.current()) || change();
        case KEY_DEL: return remove();
        case KEY_F11:
        case KEY_ALT_F1: return post_interest();
        case KEY_F9:
            app_.clear_row(PROMPT_ROW);
            app_.clear_row(LAST_ROW);
            ar_notes_window(app_);
            return true;
        case KEY_F1:
        case KEY_F3:
        case KEY_F6:
        case KEY_F7:
        case KEY_TAB:
        case KEY_SHIFT_TAB: return false;
        default: return move_by(key);
    }
}

bool contract_ledger::move_by(key_code key) {
    // Skips the step, and with it the redrawing, when the selection is already at that end. The
    // key still counts as handled.
    const auto unless = [&](bool at_end, bool (ledger_window::*step)()) {
        if (!at_end) {
            move([step](ledger_window& window) { return (window.*step)(); });
        }
    };
    switch (key) {
        case KEY_UP:
            // Up on the first line leaves the list, while Down on the last line does nothing.
            if (window_.on_first()) {
                return false;
            }
            select(window_.current() - 1);
            break;
        case KEY_DOWN:
            if (!window_.on_last()) {
                select(window_.current() + 1);
            }
            break;
        case KEY_PGUP: unless(window_.on_first(), &ledger_window::page_up); break;
        case KEY_PGDN: unless(window_.on_last(), &ledger_window::page_down); break;
        case KEY_CTRL_HOME: unless(window_.on_first(), &ledger_window::back_a_page); break;
        case KEY_CTRL_END: unless(window_.on_last(), &ledger_window::to_last); break;
        default: break;
    }
    return true;
}

// Finds each line by its id and passes over one that is no longer on file. The deletes share one
// unit of work, and the ids are cleared at the end, so has_added() is false afterwards.
void contract_ledger::withdraw_added() {
    unit_of_work unit(app_.files, {FILE_PRENEED_TRANSACTIONS});
    for (const std::int32_t id : added_ids_) {
        preneed_transaction stored;
        if (file_.btrv_get(GET_EQUAL, PN_BY_ID, le<std::int32_t>(id), stored) == BTRV_OK) {
            static_cast<void>(file_.btrv_delete());
        }
    }
    // The terminal is gone, so a failure can be told to nobody; the lines then stay, as before.
    static_cast<void>(unit.commit());
    added_ids_.clear();
}

void contract_ledger::show_failure(int index) {
    app_.show_message(format("Error retrieving P/N record %d - %d", index, file_.status()));
}

bool contract_ledger::append(preneed_transaction transaction) {
    const int index = count();
    // An id of zero asks Btrieve to assign the next number. The insert brings that number back in
    // `transaction`, where the read below and added_ids_ need it.
    transaction.id = 0;
    if (file_.btrv_insert(transaction, PN_BY_ID) != BTRV_OK) {
        show_failure(index);
        return false;
    }
    preneed_transaction stored;
    // Reading the new record back by its id makes it the current one, so that its position can be
    // asked for. Later changes and deletions go by that position.
    const bool found = file_.btrv_get(GET_EQUAL, PN_BY_ID, transaction.id, stored) == BTRV_OK;
    const record_position position = found ? file_.btrv_get_position() : NO_POSITION;
    // It is on file, so it is listed, whatever else failed.
    visit_.transactions.push_back({position, transaction});
    added_ids_.push_back(transaction.id);
    window_.set_count(count());
    if (position == NO_POSITION) {
        show_failure(index);
        return false;
    }
    return true;
}

bool contract_ledger::store_change(const preneed_transaction& transaction) {
    const int index = window_.current();
    preneed_transaction stored;
    // The read serves to make the record current; the contents of `stored` are not used. The
    // update then replaces the whole record with the caller's.
    if (file_.btrv_get_direct(visit_.transactions[index].position, stored) != BTRV_OK ||
        file_.btrv_update(transaction) != BTRV_OK) {
        show_failure(index);
        return false;
    }
    return true;
}

// The fields are bound to `transaction`, so what is typed lands in it directly. The loop goes
// round again after a refusal, a "no" to leaving or an interest calculation. An attempt to file
// ends it even when filing fails, and `failed` carries that to the caller.
bool contract_ledger::enter(preneed_transaction& transaction, std::string_view caption, bool is_new,
                            bool& failed) {
    app_.put_chars_attr(window_.row_of(window_.current()), 0, LINE_MARK, ATTR_TEXT);
    app_.draw_window(ENTRY_WINDOW);
    app_.draw_frame_caption(ENTRY_WINDOW.top, ENTRY_WINDOW.left, caption);
    const loaded_screen screen(app_, SCREEN_PRENEED_TRANSACTION,
                               pn_transaction_fields(transaction));
    const screen_options options{.on_start = [&](field_slots&) { pn_entry_callback(app_); }};
    const preneed_transaction kept = transaction;
    for (;;) {
        const key_code key = screen.run(options);
        if (key == KEY_F1 || key == KEY_CTRL_F1) {
            // A zero code or an empty date counts as not filled in. The window stays open with the
            // rest of the entry intact.
            if (transaction.code == 0 || transaction.date == packed_date{}) {
                app_.show_message(is_new ? "Can't insert transaction without P/N CODE or DATE"
                                         : "Can't update transaction without P/N CODE or DATE");
                continue;
            }
            failed = is_new ? !append(transaction) : !store_change(transaction);
            return true;
        }
        if (key == KEY_F3) {
            app_.clear_row(MESSAGE_ROW);
            const answer given = app_.ask_yes_no(MESSAGE_ROW, LEAVE_QUESTION, asking::strict);
            app_.clear_row(MESSAGE_ROW);
            if (given == answer::yes) {
                // Puts back the values from before the window opened, so a caller that compares
                // records sees no change.
                transaction = kept;
                return false;
            }
        } else if (is_new && (key == KEY_F11 || key == KEY_ALT_F1)) {
            if (transaction.date == packed_date{}) {
                app_.show_message("You must enter a date to which to calculate interest.");
            } else {
                // Replaces the whole entry, including any code, explanation and amount already
                // typed. When there is no interest, just the contract number and the date remain.
                transaction = interest_entry(transaction.date, pn_interest(transaction.date));
            }
        }
    }
}

bool contract_ledger::add() {
    app_.clear_row(PROMPT_ROW);
    app_.clear_row(LAST_ROW);
    // Both refusals come before the selection moves, so they leave the window as it was.
    if (count() >= MAX_CONTRACT_TRANSACTIONS) {
        app_.refuse(PROMPT_ROW, "Sorry, can't add any more transactions...", 1.0);
        return true;
    }
    if (is_blank(visit_.contract.contract_number)) {
        app_.refuse(PROMPT_ROW, "Sorry, can't add transactions without a contract number...", 1.0);
        return true;
    }
    // A copy of the whole window, so that dropping the entry brings back both the scroll position
    // and the selected line.
    const ledger_window kept = window_;
    select(count());
    preneed_transaction transaction{};
    transaction.date = app_.today();
    transaction.contract_number = ledger_number();
    bool failed = false;
    bool filed = false;
    {
        const covered_screen covered(app_);
        filed = enter(transaction, "Insert a P/N Transaction", true, failed);
    }
    if (!filed) {
        highlight(false);
        window_ = kept;
        draw_lines();
        return true;
    }
    // append can fail before anything is listed, so the line is drawn only when the count has
    // grown. Going from 12 to 13 transactions draws index 12.
    if (count() > kept.count()) {
        pn_draw_line(count() - 1);
    }
    return !failed;
}

// Starts from the record on file, not from the copy in the visit, and keeps its first state to
// tell whether anything was changed.
bool contract_ledger::change() {
    const int index = window_.current();
    preneed_transaction transaction;
    if (file_.btrv_get_direct(visit_.transactions[index].position, transaction) != BTRV_OK) {
        show_failure(index);
        return false;
    }
    const preneed_transaction before = transaction;
    app_.clear_row(PROMPT_ROW);
    app_.clear_row(LAST_ROW);
    bool failed = false;
    {
        const covered_screen covered(app_);
        static_cast<void>(enter(transaction, "Modify a P/N Transaction", false, failed));
    }
    if (failed) {
        return false;
    }
    if (!same_bytes(transaction, before)) {
        visit_.transactions[index].record = transaction;
        // Redraws all shown lines, because a new amount also alters the running balances below it.
        draw_lines();
    }
    return true;
}

bool contract_ledger::remove() {
    app_.clear_row(PROMPT_ROW);
    app_.clear_row(LAST_ROW);
    const int index = window_.current();
    const int row = window_.row_of(index);
    app_.put_chars_attr(row, 0, LINE_MARK, ATTR_TEXT);
    const answer given = app_.ask_yes_no(
        PROMPT_ROW, "Are you sure you want to delete this transaction? (Y/N) ", asking::strict);
    // Puts the frame character back over the mark in column 0.
    app_.put_chars_attr(row, 0, '\xBA', ATTR_FRAME);
    if (given == answer::yes) {
        const record_position position =
            window_.on_line(index) ? visit_.transactions[index].position : NO_POSITION;
        preneed_transaction deleted;
        // The delete is reached only when the read by position succeeds, since it removes the
        // record that was just read.
        if (file_.btrv_get_direct(position, deleted) != BTRV_OK || file_.btrv_delete() != BTRV_OK) {
            show_failure(index);
            return false;
        }
        highlight(false);
        visit_.transactions.erase(visit_.transactions.begin() + index);
        // A line both added and deleted in this visit no longer needs withdrawing. If it was the
        // last such line, has_added() turns false.
        std::erase(added_ids_, deleted.id);
        window_.set_count(count());
        draw_lines();
        app_.print_row(LAST_ROW, "DELETED!");
    } else {
        app_.print_row(LAST_ROW, "NOT DELETED!");
    }
    app_.wait_seconds(1.0);
    app_.clear_row(PROMPT_ROW);
    app_.clear_row(LAST_ROW);
    return true;
}

// Files the interest up to today directly, without the entry window.
bool contract_ledger::post_interest() {
    if (count() >= MAX_CONTRACT_TRANSACTIONS) {
        app_.clear_row(PROMPT_ROW);
        app_.clear_row(LAST_ROW);
        app_.refuse(PROMPT_ROW, "Sorry, can't add any more transactions...", 1.0);
        return true;
    }
    const packed_date today = app_.today();
    const interest_result interest = pn_interest(today);
    // A zero amount posts nothing, and the selection stays where it was.
    if (interest.amount == 0) {
        return true;
    }
    const int before = count();
    // Moves to the free line first, so that the new entry appears on the selected row.
    select(before);
    const bool filed = append(interest_entry(today, interest));
    if (count() > before) {
        pn_draw_line(before);
    }
    return filed;
}

preneed_transaction contract_ledger::interest_entry(packed_date date,
                                                    const interest_result& interest) const {
    preneed_transaction transaction{};
    transaction.contract_number = ledger_number();
    transaction.date = date;
    // With a zero amount the code stays 0, which enter() refuses to file until the user supplies
    // one.
    if (interest.amount != 0) {
        transaction.code = static_cast<std::int16_t>(interest.code);
        transaction.explanation = interest.explanation;
        transaction.amount = static_cast<float>(interest.amount);
        transaction.interest_mark = 1;
    }
    return transaction;
}

interest_result contract_ledger::pn_interest(packed_date end_date) {
    app_.clear_row(PROMPT_ROW);
    app_.clear_row(LAST_ROW);
    app_.print_at(PROMPT_ROW, 1, "Calculating interest...", ATTR_BRIGHT);
    const std::optional<char> finance_type = finance_type_of(app_, visit_.contract.finance_code);
    // This early return skips the clearing of the rows below, so it draws the key hints over the
    // progress text itself.
    if (!finance_type) {
        draw_ledger_keys(app_);
        return {};
    }
    // The calculation takes plain records, so they are copied out of the pairs of position and
    // record.
    std::vector<preneed_transaction> lines;
    for (const auto& line : visit_.transactions) {
        lines.push_back(line.record);
    }
    const interest_result interest =
        contract_interest(visit_.contract, *finance_type, lines, end_date);
    const auto refuse = [&](std::string_view message, double seconds) {
        app_.print_at(LAST_ROW, 1, message, ATTR_BRIGHT);
        app_.beep();
        app_.wait_seconds(seconds);
    };
    if (interest.refusal == interest_refusal::no_rate) {
        refuse("Can't calculate interest: No Interest Rate.", 1);
    } else if (interest.refusal == interest_refusal::no_time_elapsed) {
        refuse("Can't calculate interest: No time elapsed since last interest posting.", 2);
    }
    app_.clear_row(PROMPT_ROW);
    app_.clear_row(LAST_ROW);
    // The result is returned after a refusal too; callers go by its amount.
    return interest;
}

// The entries refer to the caller's transaction, which must outlive the table. Their places lie
// inside ENTRY_WINDOW, with the code and the amount to the right of the rules at columns 54 and
// 61, so a change here must be matched in pn_entry_callback.
field_table pn_transaction_fields(preneed_transaction& transaction) {
    return {
        {10, 9, transaction.date, no_check, TOPIC_DATE},
        {12, 9, transaction.explanation, no_check, TOPIC_TEXT},
        {12, 56, {transaction.code, 4}, no_check, TOPIC_PRENEED_CODE},
        {12, 63, {transaction.amount, 9}, no_check, TOPIC_NUMBER},
    };
}

}  // namespace qv::cases
