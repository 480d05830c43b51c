/*
 * Checks how single transactions change the running sums and status of an account, and how an
 * account's age is graded. A code selects the total that an amount enters, and the balance moves
 * with it. Adding and removing are exact opposites, which lets a change be applied as the old form
 * taken out and the new one put in. Codes outside the known ranges are still counted but reported.
 */
#include "office/accounting/totals.h"

#include <gmock/gmock.h>

#include "office/dates.h"

namespace qv::office {
namespace {

ar_transaction transaction(int code, float amount) {
    ar_transaction made;
    made.code = static_cast<std::int16_t>(code);
    made.amount = amount;
    made.posted = UNPOSTED;
    return made;
}

TEST(totals, a_transaction_goes_into_the_total_of_its_code_and_comes_out_of_it_again) {
    const struct {
        int code;
        float amount;
        // A pointer to a member, so each row can name the total it expects to move.
        le<double> case_sums::*total;
        double expected;
        bool known = true;
    } cases[] = {
        {1160, -100, &case_sums::account_credits, 100},
        {1120, -100, &case_sums::account_credits, 100},
        {7620, -100, &case_sums::account_credits, 100},
        {4950, -50, &case_sums::account_allowances, 50},
        {4899, 19.99F, &case_sums::account_charges, 19.99},
        {9499, -20, &case_sums::account_charges, -20},
        {2030, 6, &case_sums::account_state_tax, 6},
        {2040, 2, &case_sums::account_local_tax, 2},
        {8110, 14.79F, &case_sums::finance_charges, 14.79},
        {1999, 20, &case_sums::account_credits, -20, false},
        {2000, 20, &case_sums::account_charges, 20, false},
        {9500, -20, &case_sums::account_credits, 20, false},
    };
    for (const auto& [code, amount, total, expected, known] : cases) {
        const case_sums sums = add_ar_amount({}, transaction(code, amount));
        EXPECT_EQ(sums.*total, expected) << code;
        EXPECT_FLOAT_EQ(sums.balance, amount) << code;
        EXPECT_EQ(is_known_ar_code(code), known) << code;
        // Compares bytes, so a leftover fraction, a negative zero or a change to another field
        // would fail, where comparing the balance alone might not.
        EXPECT_TRUE(same_bytes(remove_ar_amount(sums, transaction(code, amount)), case_sums{}))
            << code;
    }
}

TEST(totals, tax_rates_keep_their_third_decimal) {
    case_sums sums;
    sums.state_tax_rate = 6.875;
    sums.local_tax_rate = 0.125;
    // Amounts are rounded to cents when one is added. The rates live among the same sums and must
    // not be, or 6.875 would turn into 6.88.
    sums = add_ar_amount(sums, transaction(1160, -1));
    EXPECT_EQ(sums.state_tax_rate, 6.875);
    EXPECT_EQ(sums.local_tax_rate, 0.125);
}

TEST(totals, the_status_letter_follows_the_last_payment) {
    const struct {
        int code;
        float amount;
        std::string_view case_type, company;
        std::int16_t mark_settled;
        char status;
    } cases[] = {
        {1160, -99.99F, "FA", "", 1, 'R'}, {1160, -101, "TW", "", 1, 'T'},
        {1160, -100, "FA", "", 1, 'S'},    {1160, -100, "FA", "", 0, 'A'},
        {7620, -100, "FA", "", 1, 'B'},    {1160, -100, "FA", "QV1", 1, 'R'},
    };
    for (const auto& [code, amount, case_type, company, mark_settled, status] : cases) {
        case_record account;
        account.status = STATUS_AT_NEED;
        account.case_type = text<2>(case_type);
        account.sums.balance = 100;
        location_record location;
        location.company_id = text<3>::padded(company);
        location.mark_settled = mark_settled;
        bool written_off = false;
        // The returned list holds the unknown codes met, so an empty one means that both code and
        // change were recognised.
        EXPECT_THAT(apply_ar_change(account, written_off, location, {transaction(code, amount)}),
                    ::testing::IsEmpty());
        EXPECT_EQ(account.status, status) << code << ' ' << amount;
    }
}

TEST(totals, a_change_replaces_the_old_form_and_reports_an_unknown_code) {
    case_record account;
    account.sums = add_ar_amount({}, transaction(5555, 20));
    bool written_off = false;
    // 20 - 20 + 35 leaves 35. The unknown code belongs to the transaction being removed, and is
    // reported all the same.
    EXPECT_THAT(apply_ar_change(account, written_off, {},
                                {.added = transaction(4000, 35), .removed = transaction(5555, 20)}),
                ::testing::ElementsAre(5555));
    EXPECT_EQ(account.sums.balance, 35);
    EXPECT_EQ(account.sums.account_charges, 35);
}

TEST(totals, an_account_ages_in_steps_of_thirty_days) {
    const auto age_after = [](int days) {
        constexpr packed_date CASE_DATE{15, 12, 2026};
        return age_of_account(CASE_DATE, add_days(CASE_DATE, days));
    };
    // A limit still belongs to the lower step: day 30 is current and day 31 is not, day 90 is over
    // 60 and day 91 over 90. Starting on 15 December takes the count across a year's end.
    EXPECT_EQ(age_after(30), account_age::current);
    EXPECT_EQ(age_after(31), account_age::over_30_days);
    EXPECT_EQ(age_after(90), account_age::over_60_days);
    EXPECT_EQ(age_after(91), account_age::over_90_days);
}

}  // namespace
}  // namespace qv::office
