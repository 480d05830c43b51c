/*
 * Exercises the check that a case's GL codes go through for posting. A test fills the ledger
 * through add() and the case's charges through detail; check() then reads the ledger back and runs
 * the check, whose reports collect in talk. Plain errors go to talk.messages, merchandise rows
 * with their question or refusal to talk.rows. Both keep their entries from one call to the next,
 * so a test that checks twice sees the reports of both runs.
 */
#include "ar/bookkeeping/gl_checks.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ar/bookkeeping/books.h"
#include "ar/bookkeeping/stored_ledger.h"
#include "office/files/catalogue.h"
#include "support/test_office.h"

namespace qv::bookkeeping {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The heading that stands before a merchandise row in talk.rows, parted from it by a bar.
constexpr std::string_view TITLES =
    "       #   GL  Description                Stk# Qnt   Cost     Sale";

class gl_checks_test : public ::testing::Test {
protected:
    gl_checks_test() { owner = office.add_case("DOE, JANE", "26-001"); }

    void add(int code, double amount, std::int16_t posted = office::UNPOSTED) {
        office::ar_transaction transaction{};
        transaction.owner = owner;
        transaction.date = {1, 4, 2026};
        transaction.explanation = text<44>::padded("LINE");
        transaction.code = static_cast<std::int16_t>(code);
        transaction.amount = static_cast<float>(amount);
        transaction.posted = posted;
        office.records.insert(transaction);
    }
    bool check() {
        auto file = office.records.files().open<office::ar_transaction>();
        posting_ledger ledger{file, {}};
        EXPECT_EQ(read_ledger(file, owner, ledger.positions), BTRV_OK);
        return check_gl_codes(ledger, detail, talk);
    }

    testing::test_office office;
    office::case_key owner;
    office::case_detail_record detail{};
    recording_talk talk;
};

// The unposted 1110 at the head of the ledger brings the charges in detail into the check. Reports
// count slots from 1, so cash_advances[3] is CSH ADV 04. The rows with 2030, 9100 and 1165 fit
// their groups and leave no message.
TEST_F(gl_checks_test, every_charge_needs_a_gl_code_of_its_group) {
    add(1110, 5000);
    detail.services[0] = {4700, text<26>("CASKET"), 100};
    detail.services[1] = {0, text<26>("NO CODE"), 45.5};
    detail.services[2] = {2030, text<26>("TAX"), 3};
    detail.cash_advances[3] = {9500, text<26>("FLOWERS"), 80, {}};
    detail.cash_advances[4] = {9100, text<26>("CLERGY"), 80, {}};
    detail.allowances[0] = {1165, text<26>("PAID"), 200};
    detail.allowances[1] = {4000, text<26>("WRONG"), 1};
    EXPECT_FALSE(check());
    EXPECT_THAT(
        talk.messages,
        ElementsAre("SERV 01: Bad GL code: 4700", "SERV 02: Price without GL code:    45.50",
                    "CSH ADV 04: Bad GL code: 9500", "ALLOW 02: Bad GL code: 4000"));
}

// The 1110 is already posted, so the casket's 4700, refused in the test above, goes unreported.
// Unposted transactions are still checked: 8110 passes and 5000 does not.
TEST_F(gl_checks_test, a_posted_memorandum_is_not_checked_again_and_later_codes_are) {
    add(1110, 5000, office::POSTED);
    add(8110, 12);
    add(5000, 10);
    add(7620, -20, office::POSTED);
    detail.services[0] = {4700, text<26>("CASKET"), 100};
    EXPECT_FALSE(check());
    EXPECT_THAT(talk.messages, ElementsAre("AR: Bad GL code: 5000"));
}

// A sale price of 0 against a cost of 900 brings up the question, and the answer becomes the
// result.
TEST_F(gl_checks_test, merchandise_without_a_price_may_be_given_away) {
    add(1110, 5000);
    detail.merchandise[0] = {4710, text<24>("OAK CASKET"), 0, 900, 0, 1, text<4>("C123")};
    talk.give_away = true;
    EXPECT_TRUE(check());
    talk.give_away = false;
    EXPECT_FALSE(check());
    // The description is set flush right: 16 spaces and the 10 characters of OAK CASKET fill 26
    // columns.
    const std::string line =
        "MERCH 01: 4710 " + std::string(16, ' ') + "OAK CASKET C123 001   900.00     0.00";
    EXPECT_THAT(talk.rows, ElementsAre(std::string(TITLES) + "|" + line + "|" +
                                           "No price given for this transaction, do you want to "
                                           "give this away? (Y/N) ",
                                       std::string(TITLES) + "|" + line + "|" +
                                           "No price given for this transaction, do you want to "
                                           "give this away? (Y/N) "));
}

// Slot 0 lacks the stock number and slot 1 the quantity. Slot 2, with no GL code, cost or price,
// passes, as does the complete slot 3, so two rows are expected.
TEST_F(gl_checks_test, merchandise_without_its_stock_number_or_quantity_is_refused) {
    add(1110, 5000);
    detail.merchandise[0] = {4710, text<24>("OAK CASKET"), 0, 900, 2400, 1, text<4>("    ")};
    detail.merchandise[1] = {4730, text<24>("VAULT"), 0, 300, 800, 0, text<4>("V1")};
    detail.merchandise[2] = {0, text<24>("FREE"), 0, 0, 0, 0, text<4>("V1")};
    detail.merchandise[3] = {4740, text<24>("URN"), 0, 50, 150, 1, text<4>("U7")};
    EXPECT_FALSE(check());
    ASSERT_EQ(talk.rows.size(), 2U);
    EXPECT_THAT(talk.rows[0],
                ::testing::EndsWith("|Transaction can't be posted due to missing information, fix "
                                    "and try again."));
    EXPECT_THAT(talk.rows[1], ::testing::HasSubstr("MERCH 02: 4730"));
    EXPECT_THAT(talk.messages, IsEmpty());
}

TEST_F(gl_checks_test, a_transaction_that_cannot_be_read_is_reported_and_f3_ends_the_check) {
    add(1110, 5000);
    add(5000, 10);
    auto file = office.records.files().open<office::ar_transaction>();
    posting_ledger ledger{file, {}};
    ASSERT_EQ(read_ledger(file, owner, ledger.positions), BTRV_OK);
    // No record can be read at 999999, so the read fails between the two real transactions.
    ledger.positions.insert(ledger.positions.begin() + 1, 999999);
    EXPECT_FALSE(check_gl_codes(ledger, detail, talk));
    // Messages are now answered as if by F3: the check ends at the unreadable record, returns true
    // and does not reach the 5000.
    talk.quit_messages = true;
    EXPECT_TRUE(check_gl_codes(ledger, detail, talk));
    EXPECT_THAT(talk.messages, ElementsAre(::testing::StartsWith("Can't find A/R record - "),
                                           "AR: Bad GL code: 5000",
                                           ::testing::StartsWith("Can't find A/R record - ")));
}

}  // namespace
}  // namespace qv::bookkeeping
