/*
 * Asks once for the date and the envelopes, then walks the marked positions: each account is
 * locked, its transactions gathered, interest filed, the account stored and the statement printed.
 * app.current_case and app.info.location carry the account and its location from step to step, so
 * a step that reads other cases has to bring the account back before printing goes on.
 * print_account returns true to move on, also after skipping an account, and false to end the
 * loop. Giving up at the printer arrives instead as printing_abandoned, which print_statements
 * catches before it gives up the record locks.
 */
#include "ar/run/statement_run.h"

#include <algorithm>
#include <cstdlib>

#include "ar/printing/printer_port.h"
#include "office/accounting/interest.h"
#include "office/accounting/totals.h"
#include "office/dates.h"
#include "office/files/unit_of_work.h"
#include "office/settings.h"
#include "reclib/case_detail.h"
#include "reclib/toolkit/attributes.h"
#include "reclib/toolkit/input_date.h"

namespace qv::ar {
namespace {

using office::ar_transaction;
using office::case_record;
using office::packed_date;
using reclib::answer;
using reclib::asking;
using reclib::ATTR_BRIGHT;

// These rows are reused as the run goes on: the date row later tells how envelopes are printed,
// the notice row takes the first envelope question and then the progress, and the question row
// takes the later questions and the warning about too many transactions.
constexpr int DATE_ROW = 22;
constexpr int NOTICE_ROW = 23;
constexpr int QUESTION_ROW = 24;
constexpr int INTEREST_COLUMN = 61;

// Filled by ask_settings before the printing and only read after that. interleaved has a meaning
// only while envelopes is true; without envelopes it is not asked for and stays false.
struct run_settings {
    packed_date date;
    bool envelopes = false;
    bool interleaved = false;
    office::master_record reminder_texts{};
};

// Asks a question whose answer N stands under the cursor; Y or N is echoed. Nothing after F3.
std::optional<bool> ask_at(receivables& app, int row, std::string_view question) {
    app.clear_row(row);
    app.print_at(row, 1, question, reclib::ATTR_TEXT);
    // The question ends in its default answer, so the cursor goes onto its last character: a text
    // of 39 characters starting at column 1 puts it at column 39. The echoed Y or N later
    // overwrites that same place.
    app.goto_rc(row, 1 + static_cast<int>(question.size()) - 1);
    const answer given = app.ask_yes_no(asking::default_no);
    if (given == answer::quit) {
        return std::nullopt;
    }
    app.print_at(row, static_cast<int>(question.size()), given == answer::yes ? "Y" : "N",
                 ATTR_BRIGHT);
    return given == answer::yes;
}

// An empty result, after F3 or an unreadable settings file, means no run at all. It comes before
// an account has been locked or changed, so the caller has nothing to undo.
std::optional<run_settings> ask_settings(receivables& app) {
    run_settings settings;
    const std::string today = office::today_text(app.pc.clock.now());
    app.clear_status_rows();
    app.print_at(DATE_ROW, 1, "Enter date to be used for invoices:", reclib::ATTR_TEXT);
    // The prompt fills columns 1 to 35, so column 37 leaves one blank before the date. The cursor
    // is put back there for the entry to start on the date shown.
    app.print_at(DATE_ROW, 37, today, ATTR_BRIGHT);
    app.goto_rc(DATE_ROW, 37);
    const std::optional<packed_date> date = reclib::input_date(app, today);
    if (!date) {
        app.clear_row(DATE_ROW);
        return std::nullopt;
    }
    // A zero date is a valid entry and stands for today, unlike the missing date above, which
    // gives up the run.
    settings.date = date->is_zero() ? app.today() : *date;
    const auto envelopes = ask_at(app, NOTICE_ROW, "Do you want to print envelopes? (Y/N) N");
    if (!envelopes) {
        app.clear_status_rows();
        return std::nullopt;
    }
    settings.envelopes = *envelopes;
    if (settings.envelopes) {
        const auto interleaved =
            ask_at(app, QUESTION_ROW, "  Do you want to interleave them with statements? (Y/N) N");
        if (!interleaved) {
            app.clear_status_rows();
            return std::nullopt;
        }
        settings.interleaved = *interleaved;
    }
    // The reminder texts are read once for the whole run, and before the first account, so that a
    // failure here comes while no interest has been filed and nothing printed.
    const std::string path = office::master_path(app.files.directories());
    if (const auto failure = office::read_settings_file(
            app.pc.files, path, writable_bytes_of(settings.reminder_texts))) {
        static_cast<void>(
            app.show_message(format("Error reading %s - %d\n", path.c_str(), failure->code)));
        return std::nullopt;
    }
    return settings;
}

// The case at the position, locked against other workstations; nothing when it cannot be had,
// after its message.
bool read_locked_account(receivables& app, record_position position, std::size_t index) {
    case_record found{};
    // Two reads are needed: the position leads to the record and so to its key, and the read by
    // that key takes the lock. With NO_WAIT_LOCK a record held elsewhere comes back at once with a
    // status instead of stalling the run.
    btrv_status status = app.case_file.btrv_get_direct(position, found, app.selection_key);
    if (status == BTRV_OK) {
        status = app.case_file.btrv_get(GET_EQUAL + NO_WAIT_LOCK, office::CASE_BY_NAME, found.key,
                                        found);
    }
    if (status == BTRV_OK) {
        // Replaced only once the lock is held; after a failure current_case still holds whatever
        // account was there before.
        app.current_case = found;
        return true;
    }
    if (is_in_use(status)) {
        static_cast<void>(app.show_message(
            format("%s is being viewed by another workstation; no statement this time.",
                   case_name_first_last(found).c_str())));
    } else if (status != BTRV_POSITION_LOST) {
        static_cast<void>(app.show_message(
            format("error finding %d record in %s @ %ld - %d", static_cast<int>(index),
                   app.case_file.path().c_str(), long{position}, int{status})));
    }
    return false;
}

// The transactions at the positions; one that cannot be read is left out after its message.
std::vector<ar_transaction> read_transactions(receivables& app,
                                              office::record_file<ar_transaction>& ar,
                                              const std::vector<record_position>& positions) {
    std::vector<ar_transaction> transactions;
    // The order of the positions is kept. It sets the order of the lines on the statement and, for
    // a long account, which of them are cut.
    for (const record_position position : positions) {
        ar_transaction transaction{};
        if (ar.btrv_get_direct(position, transaction) == BTRV_OK) {
            transactions.push_back(transaction);
        } else {
            static_cast<void>(
                app.show_message(format("Can't find A/R record - %d", int{ar.status()})));
        }
    }
    return transactions;
}

// Files the interest transaction and adds it to the account's totals.
void add_interest(receivables& app, office::record_file<ar_transaction>& ar,
                  const office::interest_result& interest, packed_date date,
                  std::vector<ar_transaction>& transactions) {
    app.print_at(NOTICE_ROW, INTEREST_COLUMN, " Adding Interest ", reclib::ATTR_CAPTION);
    case_record& account = app.current_case;
    ar_transaction added{};
    added.date = date;
    added.owner = account.key;
    added.posted = office::UNPOSTED;
    added.code = office::CODE_INTEREST;
    added.amount = static_cast<float>(interest.amount);
    added.explanation = interest.explanation;
    // The flag and the totals change here only in app.current_case. collect_ar stores them
    // afterwards, within the same unit of work as the inserted transaction.
    account.unposted_flag = 1;
    if (ar.btrv_insert(added, office::AR_BY_ID) != BTRV_OK) {
        static_cast<void>(
            app.show_message(format("Error retrieving A/R record %d - %d",
                                    static_cast<int>(transactions.size()), int{ar.status()})));
    } else {
        // One bad debt line anywhere among the transactions read so far is enough to count the
        // account as written off.
        bool written_off = std::ranges::any_of(transactions, [](const ar_transaction& line) {
            return line.code == office::CODE_BAD_DEBT;
        });
        static_cast<void>(
            office::apply_ar_change(account, written_off, app.info.location, {.added = added}));
        // The new line goes to the end of the account's list, which is why a cut to the first
        // lines alone would lose it.
        transactions.push_back(added);
    }
    // The caption is 17 characters long with its outer blanks, so 17 blanks from the same column
    // wipe just that and leave the name of the account on the row.
    app.print_at(NOTICE_ROW, INTEREST_COLUMN, std::string(17, ' '), reclib::ATTR_TEXT);
}

}  // namespace

// Works in a fixed order: read the transactions, file the interest, note the payments, advance the
// counters, store the account, commit. btrv_update writes the record that case_file read last, so
// between the caller's locking read and the update no other case may be read through case_file.
std::vector<ar_transaction> collect_ar(receivables& app, packed_date statement_date,
                                       statement& printed) {
    const case_record before = app.current_case;
    // The interest filed and the account's totals that take it in are one unit of work.
    office::unit_of_work unit(app.files, {office::FILE_CASES, office::FILE_AR});
    std::vector<ar_transaction> transactions;
    {
        office::record_file<ar_transaction> ar = app.files.file<ar_transaction>();
        if (!app.open_side_file(ar)) {
            return {};
        }
        std::vector<record_position> positions;
        static_cast<void>(ar.run_positions(office::AR_BY_CASE, app.current_case.key, positions));
        transactions = read_transactions(app, ar, positions);
        // Leaves before anything is changed: an account without readable transactions gets no
        // interest, and neither its reminder level nor its statement count moves.
        if (transactions.empty()) {
            app.close_side_file(ar);
            return {};
        }
        const office::interest_result interest = office::statement_interest(
            app.current_case, app.info.location, transactions, statement_date);
        // Zero interest files no transaction, so that no empty interest line appears on the
        // statement.
        if (interest.amount != 0) {
            add_interest(app, ar, interest, statement_date, transactions);
        }
        app.close_side_file(ar);
    }
    // Comes after the interest is added, so the list noted is the one returned. For a payor this
    // runs once for each case collected, with the same statement passed in each time.
    note_payments(printed, transactions);
    case_record& account = app.current_case;
    // Level 0 stays 0, so this step never starts the reminders; a level above it goes up by one
    // with each statement, from 1 to 2 for example, and stops at MAX_REMINDER_LEVEL.
    if (account.reminder_level > 0) {
        account.reminder_level = static_cast<std::int16_t>(
            std::min<int>(account.reminder_level + 1, office::MAX_REMINDER_LEVEL));
    }
    account.statements_printed = static_cast<std::int16_t>(account.statements_printed + 1);
    if (std::ranges::equal(bytes_of(account), bytes_of(before))) {
        return transactions;
    }
    btrv_status status = app.case_file.btrv_update(account, office::CASE_BY_NAME);
    if (status == BTRV_OK) {
        // Committed only after the account is stored, as the interest and the totals must not
        // part. A failed commit lands in the same message as a failed update, and the empty list
        // then keeps an ordinary account from being printed.
        status = unit.commit();
    }
    if (status != BTRV_OK) {
        static_cast<void>(app.show_message(format("error updating %s in collect_ar() - %d",
                                                  app.case_file.path().c_str(), int{status})));
        return {};
    }
    return transactions;
}

namespace {

// Kept apart because gather_payor_cases treats them differently: a case in use drops the payor's
// whole statement, while a failed read in its first pass only ends that pass.
enum class payor_case_read { locked, in_use, failed };

// One case of a payor's statement into app.current_case, locked against other workstations.
payor_case_read read_payor_case(receivables& app, record_position position) {
    // Reads by position and then by key for the lock, as read_locked_account does, but tells its
    // caller which kind of failure it met and gives a message for a lost position too.
    case_record payor_case{};
    btrv_status status = app.case_file.btrv_get_direct(position, payor_case);
    if (status == BTRV_OK) {
        status = app.case_file.btrv_get(GET_EQUAL + NO_WAIT_LOCK, office::CASE_BY_NAME,
                                        payor_case.key, payor_case);
    }
    if (status == BTRV_OK) {
        app.current_case = payor_case;
        return payor_case_read::locked;
    }
    if (is_in_use(status)) {
        static_cast<void>(app.show_message(
            format("%s is being viewed by another workstation; no statement this time.",
                   case_name_first_last(payor_case).c_str())));
        return payor_case_read::in_use;
    }
    static_cast<void>(app.show_message(
        format("Error locating direct in %s - %d", app.case_file.path().c_str(), int{status})));
    return payor_case_read::failed;
}

// The transactions of every case of the payor whose summary account is in app.current_case.
// False when the payor gets no statement this time: a statement without one of the cases would
// bill the payor too little, so none is collected unless all can be had.
bool gather_payor_cases(receivables& app, packed_date statement_date, statement& printed) {
    std::vector<record_position> cases;
    // A summary account has the payor's number in the funeral number of its key, so this finds the
    // cases that name the payor. Reaching the end of the file is a normal end of the scan and gets
    // no message.
    const btrv_status status = app.case_file.run_positions(
        office::CASE_BY_PAYOR, app.current_case.key.funeral_number, cases);
    if (status != BTRV_OK && status != BTRV_END_OF_FILE) {
        static_cast<void>(
            app.show_message(format("error ending scan of payor A/R records %d", int{status})));
    }
    // The first pass only tries the locks. collect_ar, which files interest and advances counters,
    // waits for the second, so a case found in use here ends the work with no case changed. A
    // failed read at the third case leaves reachable at 2, and the second pass then takes the
    // first two.
    std::size_t reachable = 0;
    for (; reachable < cases.size(); ++reachable) {
        const payor_case_read read = read_payor_case(app, cases[reachable]);
        if (read == payor_case_read::in_use) {
            return false;
        }
        if (read == payor_case_read::failed) {
            break;  // collecting stops there
        }
    }
    for (const record_position case_position : std::span(cases).first(reachable)) {
        // Read again because the first pass left its last case in current_case, and collect_ar
        // needs the case it works on to be both there and the record last read.
        const payor_case_read read = read_payor_case(app, case_position);
        if (read != payor_case_read::locked) {
            return read == payor_case_read::failed;
        }
        if (!app.load_location(app.current_case.location - 1)) {
            continue;
        }
        std::vector<ar_transaction> lines = collect_ar(app, statement_date, printed);
        // Appended case by case, so each case's interest stands at the end of that case's lines
        // and a payor's list can have several interest lines in its middle.
        printed.transactions.insert(printed.transactions.end(), lines.begin(), lines.end());
    }
    return true;
}

// The statement of the account in app.current_case, or nothing to print.
std::optional<statement> gather_statement(receivables& app, record_position position,
                                          const run_settings& settings) {
    statement printed;
    printed.date = settings.date;
    printed.reminder_texts = settings.reminder_texts;
    // Only whether the variable is set counts; its value is not looked at.
    printed.reminders_by_payment_age = app.pc.variables.get("VESKALD").has_value();
    if (app.current_case.status == office::STATUS_PAYOR_SUMMARY) {
        // The order matters: gathering leaves one of the payor's cases in current_case, so the
        // summary account is read and locked again afterwards. The index 0 serves only the text of
        // an error message.
        if (!gather_payor_cases(app, settings.date, printed) ||
            !read_locked_account(app, position, 0)) {
            return std::nullopt;
        }
    } else {
        printed.transactions = collect_ar(app, settings.date, printed);
        if (printed.transactions.empty()) {
            return std::nullopt;
        }
    }
    return printed;
}

}  // namespace

namespace {

// Asked when a key was typed during the run. False: stop before the next account.
bool go_on_after_key(receivables& app) {
    // The peek does not wait, so a run without keystrokes goes straight on to the next account.
    if (!app.pc.keyboard.peek()) {
        return true;
    }
    // Takes the key that was peeked at out of the keyboard; otherwise it would be read as the
    // answer to the question.
    static_cast<void>(app.read_key());
    app.clear_row(QUESTION_ROW);
    app.print_at(QUESTION_ROW, 1, "Do you want to continue? (Y/N) ", ATTR_BRIGHT);
    const answer given = app.ask_yes_no(asking::strict);
    app.clear_row(QUESTION_ROW);
    return given == answer::yes;
}

// Cuts the list to the most that a statement prints. The interest of the statement date, which
// the run has just added to the accounts and their balances, is never among the lines cut.
void keep_first_with_interest(std::vector<ar_transaction>& transactions, packed_date date) {
    const auto is_run_interest = [date](const ar_transaction& line) {
        return line.code == office::CODE_INTEREST && line.date == date;
    };
    const auto interest = std::ranges::count_if(transactions, is_run_interest);
    auto others_left = static_cast<std::ptrdiff_t>(MAX_STATEMENT_TRANSACTIONS) - interest;
    std::vector<ar_transaction> kept;
    for (const ar_transaction& line : transactions) {
        // The size test matters when the interest lines alone exceed the maximum; others_left is
        // then negative and lets no other line in. Interest lines do not count against
        // others_left, since their places are already taken off.
        if (kept.size() < MAX_STATEMENT_TRANSACTIONS &&
            (is_run_interest(line) || others_left-- > 0)) {
            kept.push_back(line);
        }
    }
    transactions = std::move(kept);
}

// False only when the user answers the warning with F3, which ends the run through print_account.
// Another key goes on with the shortened list.
bool caps_transactions(receivables& app, statement& printed) {
    if (printed.transactions.size() < MAX_STATEMENT_TRANSACTIONS) {
        return true;
    }
    app.print_at(
        QUESTION_ROW, 1,
        format("This account has %d transactions, the max is %d; the rest will be skipped.",
               static_cast<int>(printed.transactions.size()),
               static_cast<int>(MAX_STATEMENT_TRANSACTIONS)),
        ATTR_BRIGHT);
    keep_first_with_interest(printed.transactions, printed.date);
    return app.get_key() != KEY_F3;
}

// Goes by the location loaded last, so the location of the account in question has to be loaded
// before the call.
bool gets_envelopes(const receivables& app) {
    return app.info.location.statement_form != FORM_PREPRINTED;
}

// Keeps a reference to the settings and a view of the marks, not copies, so both must outlive it.
// Statements and envelopes share one printer_port, which has to be switched between their slots.
class statement_run {
public:
    statement_run(receivables& app, const run_settings& settings,
                  std::span<const record_position> marks)
        : app_(app), settings_(settings), marks_(marks), printer_(app) {}

    void run();
    // After the user gave up at a pause: the sheet out and the printer as it was.
    void end_abandoned() {
        // The form feed goes first to push out the page in progress, then the resets; finish comes
        // last because it hands the ports their jobs, with these bytes in them.
        printer_.head().printer_puts(std::string(1, FORM_FEED));
        printer_.printer_reset();
        printer_.finish();
    }

private:
    receivables& app_;
    const run_settings& settings_;
    std::span<const record_position> marks_;
    printer_port printer_;
    std::optional<int> statement_printer_;
    std::optional<int> envelope_printer_;

    // False when the run ends.
    bool print_account(std::size_t index, record_position position);
    bool print_interleaved_envelope();
    void print_envelopes_at_end();
};

// The envelope printer is chosen at the first envelope and remembered, so the user is asked once
// in a run. Cancelling that choice ends the run, statements included.
bool statement_run::print_interleaved_envelope() {
    if (!envelope_printer_) {
        envelope_printer_ = printer_.select_printer(office::STYLE_ENVELOPE);
        if (!envelope_printer_) {
            return false;
        }
    } else {
        printer_.set_printer_slot(*envelope_printer_);
    }
    const run_decision decision = print_envelope(app_.case_detail.bill_to, printer_);
    // Switched back whatever the decision was, since the next statement prints on whichever slot
    // is current. statement_printer_ has a value here because run() leaves before the first
    // account without one.
    printer_.set_printer_slot(*statement_printer_);
    return decision == run_decision::go_on;
}

bool statement_run::print_account(std::size_t index, record_position position) {
    // The printer's line would stand under a message about this account as if it went on; the
    // statement shows its own progress there when it prints.
    app_.clear_row(QUESTION_ROW);
    if (!read_locked_account(app_, position, index)) {
        return true;
    }
    app_.clear_row(NOTICE_ROW);
    app_.print_at(
        NOTICE_ROW, 1,
        format("This statement is for %s...", case_name_first_last(app_.current_case).c_str()),
        ATTR_BRIGHT);
    // Locations are numbered from 1 in the case record and from 0 for load_location, so location 1
    // loads entry 0.
    if (!app_.load_location(app_.current_case.location - 1)) {
        return true;
    }
    std::optional<statement> printed = gather_statement(app_, position, settings_);
    if (!printed) {
        return true;
    }
    if (!caps_transactions(app_, *printed)) {
        return false;
    }
    // The location is loaded again because gathering a payor's cases loaded theirs; without this
    // the summary account would print with the location of the last case.
    if (!reclib::ensure_case_detail(app_) || !app_.load_location(app_.current_case.location - 1)) {
        return true;
    }
    // Copied only now, after collect_ar has added the interest and advanced the reminder level in
    // current_case, so that the statement shows the account as stored.
    printed->account = app_.current_case;
    printed->bill_to = app_.case_detail.bill_to;
    printed->location = app_.info.location;
    if (print_statement(*printed, printer_) != run_decision::go_on) {
        return false;
    }
    if (gets_envelopes(app_) && settings_.envelopes && settings_.interleaved) {
        return print_interleaved_envelope();
    }
    return true;
}

// Reads the marked accounts afresh from their positions. Returning early, on a cancelled choice or
// a stop, ends only the envelopes; run() still resets the printers and finishes the jobs.
void statement_run::print_envelopes_at_end() {
    app_.print_at(NOTICE_ROW, 1, "Ready to print Envelopes.", ATTR_BRIGHT);
    envelope_printer_ = printer_.select_printer(office::STYLE_ENVELOPE);
    if (!envelope_printer_) {
        return;
    }
    for (std::size_t index = 0; index < marks_.size(); ++index) {
        if (marks_[index] == 0) {
            continue;
        }
        case_record account{};
        // No lock is asked for, since the account is only read for its billing address and never
        // written back.
        if (app_.case_file.btrv_get_direct(marks_[index], account, app_.selection_key) != BTRV_OK) {
            if (app_.case_file.status() != BTRV_POSITION_LOST) {
                static_cast<void>(app_.show_message(
                    format("error finding %d record in %s - %d", static_cast<int>(index),
                           app_.case_file.path().c_str(), int{app_.case_file.status()})));
            }
            continue;
        }
        app_.current_case = account;
        if (!reclib::ensure_case_detail(app_)) {
            continue;
        }
        app_.clear_row(NOTICE_ROW);
        app_.print_at(NOTICE_ROW, 1,
                      format("Printing envelope for %s", case_name_first_last(account).c_str()),
                      reclib::ATTR_TEXT);
        if (print_envelope(app_.case_detail.bill_to, printer_) != run_decision::go_on) {
            return;
        }
    }
}

void statement_run::run() {
    app_.clear_status_rows();
    app_.print_at(DATE_ROW, 1,
                  std::string("Printing statements ") +
                      (!settings_.envelopes    ? "without envelopes."
                       : settings_.interleaved ? "with envelopes interleaved with statements."
                                               : "with envelopes printed at end of run."),
                  ATTR_BRIGHT);
    // Unmarked accounts are zeros in the same list, so the size of the list would overstate the
    // number shown.
    const auto marked =
        std::ranges::count_if(marks_, [](record_position mark) { return mark != 0; });
    app_.print_at(NOTICE_ROW, 1,
                  format("Ready to print statement 1 of %d statements.", static_cast<int>(marked)),
                  ATTR_BRIGHT);
    // Chosen before the first account is touched: a cancel here leaves the accounts without new
    // interest or a higher statement count.
    statement_printer_ = printer_.select_printer(office::STYLE_FORM);
    if (!statement_printer_) {
        return;
    }
    for (std::size_t index = 0; index < marks_.size(); ++index) {
        if (marks_[index] == 0) {
            continue;
        }
        // The keyboard is looked at first, so that a stop falls between two accounts, before the
        // next is locked and given its interest.
        if (!go_on_after_key(app_) || !print_account(index, marks_[index])) {
            break;
        }
    }
    app_.clear_row(NOTICE_ROW);
    app_.clear_row(QUESTION_ROW);
    if (gets_envelopes(app_) && settings_.envelopes && !settings_.interleaved) {
        print_envelopes_at_end();
    }
    // Reached after a stop as well as after the last account, because the loop is left with break.
    // The resets have to be sent before finish hands over the jobs.
    printer_.printer_reset();
    printer_.finish();
}

}  // namespace

void print_statements(receivables& app, std::span<const record_position> account_marks) {
    const std::optional<run_settings> settings = ask_settings(app);
    if (!settings) {
        return;
    }
    // Declared outside the try block so that it is still alive in the handler, which needs its
    // printer_port to end the page.
    statement_run run(app, *settings, account_marks);
    try {
        run.run();
    } catch (const printing_abandoned& abandoned) {
        // After a printer error nothing more is sent, as the printer has just failed to take it;
        // only a stop at a pause gets the form feed and the resets.
        if (abandoned.why == printing_abandoned::at_pause) {
            // What is sent now cannot fail again: the user has just seen the printer working.
            try {
                run.end_abandoned();
            } catch (const printing_abandoned&) {
            }
        }
    }
    app.clear_status_rows();
    // Done after a normal end and after an abandoned one alike. It may itself end the program,
    // when the files do not open again.
    app.release_record_locks();  // on the account printed last
}

}  // namespace qv::ar
