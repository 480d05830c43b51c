/*
 * Checks, before a posting, that the unposted transactions of a case have general-ledger codes
 * that can be posted. The ledger's entries are read one by one: the one that carries the
 * memorandum has the case's charge lines checked in its place, and the others are checked by their
 * own code. One checker serves the whole walk and counts the problems, which it shows through the
 * talk as it meets them. The check passes when that count is still zero at the end.
 */
#include "ar/bookkeeping/gl_checks.h"

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "office/money.h"
#include "office/records/transaction_codes.h"
#include "office/texts.h"
#include "platform/base/strings.h"

namespace qv::bookkeeping {

namespace {

using office::code_range;

// A single code is written as a range with equal ends, so that it can stand in the same lists as
// the wider ranges.
constexpr code_range BALANCE_FORWARD{office::CODE_BALANCE_FORWARD, office::CODE_BALANCE_FORWARD};
constexpr code_range INTEREST{office::CODE_INTEREST, office::CODE_INTEREST};
constexpr code_range BAD_DEBT{office::CODE_BAD_DEBT, office::CODE_BAD_DEBT};
constexpr code_range SERVICES{4000, 4699};

// Tax codes are accepted whatever the ranges are, so a tax line may stand in any group of charge
// lines as well as among the later codes.
bool is_in(int code, std::span<const code_range> ranges) {
    return office::is_tax_code(code) ||
           std::ranges::any_of(ranges, [code](code_range range) { return range.contains(code); });
}

// A group of charge lines: its codes, and the messages that name its lines from 1.
struct line_group {
    std::vector<code_range> allowed;
    std::string (*price_without_code)(int line, double amount);
    std::string (*bad_code)(int line, int code);
};

const line_group SERVICE_LINES{
    {SERVICES},
    [](int line, double amount) {
        return format("SERV %02d: Price without GL code: %8.2f", line, amount);
    },
    [](int line, int code) { return format("SERV %02d: Bad GL code: %04d", line, code); },
};
const line_group CASH_ADVANCE_LINES{
    {office::CASH_ADVANCE_CODES},
    [](int line, double amount) {
        return format("CSH ADV %02d: Price without GL code: %8.2f", line, amount);
    },
    [](int line, int code) { return format("CSH ADV %02d: Bad GL code: %4d", line, code); },
};
const line_group ALLOWANCE_LINES{
    {office::ALLOWANCE_CODES, office::CREDIT_CODES, BALANCE_FORWARD},
    [](int line, double amount) {
        return format("ALLOW %02d: Price without GL code: %8.2f", line, amount);
    },
    [](int line, int code) { return format("ALLOW %02d: Bad GL code: %04d", line, code); },
};

constexpr std::string_view MERCHANDISE_TITLES =
    "       #   GL  Description                Stk# Qnt   Cost     Sale";

class checker {
public:
    checker(const office::case_detail_record& detail, posting_talk& talk)
        : detail_(detail), talk_(talk) {}

    void check_charges() {
        check_lines(detail_.services, SERVICE_LINES);
        check_merchandise();
        check_lines(detail_.cash_advances, CASH_ADVANCE_LINES);
        check_lines(detail_.allowances, ALLOWANCE_LINES);
    }

    void check_later(int code) {
        if (!is_postable_code(code)) {
            problem(format("AR: Bad GL code: %4d", code));
        }
    }

    bool passed() const { return problems_ == 0; }

private:
    // A template because it takes the services, cash advances and allowances alike; it needs only
    // a size and lines with a code and an amount. A line with neither code nor amount is empty and
    // passes. A code without an amount is still checked, so a service line with code 4700 and
    // amount 0 is reported unless 4700 is a tax code.
    template <class Lines>
    void check_lines(const Lines& lines, const line_group& group) {
        for (std::size_t index = 0; index < lines.size(); ++index) {
            const int code = lines[index].code;
            const float amount = lines[index].amount;
            if (amount != 0 && code == 0) {
                problem(group.price_without_code(static_cast<int>(index) + 1, amount));
            } else if (code != 0 && !is_in(code, group.allowed)) {
                problem(group.bad_code(static_cast<int>(index) + 1, code));
            }
        }
    }

    // Merchandise needs more than a code: a line in use must also have a quantity and a stock
    // number. The code is tested only for being there, not against a range.
    void check_merchandise() {
        for (std::size_t index = 0; index < detail_.merchandise.size(); ++index) {
            const office::merchandise_line& line = detail_.merchandise[index];
            const int quantity = line.quantity;
            const float amount = line.amount;
            const bool stocked = !office::is_blank(line.stock_number);
            // A line with neither quantity nor amount counts as unused, even when it has a code or
            // a description.
            if (quantity == 0 && amount == 0) {
                continue;
            }
            if (line.code != 0 && quantity != 0 && stocked) {
                // The question is put only when the amount is 0. With quantity 2, a code, a stock
                // number and no price, a yes lets the line pass; a no counts as a problem without
                // a second message, since the user has just seen the line.
                if (amount != 0 || give_away(index, line)) {
                    continue;
                }
                ++problems_;
                continue;
            }
            talk_.show_line(MERCHANDISE_TITLES, merchandise_text(index, line),
                            "Transaction can't be posted due to missing information, fix and "
                            "try again.");
            ++problems_;
        }
    }

    bool give_away(std::size_t index, const office::merchandise_line& line) {
        return talk_.ask_about_line(
            MERCHANDISE_TITLES, merchandise_text(index, line),
            "No price given for this transaction, do you want to give this away? (Y/N) ");
    }

    static std::string merchandise_text(std::size_t index, const office::merchandise_line& line) {
        // The description is padded and cut to 26 characters and the stock number to 4, which
        // keeps the columns in place under the titles. The strings from amount_cell are
        // temporaries that last until format has returned, so their c_str pointers hold for the
        // call.
        return format("MERCH %02d: %04d %26.26s %4.4s %03d %s %s", static_cast<int>(index) + 1,
                      int{line.code}, line.description.str().c_str(),
                      line.stock_number.str().c_str(), int{line.quantity},
                      office::amount_cell(line.cost, 8).c_str(),
                      office::amount_cell(line.amount, 8).c_str());
    }

    // The answer to the message is dropped here, so a bad code doesn't stop the check and the user
    // gets to see the remaining problems in the same run.
    void problem(const std::string& message) {
        (void)talk_.show_message(message);
        ++problems_;
    }

    const office::case_detail_record& detail_;
    posting_talk& talk_;
    // Shared by all entries of one walk; it also counts the merchandise lines that the user
    // declined to give away.
    int problems_ = 0;
};

}  // namespace

// Tests the code of a transaction that stands on its own, where check_lines tests a charge line
// against the narrower list of its group.
bool is_postable_code(int code) {
    static constexpr code_range LATER_CODES[] = {INTEREST,
                                                 BALANCE_FORWARD,
                                                 BAD_DEBT,
                                                 office::SALES_CODES,
                                                 office::ALLOWANCE_CODES,
                                                 office::CASH_ADVANCE_CODES,
                                                 office::CREDIT_CODES};
    return is_in(code, LATER_CODES);
}

bool check_gl_codes(posting_ledger& ledger, const office::case_detail_record& detail,
                    posting_talk& talk) {
    checker check(detail, talk);
    // The walk ends at the first NO_POSITION, at the posting limit or at the end of the list,
    // whichever comes first. The size is tested before the entry is read, so the index stays in
    // range.
    for (std::size_t entry = 0;
         entry < ledger.positions.size() && entry < MAX_POSTED_TRANSACTIONS &&
         ledger.positions[entry] != NO_POSITION;
         ++entry) {
        office::ar_transaction transaction{};
        const btrv_status status =
            ledger.file.btrv_get_direct(ledger.positions[entry], transaction);
        if (status != BTRV_OK) {
            // A true answer to this message ends the walk; otherwise the next entry is tried.
            if (talk.show_message(format("Can't find A/R record - %d", status))) {
                break;
            }
            continue;
        }
        // Entries without a code and those already posted are passed over, so their codes can't
        // hold up a new posting.
        if (transaction.code == 0 || !transaction.is_unposted()) {
            continue;
        }
        // The charges are looked up in the case detail and not in the transaction, whose own code
        // is not checked here.
        if (carries_memorandum(entry, transaction)) {
            check.check_charges();
        } else {
            check.check_later(transaction.code);
        }
    }
    return check.passed();
}

}  // namespace qv::bookkeeping
