/*
 * Checks simple daily interest on receivable accounts and on preneed contracts. Small helpers
 * build transactions from a day number, a code and an amount, and the tests hand a list of them to
 * the interest functions together with a closing day. The functions return an amount rounded to
 * cents, or a refusal that says why there is none. Yearly rates are spread over 365 days.
 */
#include "office/accounting/interest.h"

#include <gmock/gmock.h>

#include <vector>

#include "office/dates.h"

namespace qv::office {
namespace {

// Days count from 1 March 2026.
packed_date day(int number) {
    return add_days({1, 3, 2026}, number);
}

template <class Transaction>
Transaction dated(int day_number, int code, float amount) {
    // A template because the two kinds of transaction are separate types that share these three
    // fields.
    Transaction made;
    made.date = day(day_number);
    made.code = static_cast<std::int16_t>(code);
    made.amount = amount;
    return made;
}

constexpr auto ar = dated<ar_transaction>;
constexpr auto pn = dated<preneed_transaction>;

// 1000.00 at 18 percent, from a case of day -30 that is due on day 0.
class an_account : public ::testing::Test {
protected:
    an_account() {
        account.case_date = day(-30);
        account.due_date = day(0);
        account.sums.apr = 18;
        account.sums.balance = 1000;
    }

    // Takes the list by value so that it can put the opening balance of 1000 in front without
    // touching the caller's list.
    interest_result interest_to(int day_number, std::vector<ar_transaction> later = {}) const {
        later.insert(later.begin(), ar(-30, CODE_BALANCE_FORWARD, 1000));
        return account_interest(account, location, later, day(day_number));
    }

    case_record account;
    location_record location;
};

TEST_F(an_account, bears_interest_on_its_running_balance) {
    const struct {
        std::string_view story;
        std::int16_t options;
        std::vector<ar_transaction> later;
        double interest;
    } cases[] = {
        {"from the due date", 0, {}, 14.79},
        {"from the case date", INTEREST_FROM_CASE_DATE, {}, 29.59},
        {"a payment splits the period", 0, {ar(10, 1160, -400)}, 4.93 + 5.92},
        {"a payment before it", 0, {ar(-40, 1160, -500)}, 7.40},
        {"a payment after it", 0, {ar(60, 1160, -500)}, 14.79},
        {"entered out of order", 0, {ar(20, 1160, -100), ar(10, 1160, -400)}, 4.93 + 2.96 + 2.47},
        {"from the last posting", 0, {ar(5, 8110, 50), ar(20, 8110, 50)}, 4.93},
        {"on interest too", INTEREST_ON_INTEREST, {ar(5, 8110, 50), ar(20, 8110, 50)}, 5.42},
    };
    for (const auto& [story, options, later, interest] : cases) {
        location.interest_options = options;
        EXPECT_DOUBLE_EQ(interest_to(30, later).amount, interest) << story;
    }
}

TEST_F(an_account, has_its_interest_explained_by_the_average_balance) {
    // The pairs of signs are places for the balance, the starting date and the rate. Fifteen days
    // at 1000 and fifteen at 600 average 800. The finished text is longer than the explanation can
    // hold, so its end is cut off.
    location.interest_template = text<36>("On $$ since \x7F\x7F at %% a year");
    const interest_result result = interest_to(30, {ar(15, 1160, -400)});
    EXPECT_EQ(result.code, CODE_INTEREST);
    EXPECT_EQ(result.explanation.view(), "On $800.00 since March 1, 2026 at 18.00% a y");
}

TEST_F(an_account, says_why_it_bears_none) {
    // Day 0 is the due date itself, so no chargeable day has passed. In the next cases interest
    // was already posted on the closing day, and then a payment of 1200 turns the balance into a
    // credit of 200.
    EXPECT_EQ(interest_to(0).refusal, interest_refusal::grace_period);
    EXPECT_EQ(interest_to(30, {ar(30, 8110, 14.79F)}).refusal, interest_refusal::no_time_elapsed);
    EXPECT_EQ(interest_to(30, {ar(0, 1160, -1200)}).refusal, interest_refusal::nothing_owed);
    account.sums.apr = 0;
    EXPECT_EQ(interest_to(30).refusal, interest_refusal::no_rate);
}

TEST_F(an_account, is_spared_interest_on_a_statement_once_it_is_paid) {
    // The payment falls on the closing day, so by dates alone 30 days of interest are due. The
    // stored balance decides: the same transactions give 14.79 while it is 1000 and nothing once
    // it is 0.
    const std::vector transactions{ar(-30, CODE_BALANCE_FORWARD, 1000), ar(30, 1160, -1000)};
    EXPECT_EQ(statement_interest(account, location, transactions, day(30)).amount, 14.79);
    account.sums.balance = 0;
    EXPECT_EQ(statement_interest(account, location, transactions, day(30)).amount, 0);
}

TEST(a_contract, earns_at_the_rate_of_its_funding_since_the_last_posting) {
    preneed_contract contract;
    contract.finance.trust.interest_rate = 12;
    const std::vector deposit{pn(0, 1000, 1000)};
    const interest_result first = contract_interest(contract, FINANCE_TRUST, deposit, day(30));
    EXPECT_EQ(first.amount, 9.86);
    EXPECT_EQ(first.explanation.view(), "Taxable Interest");
    EXPECT_EQ(contract_interest(contract, FINANCE_TRUST, {}, day(30)).amount, 0);
    // Only the trust has a rate so far, so asking for the other funding is refused even with the
    // same deposit.
    EXPECT_EQ(contract_interest(contract, FINANCE_INSURANCE, deposit, day(30)).refusal,
              interest_refusal::no_rate);

    contract.finance.insurance.interest_rate = 10;
    contract.interest_tax = 'B';
    // The interest posted on day 14 restarts the count and, unlike on an account by default, joins
    // the balance: 5 days at 2000 and 10 days at 2500, at 10%, make 9.59. Leaving the 10 out would
    // give 9.55.
    const std::vector ledger{pn(0, 1000, 1990), pn(14, 3110, 10), pn(19, 1000, 500)};
    const interest_result second = contract_interest(contract, FINANCE_INSURANCE, ledger, day(29));
    EXPECT_EQ(second.amount, 9.59);
    EXPECT_EQ(second.code, CODE_PRENEED_INTEREST_BENEFICIARY);
    EXPECT_EQ(contract_interest(contract, FINANCE_INSURANCE, ledger, day(14)).refusal,
              interest_refusal::no_time_elapsed);
}

}  // namespace
}  // namespace qv::office
