/*
 * Turns the memorandum of one case into the flat list of charges that a posting sends. Each
 * section of the detail record is filtered by its own rule and appended through one shared helper,
 * and the two tax lines come from the sums in the case head. Neither record is changed, so the
 * list can be built more than once and comes out the same.
 */
#include "ar/bookkeeping/ledger.h"

#include "office/records/transaction_codes.h"
#include "office/texts.h"
#include "platform/base/strings.h"

namespace qv::bookkeeping {

namespace {

// The description as the pages show it: 24 characters, without the tax mark or trailing blanks.
template <std::size_t N>
std::string description_of(const text<N>& description) {
    std::string_view shown = description.view();
    if (!shown.empty() && (static_cast<unsigned char>(shown[0]) <= 0x11 ||
                           static_cast<unsigned char>(shown[0]) >= 0x7F)) {
        // The mark goes before the cut, so it does not use up one of the places. At most one
        // leading byte is dropped.
        shown.remove_prefix(1);
    }
    return std::string(trim_right(shown.substr(0, office::LINE_DESCRIPTION_WIDTH)));
}

}  // namespace

std::vector<charge_to_post> charges_to_post(const office::case_record& head,
                                            const office::case_detail_record& detail) {
    std::vector<charge_to_post> charges;
    const auto take = [&](const auto& line, int quantity, double amount, std::string stock = {}) {
        charges.push_back(
            {line.code, quantity, description_of(line.description), amount, std::move(stock)});
    };
    for (const office::charge_line& line : detail.services) {
        if (line.code != 0 && line.amount != 0 && !office::is_tax_code(line.code)) {
            take(line, 1, line.amount);
        }
    }
    for (const office::merchandise_line& line : detail.merchandise) {
        // The amount is not tested here, so merchandise at a price of 0 is still sent; a quantity
        // of 0 or a blank stock number drops the line.
        if (line.code != 0 && line.quantity != 0 && !office::is_blank(line.stock_number)) {
            take(line, line.quantity, line.amount, std::string(line.stock_number.view()));
        }
    }
    for (const office::cash_advance_line& line : detail.cash_advances) {
        if (line.code != 0 && line.amount != 0 && !office::is_tax_code(line.code)) {
            take(line, 1, line.amount);
        }
    }
    for (const office::charge_line& line : detail.allowances) {
        // The amount keeps its stored sign; the posting subtracts it from the transaction's total
        // by its code.
        if (office::ALLOWANCE_CODES.contains(line.code) && line.amount != 0) {
            take(line, 1, line.amount);
        }
    }
    if (head.sums.local_tax != 0) {
        charges.push_back({office::CODE_LOCAL_TAX, 1, "Tax 2", head.sums.local_tax, {}});
    }
    if (head.sums.state_tax != 0) {
        // Tax 1 goes through a float, as the line amounts have.
        charges.push_back(
            {office::CODE_STATE_TAX, 1, "Tax 1", static_cast<float>(head.sums.state_tax), {}});
    }
    return charges;
}

}  // namespace qv::bookkeeping
