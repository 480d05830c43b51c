/*
 * Posts one account to the bookkeeping files, then marks its transactions and its case. A `poster`
 * serves a single call: it checks the case, asks the user, checks the codes, and walks the
 * transactions twice, first to learn whether a batch is needed and then to write. Counters and two
 * lists of positions carry the progress between the steps; the lists differ in when their marks
 * may be set. A failure sets `failed_`, which makes the later writing steps skip themselves, and
 * `finish` sets the flag and status of the case only after success.
 */
#include "ar/bookkeeping/post_account.h"

#include <optional>
#include <vector>

#include "ar/bookkeeping/bk_writer.h"
#include "ar/bookkeeping/gl_checks.h"
#include "office/dates.h"
#include "office/files/unit_of_work.h"
#include "office/money.h"
#include "office/records/transaction_codes.h"
#include "office/texts.h"
#include "platform/base/strings.h"

namespace qv::bookkeeping {

namespace {

using office::ar_transaction;

constexpr int WINDOW_ROW = 12;
constexpr platform::milliseconds RESULT_TIME{1500};

// These codes go out through `post_payment` and need no batch. A balance forward counts here only
// when it is not the account's first transaction, because both walks test `carries_memorandum`
// before this.
bool is_payment_code(int code) {
    return code == office::CODE_INTEREST || code == office::CODE_BALANCE_FORWARD ||
           code == office::CODE_BAD_DEBT;
}

// Closes the posting window however the posting ends.
class posting_window {
public:
    // A quiet posting keeps a null pointer, so neither the constructor nor the destructor touches
    // the screen.
    posting_window(posting_talk& talk, bool shown) : talk_(shown ? &talk : nullptr) {
        if (talk_ != nullptr) {
            talk_->open_window();
        }
    }
    // A copy would close the same window a second time.
    posting_window(const posting_window&) = delete;
    posting_window& operator=(const posting_window&) = delete;
    ~posting_window() {
        if (talk_ != nullptr) {
            talk_->close_window();
        }
    }

private:
    posting_talk* talk_;
};

bk_customer customer_of(const office::case_record& head, const office::case_detail_record& detail) {
    const std::string_view city_state = head.residence.city_state.view();
    const std::size_t comma = city_state.find(',');
    std::string_view state;
    // "Springfield, IL" gives the city "Springfield" and the state "IL". Without a comma the whole
    // text is the city and the state stays empty.
    if (comma != std::string_view::npos) {
        state = city_state.substr(comma + 1);
        // With nothing but blanks after the comma the search returns npos; the minimum turns that
        // into the full length, since removing more than the view holds is undefined.
        state.remove_prefix(std::min(state.find_first_not_of(' '), state.size()));
    }
    const bk_address_group group{
        text<30>::padded(head.key.name.view()), text<30>::padded(head.residence.street.view()),
        text<15>::padded(city_state.substr(0, comma)), text<15>::padded(state),
        text<15>::padded(head.residence.zip.view())};
    // The phone number is passed as a number: "(555) 010-4477" becomes 5550104477.0. A phone
    // without digits gives 0.0 directly, because std::stod throws on an empty string.
    std::string digits;
    for (const char character : detail.bill_to.phone.view()) {
        if (is_digit(character)) {
            digits += character;
        }
    }
    return {customer_number(head),
            std::string(head.key.name.view()),
            {group, group},
            digits.empty() ? 0.0 : std::stod(digits)};
}

class poster {
public:
    poster(posting_mode mode, office::case_record& head, const office::case_detail_record& detail,
           posting_ledger& ledger, const posting_settings& settings, bk_disk& disk,
           posting_talk& talk)
        : mode_(mode),
          head_(head),
          detail_(detail),
          ledger_(ledger),
          settings_(settings),
          talk_(talk),
          company_(trim(settings.location.company_id.view())),
          writer_(disk, {bookkeeping_directory(settings.bookkeeping_command), company_},
                  {head, detail, settings.location, settings.today}, talk, {settings.trace}),
          customer_(customer_of(head, detail)) {}

    bool post() {
        if (head_.unposted_flag == 0) {
            talk_.clear_status_rows();
            (void)talk_.show_message("Nothing to post...");
            return false;
        }
        // Opened before the checks, so that each return below closes it through the destructor.
        const posting_window window(talk_, interactive());
        if (!passes_checks() || !confirmed()) {
            return false;
        }
        if (!check_gl_codes(ledger_, detail_, talk_)) {
            talk_.write_in_window(WINDOW_ROW, 18, 46, 28, "Errors prevented posting");
            (void)talk_.wait(RESULT_TIME);
            return false;
        }
        write_to_books();
        if (!failed_) {
            finish();
        }
        // Reached after a failed write as well, so the file is closed either way.
        writer_.close_bk_ar();
        return !failed_;
    }

private:
    bool interactive() const { return mode_ == posting_mode::interactive; }

    bool refuse(const std::string& message) {
        (void)talk_.show_message(message);
        return false;
    }

    // The first rule that is broken ends the posting with its message. This runs before anything
    // is written, so a refusal leaves the books and the marks as they were.
    bool passes_checks() {
        const int method = settings_.location.bookkeeping_method;
        if (head_.is_payor_account() && office::is_blank(head_.payor_number)) {
            return refuse("Can't post TW A/R record without Payor number.");
        }
        if (office::is_blank(head_.key.funeral_number)) {
            return refuse("Can't post A/R record without funeral number.");
        }
        if (office::is_blank(head_.director_code)) {
            return refuse("Can't post A/R record without funeral director code.");
        }
        if (head_.location == 0) {
            return refuse("Can't post A/R record without location code.");
        }
        // The identifier names files in the bookkeeping directory, and must not lead out of it.
        if (office::is_blank(settings_.location.company_id) || !is_usable_company(company_)) {
            return refuse("Can't post A/R record without Company ID for this location.");
        }
        // A case for which `needs_first_location` holds passes without a location code; any other
        // must get one from `location_code` under this bookkeeping method.
        if (!needs_first_location(method, head_) && !location_code(method, head_)) {
            return refuse(
                format("Bad Bookkeeping Method for location %d: %3d", int{head_.location}, method));
        }
        return true;
    }

    bool confirmed() {
        if (interactive()) {
            return talk_.ask_in_window(WINDOW_ROW, 22, "Post unposted transactions? (Y/N) N");
        }
        talk_.echo_yes();
        return true;
    }

    // Each transaction that the posting looks at, in order; false from `visit` stops.
    template <class Visit>
    void for_each_transaction(Visit visit) {
        // The walk ends at the end of the list, at the limit, or at the first NO_POSITION, so
        // entries behind such a gap are not looked at.
        for (std::size_t entry = 0;
             entry < ledger_.positions.size() && entry < MAX_POSTED_TRANSACTIONS &&
             ledger_.positions[entry] != NO_POSITION;
             ++entry) {
            ar_transaction transaction{};
            const btrv_status status =
                ledger_.file.btrv_get_direct(ledger_.positions[entry], transaction);
            if (status != BTRV_OK) {
                // Kept apart from `failed_` so that the remaining transactions can still be
                // posted; `write_to_books` turns it into a failure at the end. F3 at the message
                // ends this walk, any other key goes on to the next transaction.
                unread_ = true;
                if (talk_.show_message(format("Can't find A/R record - %d", status))) {
                    return;
                }
                continue;
            }
            if (!visit(entry, transaction)) {
                return;
            }
        }
    }

    // Looks at every transaction: whether any needs the batch, and whether one writes off.
    bool needs_batch() {
        // The walk does not stop at the first transaction that needs the batch, since it must also
        // find any write-off, even one posted earlier; `finish` chooses the status by it.
        bool needed = false;
        for_each_transaction([&](std::size_t entry, const ar_transaction& transaction) {
            written_off_ = written_off_ || transaction.code == office::CODE_BAD_DEBT;
            if (transaction.code != 0 && transaction.is_unposted()) {
                // A memorandum without charges to send needs no batch, and neither do payments.
                needed = needed || (carries_memorandum(entry, transaction)
                                        ? !charges_to_post(head_, detail_).empty()
                                        : !is_payment_code(transaction.code));
            }
            return true;
        });
        return needed;
    }

    void fail(std::string_view message) {
        (void)talk_.show_message(message);
        failed_ = true;
    }

    void write_to_books() {
        // `needs_batch` must stay the first operand: it then always runs, and `written_off_` is
        // set even when no batch is opened.
        if (needs_batch() && !writer_.open_bk_batch()) {
            fail("Error opening QVT OE file.");
        }
        if (!failed_ && !writer_.open_bk_ar()) {
            fail("Error opening QVT AR file.");
        }
        if (!failed_ && !writer_.add_bk_customer(customer_)) {
            fail("Error adding QVT AR customer");
        }
        if (!failed_) {
            post_transactions();
        }
        const bool batch_was_open = writer_.batch_is_open();
        writer_.close_bk_batch();
        // A batch without lines is closed but not registered. The transactions in it are marked
        // only after registration has succeeded; otherwise they stay unposted for the next run.
        if (!failed_ && batch_was_open && lines_ > 0) {
            if (!writer_.register_bk_batch()) {
                fail("Error adding QVT OE BATCH");
            } else {
                mark_posted(in_batch_);
            }
        }
        // What could not be read is still to be posted, and so is the account.
        failed_ = failed_ || unread_;
    }

    void post_transactions() {
        for_each_transaction([&](std::size_t entry, const ar_transaction& transaction) {
            // Passing over what is already posted is what lets a repeated run send only the rest.
            if (transaction.code == 0 || !transaction.is_unposted()) {
                return true;
            }
            const record_position position = ledger_.positions[entry];
            if (carries_memorandum(entry, transaction)) {
                // Comparing the line count shows whether the memorandum put anything in the batch.
                // If not, there is no registration to wait for and it is marked at once.
                const int before = lines_;
                post_charges();
                (lines_ > before ? in_batch_ : visible_).push_back(position);
            } else if (is_payment_code(transaction.code)) {
                post_payment(transaction);
                visible_.push_back(position);
            } else {
                post_one_line(transaction);
                in_batch_.push_back(position);
            }
            // Marked after each transaction and not at the end of the walk, so that a later
            // failure does not make the next run send the same payment again.
            if (!failed_) {
                mark_posted(visible_);
                visible_.clear();
            }
            return !failed_;
        });
    }

    // Writes the lines first and then the transaction that totals them. The lines already carry
    // the number in `transactions_`, so it may only be raised once the transaction itself is
    // written.
    void post_charges() {
        double total = 0;
        int written = 0;
        for (const charge_to_post& charge : charges_to_post(head_, detail_)) {
            ++lines_;
            if (!writer_.add_bk_line({lines_, charge.gl_code, charge.quantity, charge.description,
                                      charge.amount, transactions_, charge.stock_number})) {
                fail("Error adding QVT OE line");
                return;
            }
            ++written;
            // Each amount is rounded before it is added, so the total agrees with the lines in
            // cents: 10.004 and 20.004 give 30.00, not 30.01. Allowances count against it: 1000.00
            // and 250.50 with an allowance of 100.00 give 1150.50.
            const double rounded = office::round_cents(charge.amount);
            total += office::ALLOWANCE_CODES.contains(charge.gl_code) ? -rounded : rounded;
        }
        if (written > 0) {
            if (!writer_.add_bk_transaction(customer_.number, lines_, {}, total)) {
                fail("Error adding QVT OE transaction");
                return;
            }
            ++transactions_;
        }
    }

    void post_payment(const ar_transaction& transaction) {
        if (!writer_.add_payment(customer_.number, transaction.code, transaction.explanation.view(),
                                 transaction.date, transaction.amount)) {
            failed_ = true;
            return;
        }
        ++payments_;
    }

    // Here the transaction is written before its single line. `lines_` is read before it is
    // raised, so the first line of a batch passes 1 and a later one passes 0.
    void post_one_line(const ar_transaction& transaction) {
        if (!writer_.add_bk_transaction(customer_.number, lines_ == 0 ? 1 : 0,
                                        to_bk_day(transaction.date), transaction.amount)) {
            fail("Error adding QVT OE transaction");
            return;
        }
        // The sign is turned for the line alone: an allowance stored as -100.00 goes out as a line
        // of 100.00, while the transaction above took the stored amount.
        const double amount = office::ALLOWANCE_CODES.contains(transaction.code)
                                  ? -double{transaction.amount}
                                  : double{transaction.amount};
        if (!writer_.add_bk_line({1, transaction.code, transaction.quantity,
                                  transaction.explanation.view(), amount, transactions_,
                                  transaction.stock_number.view()})) {
            fail("Error adding QVT OE line");
            return;
        }
        ++transactions_;
        ++lines_;
    }

    // A mark that cannot be stored fails the posting: the account stays unposted. The marks of
    // one call are one unit of work; after a failure of the disk none of them is kept.
    void mark_posted(const std::vector<record_position>& positions) {
        office::unit_of_work unit(ledger_.file);
        ar_transaction transaction{};
        // Captures the record by reference, so the message describes the one that was being
        // handled when the failure came.
        const auto tell = [&](btrv_status status) {
            fail(format("Can't update A/R record: %s %04d %.2f - %d",
                        office::date_to_text(transaction.date).c_str(), int{transaction.code},
                        double{transaction.amount}, status));
        };
        for (const record_position position : positions) {
            // Emptied first, so that a failed read is not reported with the date and amount of the
            // record before it.
            transaction = {};
            btrv_status status = ledger_.file.btrv_get_direct(position, transaction);
            if (status == BTRV_OK) {
                transaction.posted = office::POSTED;
                status = ledger_.file.btrv_update(transaction);
            }
            if (status != BTRV_OK) {
                tell(status);
            }
        }
        // `failed_` is false whenever this method is called, so if it is set here a record has
        // already been reported and the commit adds no second message.
        if (const btrv_status status = unit.commit(); status != BTRV_OK && !failed_) {
            tell(status);
        }
    }

    void finish() {
        if (interactive()) {
            const int method = settings_.location.bookkeeping_method;
            // The count adds lines and payment records: a memorandum with 4 charges and 2 payments
            // shows 6.
            talk_.write_in_window(
                WINDOW_ROW, 18, 43, 18,
                format(" Posted %d line(s) to company %s (%02d/%3d)", lines_ + payments_,
                       company_.c_str(), int{head_.location}, method));
            if (talk_.wait(RESULT_TIME)) {
                talk_.pause("Paused...press any key to continue.");
            }
        }
        head_.unposted_flag = 0;
        // Rounded first, so a remainder such as 0.004 counts as paid. A write-off decides the
        // status only when nothing is left to pay.
        if (office::round_cents(head_.sums.balance) != 0) {
            head_.status = head_.is_payor_account() ? office::STATUS_PAYOR_RECEIVABLE
                                                    : office::STATUS_RECEIVABLE;
        } else {
            head_.status = written_off_ ? office::STATUS_BAD_DEBT : office::STATUS_SETTLED;
        }
    }

    posting_mode mode_;
    office::case_record& head_;
    const office::case_detail_record& detail_;
    posting_ledger& ledger_;
    const posting_settings& settings_;
    posting_talk& talk_;
    // Must stay declared before `writer_`, which is built from it; members are initialised in the
    // order of their declaration.
    std::string company_;
    bk_writer writer_;
    bk_customer customer_;

    bool failed_ = false;
    bool written_off_ = false;
    bool unread_ = false;   // a transaction that could not be read
    int transactions_ = 1;  // the number of the next one in the batch
    int lines_ = 0;
    int payments_ = 0;
    std::vector<record_position> in_batch_;  // marked once the batch is registered
    std::vector<record_position> visible_;   // marked at once
};

}  // namespace

bool post_account(posting_mode mode, office::case_record& head,
                  const office::case_detail_record& detail, posting_ledger& ledger,
                  const posting_settings& settings, bk_disk& disk, posting_talk& talk) {
    return poster(mode, head, detail, ledger, settings, disk, talk).post();
}

}  // namespace qv::bookkeeping
