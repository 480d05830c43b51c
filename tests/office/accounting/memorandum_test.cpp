/*
 * Checks how the lines of a memorandum add up to tax bases, taxes and totals. Lines are filled
 * with a code, an amount and a mark, which is the first character of the description, and
 * memorandum_totals sums them under the tax settings of a state or a location. The first two tests
 * set the state directly and look at the bases; the fixture's tests derive the settings from an
 * account and its location and look at the finished totals.
 */
#include "office/accounting/memorandum.h"

#include <gmock/gmock.h>

#include "office/records/transaction_codes.h"

namespace qv::office {
namespace {

constexpr int SERVICE = 4000;
constexpr int FLOWERS = 4820;
// An ordinary letter, as a description without a tax mark would begin with.
constexpr char UNMARKED = 'A';

template <class Line>
void fill(Line& line, int code, float amount, char mark = UNMARKED) {
    line.code = static_cast<std::int16_t>(code);
    line.description[0] = mark;
    line.amount = amount;
}

tax_settings in_state(std::string_view code, double exemption = 0) {
    return {.state_code = text<2>(code), .cap = 1600, .exemption = exemption};
}

// The four marks weigh 1, 2, 4 and 8, and each group has two decimal places to itself, so a base
// spells out which lines went into it.
TEST(memorandum, each_state_taxes_the_marks_in_its_own_way) {
    case_detail_record lines;
    int index = 0;
    for (const char mark : {UNMARKED, MARK_TAXABLE, MARK_TAXABLE_LOCALLY, MARK_TAX_FREE}) {
        // Gives 1, 2, 4, 8 in the order of the marks. Services count ten thousands, merchandise
        // hundreds, cash advances units and allowances hundredths, so no two lines can be confused
        // in a sum.
        const auto weight = static_cast<float>(1 << index);
        fill(lines.services[index], SERVICE, weight * 10000, mark);
        fill(lines.merchandise[index], FLOWERS, weight * 100, mark);
        fill(lines.cash_advances[index], 9000, weight, mark);
        fill(lines.allowances[index], 4900, weight / 100, mark);
        ++index;
    }
    const struct {
        std::string_view state;
        double state_base, local_base;
    } cases[] = {
        {"TN", 20702 - 0.08, 20702 - 0.08}, {"IL", 20702 - 0.08, 1600},
        {"NC", 150302 - 0.08, 404 - 0.04},  {"CT", 20302 - 0.08, 40404 - 0.04},
        {"OH", 20302 - 0.08, 40404 - 0.04},
    };
    for (const auto& [state, state_base, local_base] : cases) {
        const case_sums sums = memorandum_totals(lines, in_state(state));
        EXPECT_DOUBLE_EQ(sums.state_tax_base, state_base) << state;
        EXPECT_DOUBLE_EQ(sums.local_tax_base, local_base) << state;
    }
}

TEST(memorandum, exemption_and_cap_go_by_the_state) {
    const struct {
        std::string_view state;
        float casket, vault, flowers;
        double state_base, local_base;
    } cases[] = {
        {"TN", 3000, 800, 0, 2800, 1600}, {"TN", 1200, 3000, 0, 3200, 1800},
        {"TN", 600, 0, 1200, 1200, 1200}, {"TN", 0, 0, 2000, 2000, 1600},
        {"NC", 0, 0, 60, 0, 0},           {"CT", 3000, 0, 0, 2000, 0},
        {"IL", 3000, 0, 0, 3000, 1600},   {"OH", 3000, 0, 0, 3000, 0},
    };
    for (const auto& [state, casket, vault, flowers, state_base, local_base] : cases) {
        case_detail_record lines;
        fill(lines.merchandise[0], CODE_CASKET, casket);
        fill(lines.merchandise[1], CODE_VAULT, vault);
        fill(lines.merchandise[2], FLOWERS, flowers);
        const case_sums sums = memorandum_totals(lines, in_state(state, 1000));
        EXPECT_EQ(sums.state_tax_base, state_base) << state << ' ' << casket;
        EXPECT_EQ(sums.local_tax_base, local_base) << state << ' ' << casket;
    }
}

class a_priced_case : public ::testing::Test {
protected:
    a_priced_case() {
        fill(lines.services[0], SERVICE, 2500.10F);
        // A tax typed in as a line. It carries the taxable mark to show that tax is not charged on
        // it, and it stays out of the subtotal.
        fill(lines.services[17], CODE_STATE_TAX, 10, MARK_TAXABLE);
        fill(lines.merchandise[0], CODE_CASKET, 1999.99F);
        lines.merchandise[0].cost = 700;
        fill(lines.cash_advances[0], 9000, 300, MARK_TAXABLE_LOCALLY);
        fill(lines.allowances[0], CODE_RECEIVED_AT_ARRANGEMENT, 500);
        fill(lines.allowances[1], 1165, 255);
        fill(lines.allowances[2], 4950, 100);
        fill(lines.allowances[3], CODE_STATE_TAX, 4);
        location.state_tax_rate = 6.875F;
        location.local_tax_rate = 1;
    }

    case_sums totals(bool has_transactions = false) const {
        // Settings are worked out at each call, so a test may change the account or the location
        // between calls.
        return memorandum_totals(lines, tax_settings_for(account, location, has_transactions));
    }

    case_record account;
    case_detail_record lines;
    location_record location;
};

TEST_F(a_priced_case, adds_up_by_kind) {
    const case_sums sums = totals();
    // The amounts are floats, and 2500.10 has no exact form, so these equalities hold only because
    // sums are rounded to cents.
    EXPECT_EQ(sums.subtotal, 4800.09);
    EXPECT_EQ(sums.merchandise_cost, 700);
    // 6.875% of the casket's 1999.99 is 137.50; the typed tax of 10 is added and the 4 among the
    // allowances taken off. The unmarked service bears none.
    EXPECT_EQ(sums.state_tax, 137.50 + 10 - 4);
    EXPECT_EQ(sums.local_tax, 3);
    EXPECT_EQ(sums.allowances, 855);
    EXPECT_EQ(sums.received_at_arrangement, 500);
    EXPECT_EQ(sums.credits, 255);
    EXPECT_EQ(sums.discounts, 100);
    // 4800.09 + 143.50 + 3 less the discount of 100. Credits of 255 and the 500 received are
    // reported but not deducted.
    EXPECT_EQ(sums.memorandum_total, 4846.59);
}

TEST_F(a_priced_case, takes_credits_off_the_total_where_the_location_says_so) {
    location.allowances_are_discounts = 1;
    EXPECT_EQ(totals().credits, 0);
    // Now the 255 counts as a discount and lowers the total; the 500 received still does not.
    EXPECT_EQ(totals().memorandum_total, 4591.59);
}

TEST_F(a_priced_case, bears_only_typed_tax_when_a_payor_is_billed) {
    account.case_type = text<2>(CASE_TYPE_TRADE_WORK);
    // What remains is the typed tax alone, 10 - 4.
    EXPECT_EQ(totals().state_tax, 6);
    EXPECT_EQ(totals().local_tax, 0);
}

TEST_F(a_priced_case, keeps_its_rates_once_its_account_is_open) {
    // Must come before the change of rate, since the sums carry the rates that an open account
    // keeps. Without transactions the new 9% applies: 180 + 6 = 186.
    account.sums = totals();
    location.state_tax_rate = 9;
    EXPECT_EQ(totals(true).memorandum_total, 4846.59);
    EXPECT_EQ(totals(false).state_tax, 186);
}

}  // namespace
}  // namespace qv::office
