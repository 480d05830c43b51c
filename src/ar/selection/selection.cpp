/*
 * Turns the user's choice of a method into a scan_plan and walks the case file by it, gathering
 * the positions and totals of the accounts that pass. ask_method fills the plan: a key, a start,
 * two read operations and a filter. scan then reads record by record and lets the filter take,
 * skip or stop. Payor scans go through payor_group, which writes one summary account per payor and
 * lists that in place of the cases. select_accounts repeats the round until a list has something
 * in it or the user quits, and a quit at a question inside a method counts as well.
 */
#include "ar/selection/selection.h"

#include <functional>
#include <vector>

#include "ar/selection/line_input.h"
#include "ar/selection/payor_account.h"
#include "office/dates.h"
#include "office/money.h"
#include "reclib/toolkit/attributes.h"
#include "reclib/toolkit/input_date.h"

namespace qv::ar {
namespace {

using office::case_record;
using namespace reclib;

constexpr int PROMPT_ROW = 24;
constexpr std::string_view NAME_PROMPT =
    "    Enter starting name (or part of a name; Enter for all): ";

// stop ends the scan and skip passes over one record, such as a case in range by balance that is
// not of receivable status.
enum class verdict { take, skip, stop };

// A method as the scan runs it.
struct scan_plan {
    int key = office::CASE_BY_NAME;
    // Used for the first read only, with start as its key value; each later read applies
    // next_operation from the record reached before.
    btrv_operation first_operation = GET_GREATER_OR_EQUAL;
    btrv_operation next_operation = GET_NEXT;
    // Leading bytes of the key in its own layout, so a start inside a compound key must append the
    // parts in key order.
    std::vector<std::byte> start;
    // Must hold its limits by value, since the plan is used after the method that built it has
    // returned.
    std::function<verdict(const case_record&)> filter;
    char status_letter = 0;
    bool by_payor = false;  // the cases feed one summary account per payor
};

// The typed text counts as a start of the field unless it is blank or holds a '*'.
bool begins(std::string_view field, const std::string& typed) {
    // A '*' switches off the comparison but not the start: SM* begins at that place in the key and
    // then accepts the names after it.
    if (typed.find('*') != std::string::npos || trim_right(typed).empty()) {
        return true;
    }
    // A field shorter than the typed text gives a shorter piece and so does not match.
    return field.substr(0, typed.size()) == typed;
}

std::string upper(std::string_view characters) {
    std::string copy(characters);
    for (char& character : copy) {
        character = to_upper(character);
    }
    return copy;
}

// Pads to the full width of the key's field, and copies the bytes out because the local field ends
// with the call.
template <std::size_t N>
std::vector<std::byte> padded_bytes(std::string_view characters) {
    const text<N> field = text<N>::padded(characters);
    const auto bytes = bytes_of(field);
    return {bytes.begin(), bytes.end()};
}

std::optional<std::string> prompt_text(receivables& app, std::string_view prompt, int width) {
    app.clear_row(PROMPT_ROW);
    app.print_at(PROMPT_ROW, 1, prompt, ATTR_BRIGHT);
    app.goto_rc(PROMPT_ROW, 1 + static_cast<int>(prompt.size()));
    return input_upper_text(app, width);
}

// The question must end in its default letter: the cursor goes on that last character and a yes
// overwrites it. At column 50 the 24 characters of the minimum balance question put it at column
// 73. Nothing means the user quit, which callers must tell apart from a no.
std::optional<bool> prompt_yes(receivables& app, int column, std::string_view question) {
    app.print_at(PROMPT_ROW, column, question, ATTR_BRIGHT);
    app.goto_rc(PROMPT_ROW, column + static_cast<int>(question.size()) - 1);
    const answer given = app.ask_yes_no(asking::default_no);
    if (given == answer::quit) {
        return std::nullopt;
    }
    if (given == answer::yes) {
        app.print_at(PROMPT_ROW, column + static_cast<int>(question.size()) - 1, "Y", ATTR_BRIGHT);
    }
    return given == answer::yes;
}

// Shared by the name and status methods. No status at all means receivable accounts, an empty one
// means any status, kept as letter 0, and otherwise its first character counts.
std::optional<scan_plan> by_name(receivables& app, std::optional<std::string> status) {
    const std::optional<std::string> name = prompt_text(app, NAME_PROMPT, 10);
    if (!name) {
        return std::nullopt;
    }
    scan_plan plan;
    plan.key = office::CASE_BY_STATUS;
    const char letter =
        status ? (status->empty() ? '\0' : (*status)[0]) : office::STATUS_RECEIVABLE;
    plan.status_letter = letter;
    // The key begins with the status and goes on with the name, so status X and name SMI give 11
    // bytes: X, then SMI padded to ten. With no name the status byte alone is the start.
    plan.start.push_back(static_cast<std::byte>(letter));
    const auto name_bytes = padded_bytes<10>(*name);
    if (!name->empty()) {
        plan.start.insert(plan.start.end(), name_bytes.begin(), name_bytes.end());
    }
    plan.filter = [letter, typed = *name](const case_record& account) {
        // Cases of one status lie together in this key, so the first other letter ends the scan;
        // letter 0 turns the test off.
        if (letter != 0 && account.status != letter) {
            return verdict::stop;
        }
        // The stored name is raised to upper case because the typed one already is.
        return begins(upper(account.key.name.raw()), typed) ? verdict::take : verdict::stop;
    };
    return plan;
}

std::optional<scan_plan> by_status(receivables& app) {
    const auto status = prompt_text(app, "    Enter status to look for (Enter for all): ", 1);
    if (!status) {
        return std::nullopt;
    }
    return by_name(app, status);
}

std::optional<scan_plan> by_funeral_number(receivables& app) {
    const auto typed =
        prompt_text(app, "    Enter starting funeral number to look for (Enter for all): ", 9);
    if (!typed) {
        return std::nullopt;
    }
    scan_plan plan;
    plan.key = office::CASE_BY_FUNERAL_NUMBER;
    if (!typed->empty()) {
        plan.start = padded_bytes<9>(*typed);
    }
    // Compared at the typed length, without padding, so 12 takes the fields 12, 120 and 1299 and
    // stops at 13.
    plan.filter = [typed = *typed](const case_record& account) {
        return begins(account.key.funeral_number.raw(), typed) ? verdict::take : verdict::stop;
    };
    return plan;
}

std::optional<scan_plan> by_balance(receivables& app) {
    app.clear_row(PROMPT_ROW);
    app.print_at(PROMPT_ROW, 1, "    Enter minimum balance to include: ", ATTR_BRIGHT);
    const std::optional<double> minimum = input_whole_amount(app);
    if (!minimum) {
        return std::nullopt;
    }
    const std::optional<bool> upwards = prompt_yes(app, 50, "Minimum balance first? N");
    if (!upwards) {
        return std::nullopt;
    }
    scan_plan plan;
    plan.key = office::CASE_BY_BALANCE;
    // Upwards, the scan starts at the minimum and steps back through the key to higher balances;
    // otherwise it starts at the first record, the highest, and comes down. With a minimum of 500
    // and balances of 1200, 800 and 450, the downward scan takes two and stops at 450.
    if (*upwards) {
        const le<double> value(*minimum);
        const auto bytes = bytes_of(value);
        plan.start.assign(bytes.begin(), bytes.end());
        plan.first_operation = GET_LESS_OR_EQUAL;
        plan.next_operation = GET_PREVIOUS;
    } else {
        plan.first_operation = GET_FIRST;
    }
    plan.filter = [minimum = *minimum](const case_record& account) {
        // Rounding first lets a stored 499.996 count as 500.00. The test comes before the status,
        // so a balance too low ends the scan whatever the status of the case.
        if (office::round_cents(account.sums.balance) < minimum) {
            return verdict::stop;
        }
        return account.status == office::STATUS_RECEIVABLE ? verdict::take : verdict::skip;
    };
    return plan;
}

std::optional<scan_plan> by_age(receivables& app) {
    // The default cutoff rests on the location's grace_days, so the record must be loaded before
    // anything is asked. With 30 grace days, 30 June gives 31 May.
    if (!app.load_location(0)) {
        return std::nullopt;
    }
    const office::packed_date cutoff_default =
        office::add_days(app.today(), -app.info.location.grace_days);
    app.clear_row(PROMPT_ROW);
    app.print_at(PROMPT_ROW, 1, "    Enter most recent date of death to include: ", ATTR_BRIGHT);
    app.print_at(PROMPT_ROW, 49, office::date_to_text(cutoff_default), ATTR_BRIGHT);
    app.goto_rc(PROMPT_ROW, 49);
    const std::optional<office::packed_date> typed = input_date(app, cutoff_default);
    if (!typed) {
        return std::nullopt;
    }
    // A zero date counts as accepting the default shown.
    const office::packed_date cutoff = typed->is_zero() ? cutoff_default : *typed;
    const std::optional<bool> oldest_first = prompt_yes(app, 59, "Oldest first? N");
    if (!oldest_first) {
        return std::nullopt;
    }
    scan_plan plan;
    plan.key = office::CASE_BY_DATE_AND_BALANCE;
    if (*oldest_first) {
        plan.first_operation = GET_FIRST;
    } else {
        // Newest first begins at the cutoff and steps back, so the records that follow are as old
        // or older and the filter needs no date test in this direction.
        const auto key = office::make_key(cutoff, le<double>(0.0));
        plan.start.assign(key.begin(), key.end());
        plan.first_operation = GET_LESS_OR_EQUAL;
        plan.next_operation = GET_PREVIOUS;
    }
    plan.filter = [cutoff, oldest = *oldest_first](const case_record& account) {
        // Oldest first begins at the front of the key and needs this stop. A death on the cutoff
        // day itself is still included.
        if (oldest && office::date_to_days(account.case_date) > office::date_to_days(cutoff)) {
            return verdict::stop;
        }
        return account.status == office::STATUS_RECEIVABLE ? verdict::take : verdict::skip;
    };
    return plan;
}

std::optional<scan_plan> by_payor(receivables& app) {
    const auto typed =
        prompt_text(app, "    Enter starting payor number to look for (Enter for all): ", 9);
    if (!typed) {
        return std::nullopt;
    }
    scan_plan plan;
    plan.key = office::CASE_BY_PAYOR;
    // Sends the cases to payor_group, which needs those of one payor next to each other; the payor
    // key gives that order.
    plan.by_payor = true;
    // The top of the balances, which the key holds from the highest down.
    const auto key = office::make_key(text<9>::padded(*typed), le<double>(999999.99));
    plan.start.assign(key.begin(), key.end());
    plan.filter = [typed = *typed](const case_record& account) {
        return begins(account.payor_number.raw(), typed) ? verdict::take : verdict::stop;
    };
    return plan;
}

// Nothing when the user ends the program.
std::optional<scan_plan> ask_method(receivables& app) {
    app.screens.unload_screen();
    app.clear_status_rows();
    app.print_at(22, 1, "A/R selection method:", ATTR_TEXT);
    app.print_at(23, 1,
                 "Enter: A:Age of account, B:Balance, N:Name, S:Status, F:Funeral Number P:Payor",
                 ATTR_BRIGHT);
    for (;;) {
        app.clear_row(PROMPT_ROW);
        app.print_at(PROMPT_ROW, 1, "    Your choice: N", ATTR_TEXT);
        app.goto_rc(PROMPT_ROW, 18);
        const key_code key = app.get_key();
        // Enter stands for the N shown as the default. F3 matches no letter and so reaches the
        // test below the switch, while other keys beep and are asked for again.
        switch (key == KEY_ENTER ? 'N' : to_upper(key)) {
            case 'B': return by_balance(app);
            case 'N': return by_name(app, std::nullopt);
            case 'S': return by_status(app);
            case 'F': return by_funeral_number(app);
            case 'A': return by_age(app);
            case 'P': return by_payor(app);
            default: break;
        }
        if (key == KEY_F3) {
            return std::nullopt;
        }
        app.beep();
        app.print_at(PROMPT_ROW, 1, "    BAD CHOICE!!  ", ATTR_BRIGHT);
        app.wait_seconds(0.5);
    }
}

// True to go on with the scan.
bool go_on_scanning(receivables& app) {
    if (!app.pc.keyboard.peek()) {
        return true;
    }
    // The key that interrupted the scan is used up here, so that it does not also answer the
    // question that follows.
    static_cast<void>(app.read_key());
    app.print_at(23, 1, " SEARCH Suspended...", ATTR_BRIGHT);
    app.print_at(PROMPT_ROW, 1, "  Press any key to continue; or else QUIT to stop here. ",
                 ATTR_BRIGHT);
    const key_code key = app.get_key();
    app.clear_row(23);
    app.clear_row(PROMPT_ROW);
    return key != KEY_F3;
}

// The row number is the count before the push, so the first account goes to row 0. Accounts past
// the first page are not drawn but still enter the positions and totals.
void take_account(receivables& app, account_selection& selection, const case_record& account,
                  record_position position) {
    if (selection.account_positions.size() < ROWS_PER_PAGE) {
        draw_account_row(app, static_cast<int>(selection.account_positions.size()), account, false);
    }
    selection.account_positions.push_back(position);
    selection.totals.add(account);
}

// The cases of one payor, summed while the scan is among them.
struct payor_group {
    // Empty until the first case is added, which keeps close from writing an account when the scan
    // found nothing.
    std::optional<text<9>> payor;
    payor_sums sums;

    // The summary account of the payor so far as the next row. False when it failed.
    bool close(receivables& app, account_selection& selection) {
        // Sums that round to zero, such as 120.00 against -120.00, leave the payor off the list.
        if (!payor || office::round_cents(sums.balance) == 0) {
            return true;
        }
        const std::optional<record_position> position = make_payor_account(app, *payor, sums);
        if (!position) {
            return false;
        }
        take_account(app, selection, app.current_case, *position);
        return true;
    }

    // False when the scan is to stop.
    bool add(receivables& app, account_selection& selection, case_record& account) {
        // The first case of another payor closes the group before it. With cases A 100, A 50 and B
        // 70, reading B lists 150 for A and then starts B at 70. The last payor has no successor,
        // so scan closes it after the loop.
        if (payor && account.payor_number != *payor) {
            // Writing the summary account moves the file's place, so that of the case just read is
            // kept first.
            const record_position position = app.case_file.btrv_get_position();
            if (position == NO_POSITION) {
                static_cast<void>(app.show_file_error("Error finding position in", app.case_file));
                return false;
            }
            if (!close(app, selection)) {
                return false;
            }
            // Goes back to the kept case on the payor key, so that the scan's next read continues
            // from there.
            if (app.case_file.btrv_get_direct(position, account, office::CASE_BY_PAYOR) !=
                BTRV_OK) {
                static_cast<void>(
                    app.show_file_error("Error regaining position in", app.case_file));
                return false;
            }
            sums = {};
        }
        sums.add(account);
        payor = account.payor_number;
        return true;
    }
};

// Nothing when the list is dropped after a failure, which has been shown.
std::optional<account_selection> scan(receivables& app, const scan_plan& plan) {
    account_selection selection;
    selection.status_letter = plan.status_letter;
    draw_list_frame(app);
    app.print_at(22, 1, "Sorting through the A/R records...press any key to suspend search.",
                 ATTR_BRIGHT);
    btrv_operation operation = plan.first_operation;
    bool first = true;
    btrv_status status = BTRV_OK;
    payor_group group;
    // The limit counts listed rows, so in a payor scan many cases may go by for one of them.
    while (selection.account_positions.size() < MAX_LISTED_ACCOUNTS) {
        case_record account{};
        status = first ? app.case_file.btrv_get(operation, plan.key, office::key_value(plan.start),
                                                account)
                       : app.case_file.btrv_get(operation, plan.key, account);
        first = false;
        // A stop by the user leaves status at BTRV_OK, so the accounts taken so far pass as a
        // finished list, without the record just read.
        if (status != BTRV_OK || !go_on_scanning(app)) {
            break;
        }
        // Set before the filter is asked, so that a skip moves on too; repeating GET_FIRST would
        // read the same record forever.
        operation = plan.next_operation;
        const verdict given = plan.filter(account);
        if (given == verdict::stop) {
            break;
        }
        if (given == verdict::skip) {
            continue;
        }
        if (plan.by_payor) {
            if (!group.add(app, selection, account)) {
                break;
            }
            continue;
        }
        const record_position position = app.case_file.btrv_get_position();
        if (position == NO_POSITION) {
            static_cast<void>(
                app.show_file_error("Error detected getting position in", app.case_file));
        }
        take_account(app, selection, account, position);
    }
    // Reaching the end of the file or finding no record at the start is a normal end. status is
    // captured by reference because it may change before the second call.
    const auto scan_failed = [&status] {
        return status != BTRV_OK && status != BTRV_END_OF_FILE && status != BTRV_KEY_NOT_FOUND;
    };
    if (scan_failed()) {
        static_cast<void>(app.show_message(
            format("Error ending scan of %s - %d", app.case_file.path().c_str(), int{status})));
    }
    if (plan.by_payor) {
        const std::size_t listed = selection.account_positions.size();
        if (!group.close(app, selection)) {
            return std::nullopt;
        }
        if (selection.account_positions.size() > listed) {
            status = BTRV_OK;  // the summary account was written and read since
        }
    }
    if (scan_failed()) {
        // A list cut short by a failed read would pass for the whole set.
        static_cast<void>(app.show_message(format("Ending error: %d", int{status})));
        return std::nullopt;
    }
    return selection;
}

}  // namespace

std::optional<account_selection> select_accounts(receivables& app) {
    for (;;) {
        const std::optional<scan_plan> plan = ask_method(app);
        if (!plan) {
            return std::nullopt;
        }
        app.selection_key = plan->key;
        std::optional<account_selection> found = scan(app, *plan);
        // After a failure, which the user has already seen, the method is asked for again, as it
        // is for an empty set.
        if (!found) {
            continue;
        }
        account_selection& selection = *found;
        if (selection.account_positions.empty()) {
            app.clear_status_rows();
            static_cast<void>(app.show_message("No records in this set."));
            continue;
        }
        // Reaching the limit is only announced; the list gathered so far is still returned.
        if (selection.account_positions.size() == MAX_LISTED_ACCOUNTS) {
            static_cast<void>(app.show_message(
                "Max number of accounts exceeded, select a smaller set next time."));
        }
        draw_totals(app, selection.totals);
        app.print_at(
            23, 1,
            format("%d accounts found", static_cast<int>(selection.account_positions.size())),
            ATTR_TEXT);
        app.wait_seconds(0.75);
        app.clear_row(23);
        return selection;
    }
}

}  // namespace qv::ar
