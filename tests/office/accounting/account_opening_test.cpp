/*
 * Checks how a case's memorandum of charges becomes the first entries of its account. The fixture
 * prepares a case with one service of 1000 and a location with its rates; a test adjusts them and
 * calls open_account, which returns the opening transactions and also fills in the account it is
 * given. The last test covers the sales tax by itself.
 */
#include "office/accounting/account_opening.h"

#include <gmock/gmock.h>

namespace qv::office {
namespace {

class opening : public ::testing::Test {
protected:
    void SetUp() override {
        // The tests start from one unmarked service, which bears no tax. Those about tax set the
        // mark themselves.
        account.key = {text<30>::padded("DOE, JANE"), text<9>::padded("26-001")};
        account.death_date = {20, 12, 2026};
        detail.services[0].code = 4010;
        detail.services[0].amount = 1000;
        location.grace_days = 30;
        location.apr = 18;
        location.state_tax_rate = 6.875f;
    }

    case_record account{};
    case_detail_record detail{};
    location_record location{};
};

TEST_F(opening, the_balance_forward_carries_the_memorandum_and_starts_the_grace_period) {
    detail.services[0].description[0] = '\x10';  // taxable
    const std::vector<ar_transaction> opened = open_account(account, detail, location);
    ASSERT_EQ(opened.size(), 1U);
    EXPECT_EQ(opened[0].code, CODE_BALANCE_FORWARD);
    EXPECT_EQ(opened[0].explanation.view(), "Balance forward from memorandum of charges.");
    // 1000 plus 6.875% tax is 1068.75. The rates are copied into the account's sums along with the
    // balance.
    EXPECT_FLOAT_EQ(opened[0].amount, 1068.75f);
    EXPECT_DOUBLE_EQ(account.sums.balance, 1068.75);
    EXPECT_DOUBLE_EQ(account.sums.state_tax_rate, 6.875);
    EXPECT_DOUBLE_EQ(account.sums.apr, 18);
    // The death on 20 December plus 30 days of grace falls on 19 January, across the end of the
    // year.
    EXPECT_EQ(account.due_date, (packed_date{19, 1, 2027}));
    EXPECT_EQ(account.reminder_level, 1);
}

TEST_F(opening, money_received_at_arrangement_follows_as_a_credit) {
    // An allowance with this code is money already received. It becomes a second transaction of
    // -300 beside the charge of 1000, while the total of credits holds it as a positive 300.
    detail.allowances[0].code = CODE_BALANCE_FORWARD;
    detail.allowances[0].amount = 300;
    location.reference_date = 1;  // the service, which has no date yet: the death stands in
    const std::vector<ar_transaction> opened = open_account(account, detail, location);
    ASSERT_EQ(opened.size(), 2U);
    EXPECT_EQ(opened[1].explanation.view(), "Amount received at arrangement.");
    EXPECT_FLOAT_EQ(opened[1].amount, -300);
    EXPECT_EQ(opened[1].date, account.death_date);
    EXPECT_DOUBLE_EQ(account.sums.balance, 700);
    EXPECT_DOUBLE_EQ(account.sums.account_credits, 300);
}

TEST_F(opening, a_payor_account_names_its_case_and_bears_no_tax) {
    account.case_type = text<2>("TW");
    // Marked taxable on purpose: the amount must stay 1000 and not become 1068.75, because the
    // case type alone switches the tax off.
    detail.services[0].description[0] = '\x10';  // taxable
    const std::vector<ar_transaction> opened = open_account(account, detail, location);
    EXPECT_EQ(opened.at(0).explanation.trimmed(), "Case: 26-001-DOE, JANE");
    EXPECT_FLOAT_EQ(opened.at(0).amount, 1000);
}

TEST(sales_tax, the_local_tax_of_tennessee_stops_at_the_cap) {
    location_record location{};
    location.state_code = text<2>("TN");
    location.state_tax_rate = 6;
    location.local_tax_rate = 2.25f;
    location.tax_cap = 1600;
    // The state takes 6% of the full 2000 = 120. The local 2.25% applies to the first 1600 only,
    // giving 36 where the full amount would give 45.
    const sales_tax tax = tax_on(2000, location);
    EXPECT_DOUBLE_EQ(tax.state, 120);
    EXPECT_DOUBLE_EQ(tax.local, 36);
    location.state_code = text<2>("GA");
    // The same rates and amount under another state code give no local tax, so the code decides
    // and not the rate.
    EXPECT_DOUBLE_EQ(tax_on(2000, location).local, 0);
}

}  // namespace
}  // namespace qv::office
