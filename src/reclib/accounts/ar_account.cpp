/*
 * Reads a case's transactions from the AR file into a list, and keeps the case's sums, status and
 * flags in step when the account is loaded or deleted. Loading opens the file, reads the run of
 * records under the owner's key, offers to create a balance forward if there are none, and puts
 * that first. Deleting removes the records one at a time and then works out the sums afresh from
 * whatever is left. The list holds the file position of each record, which later reads, updates
 * and deletions depend on.
 */
#include "reclib/accounts/ar_account.h"

#include <algorithm>

#include "office/accounting/account_opening.h"
#include "office/accounting/totals.h"
#include "office/dates.h"
#include "office/files/catalogue.h"
#include "office/money.h"
#include "office/texts.h"
#include "reclib/inventory_link.h"
#include "reclib/ledger/ledger_window.h"

namespace qv::reclib {

using namespace office;

namespace {

constexpr box DELETE_WINDOW = {21, 11, 59, 13};

}  // namespace

ar_header ar_snapshot_header(const record_program& app) {
    const case_record& account = app.current_case;
    return {account.key,
            account.status,
            app.case_detail.bill_to.address,
            app.case_detail.bill_to.name,
            account.statements_printed,
            account.reminder_level,
            account.due_date};
}

// The sums and the unposted flag are not among these fields, so transactions filed during the
// visit keep their effect on the case.
void ar_header::put_back(record_program& app) const {
    case_record& account = app.current_case;
    account.key = key;
    account.status = status;
    app.case_detail.bill_to.address = bill_to_address;
    app.case_detail.bill_to.name = bill_to_name;
    account.statements_printed = statements_printed;
    account.reminder_level = reminder_level;
    account.due_date = due_date;
}

ar_account::ar_account(record_program& app) : ar_account(app, app.current_case.key) {}

ar_account::ar_account(record_program& app, const case_key& owner)
    : owner(owner), file(app.files.file<ar_transaction>()), app_(app) {}

ar_account::~ar_account() {
    ar_close();
}

void ar_account::ar_close() {
    // The flag is cleared as it is tested, so the destructor does nothing after an explicit close.
    if (std::exchange(open_, false)) {
        app_.close_side_file(file);
    }
}

int ar_account::ar_load_transactions(bool create) {
    // A file that is already open is used again, which lets the method call itself after creating
    // an account, and lets a caller load twice.
    if (!open_) {
        open_ = app_.open_side_file(file);
        if (!open_) {
            return 0;
        }
    }
    case_record& account = app_.current_case;
    account.unposted_flag = 0;
    written_off = false;
    lines.clear();
    if (account.location < 1) {
        app_.show_message("Can't find A/R transactions for Location 0.");
        return 0;
    }
    // The case counts locations from 1 and this call from 0: location 3 is loaded as 2.
    if (!app_.load_location(account.location - 1)) {
        return 0;
    }
    last_payment = {};
    const btrv_status status = file.read_run(AR_BY_CASE, owner, lines);
    // The end of the file is the ordinary way for a run to end, not an error.
    if (status != BTRV_OK && status != BTRV_END_OF_FILE) {
        app_.show_message(format("Error finding records - %d", status));
    }
    if (lines.empty()) {
        if (!create) {
            return 0;
        }
        app_.clear_row(MESSAGE_ROW);
        app_.beep();
        if (app_.ask_yes_no(MESSAGE_ROW, "Do you want to CREATE an A/R record now? (Y/N) ",
                            asking::default_no) != answer::yes) {
            return -1;
        }
        create_balance_forward();
        // The new records are read back to get their positions. Without `create` the second call
        // cannot ask again, so an account that is still empty gives 0.
        return ar_load_transactions(false);
    }
    // The balance forward was written first, whatever its date.
    const auto forward = std::ranges::min_element(
        lines, {}, [](const auto& line) { return line.record.id.value(); });
    // Only the lines up to the balance forward move. Ids 7, 3, 9 in the order of dates become 3,
    // 7, 9, and the rest stay sorted by date.
    std::rotate(lines.begin(), forward, forward + 1);
    for (int index = 0; index < count(); ++index) {
        const ar_transaction& transaction = lines[index].record;
        if (transaction.is_unposted()) {
            account.unposted_flag = 1;
        }
        if (index > 0 && transaction.code == CODE_BALANCE_FORWARD && transaction.amount < 0 &&
            days_between(last_payment, transaction.date) > 0) {
            last_payment = transaction.date;
        }
    }
    written_off = has_bad_debt();
    app_.print_row(LAST_ROW, format("Found %d A/R transactions...", count()));
    app_.wait_seconds(0.25);
    app_.clear_row(LAST_ROW);
    return count();
}

bool ar_account::create_balance_forward() {
    const std::vector<ar_transaction> opening =
        open_account(app_.current_case, app_.case_detail, app_.info.location);
    bool written = true;
    for (ar_transaction transaction : opening) {
        // Filed under the account's own key, which can differ from the key of the case in hand.
        transaction.owner = owner;
        if (file.btrv_insert(transaction) != BTRV_OK) {
            app_.show_message(format("Error writing record in AR - code %d", file.status()));
            written = false;
        }
    }
    return written;
}

bool ar_account::has_bad_debt() const {
    // The size is tested first because begin() + 1 is not valid on an empty list.
    return lines.size() > 1 &&
           std::ranges::any_of(lines.begin() + 1, lines.end(),
                               [](const auto& line) { return line.record.code == CODE_BAD_DEBT; });
}

bool ar_account::has_unposted() const {
    return std::ranges::any_of(lines, [](const auto& line) { return line.record.is_unposted(); });
}

double ar_account::balance_before(int index) const {
    // running_balance() takes the last index to include, hence the 1 taken off.
    return running_balance(lines, index - 1);
}

std::vector<ar_transaction> ar_account::transactions() const {
    std::vector<ar_transaction> listed;
    listed.reserve(lines.size());
    for (const auto& line : lines) {
        listed.push_back(line.record);
    }
    return listed;
}

void ar_account::ar_confirm_delete_all(char status_before) {
    const covered_screen covered(app_, DELETE_WINDOW);
    app_.beep();
    app_.print_at(12, 23, "Delete all AR transactions? (Y/N) N\b", ATTR_TEXT);
    const bool agreed = app_.ask_yes_no(asking::default_no) == answer::yes;
    if (agreed) {
        app_.print_at(12, 57, "Y", ATTR_TEXT);
        // Set before the deletion, since recompute_sums() replaces it when transactions remain. If
        // none do, this status stands.
        app_.current_case.status = STATUS_AT_NEED;
    }
    const bool deleted = agreed && ar_delete_all();
    if (!agreed) {
        app_.current_case.status = status_before;
    }
    app_.print_at(
        12, 23,
        deleted ? "           D E L E T E D           " : "       N O T   D E L E T E D       ",
        ATTR_TEXT);
    app_.wait_seconds(0.5);
}

bool ar_account::ar_delete_all() {
    std::vector<positioned<ar_transaction>> kept;
    for (int index = 0; index < count(); ++index) {
        ar_transaction stored;
        if (file.btrv_get_direct(lines[index].position, stored) != BTRV_OK) {
            app_.show_message(format("Error retrieving A/R record %d - %d", index, file.status()));
        } else if (file.btrv_delete() != BTRV_OK) {
            // btrv_delete() works on the record that btrv_get_direct() has just made current, so
            // the two calls must stay together.
            app_.show_message(format("Error deleting A/R record %d - %d", index, file.status()));
        } else {
            continue;
        }
        kept.assign(lines.begin() + index, lines.end());
        break;
    }
    app_.print_row(LAST_ROW, "Adjusting Inventory Merchandise...");
    tell_inventory(
        app_,
        {"DELAR", inventory_word(owner.name.raw()), inventory_word(owner.funeral_number.raw())},
        "Can't execute INVEMP for Stock Adjustment.");
    app_.clear_row(LAST_ROW);
    lines = std::move(kept);
    recompute_sums();
    return lines.empty();
}

void ar_account::recompute_sums() {
    case_record& account = app_.current_case;
    account.sums = {};
    account.unposted_flag = 0;
    bool bad_debt = false;
    for (const auto& line : lines) {
        // Every line counts as newly added to sums that start at zero. The codes that the call
        // reports as unknown are not shown here.
        static_cast<void>(
            apply_ar_change(account, bad_debt, app_.info.location, {.added = line.record}));
    }
    // An empty account keeps the status that the caller gave it.
    if (!lines.empty()) {
        account.status = account_status(account, app_.info.location, bad_debt);
    }
    written_off = bad_debt;
}

}  // namespace qv::reclib
