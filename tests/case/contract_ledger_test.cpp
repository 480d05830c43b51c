/*
 * Exercises the transaction ledger on the preneed page of a case: adding, changing, deleting and
 * scrolling lines, posting interest, and the ways of leaving. A contract belongs to the case
 * through the social security number, and a transaction belongs to a contract through the contract
 * number, so the records that the fixture stores have to agree on both. Changes are filed while
 * the page is open, so a test can stop without a leaving key and still compare the file with the
 * screen.
 */
#include "case/preneed/contract_ledger.h"

#include <random>

#include "case/find/find_case.h"
#include "case/preneed/preneed_page.h"
#include "fixture.h"
#include "office/files/catalogue.h"
#include "office/money.h"
#include "office/texts.h"

namespace qv::cases {
namespace {

constexpr std::uint32_t CASE_SSN = 123456789;

class contract_ledger_page : public case_test {
protected:
    void SetUp() override {
        install_inventory();
        key_ = office.add_case("DOE, JANE", "26-001", [](case_record& head, case_detail_record&) {
            head.status = STATUS_PRENEED;
            head.ssn = text<11>("123-45-6789");
            head.ssn_number = static_cast<std::int32_t>(CASE_SSN);
        });
        preneed_finance_record trust{};
        trust.code = text<4>::padded("TR1");
        trust.finance_type = FINANCE_TRUST;
        office.records.insert(trust);
    }

    // A stored contract funded by the trust at `rate` percent.
    void add_contract(float rate = 12, char tax_letter = 'F') {
        preneed_contract contract{};
        contract.case_id = CASE_SSN;
        contract.contract_number = text<9>::padded("PN-1");
        contract.date = {1, 1, 2026};
        contract.finance_code = text<4>::padded("TR1");
        contract.interest_tax = tax_letter;
        contract.finance.trust.interest_rate = rate;
        office.records.insert(contract);
    }

    void add_transaction(packed_date date, float amount, std::int16_t code = 1110) {
        preneed_transaction line{};
        line.contract_number = text<9>::padded("PN-1");
        line.date = date;
        line.amount = amount;
        line.code = code;
        line.explanation = text<44>("Deposit");
        office.records.insert(line);
    }

    // On the preneed page of the case, in its ledger.
    template <class... Steps>
    int in_ledger(const Steps&... steps) {
        // Expects a stored contract: Enter and twelve Downs then lead to the list. Tests without
        // one answer Y instead and call run_piece themselves.
        return run_piece(
            [&](case_program& app) {
                load(app, key_);
                open_preneed_page(app);
            },
            "<Enter>", "<Down*12>", steps...);
    }

    std::vector<preneed_transaction> ledger() const {
        return office.records.all<preneed_transaction>();
    }

    case_key key_;
};

// What the file holds and what the page shows agree after every step, whichever way the page is
// left: each change is filed at once.
TEST_F(contract_ledger_page, a_random_run_files_every_change_and_shows_the_running_sums) {
    add_contract();
    add_transaction({1, 11, 2026}, 1000);
    std::mt19937 random(20261229);
    const auto amount = [&] {
        return std::to_string(std::uniform_int_distribution<int>(-99999, 99999)(random));
    };
    // Interest from 11/01 to today, 12/26; more of it finds no time elapsed.
    testing::script keys("<F11>");
    // The deposit and the first interest line. From here count mirrors the list: a further F11
    // adds nothing, deleting stops at one line, and ten lines fill rows 11 to 20, so the running
    // sums can be read without scrolling.
    int count = 2;
    for (int step = 0; step < 30; ++step) {
        const int choice = std::uniform_int_distribution<int>(0, 4)(random);
        if (choice == 0 && count > 1) {
            keys.add("<Del>Y");
            --count;
        } else if (choice == 1) {
            keys.add("<Enter><Down*3><Home>" + amount() + "<F1>");
        } else if (choice == 2 && count > 1) {
            keys.add("<F11>");
        } else if (count < 10) {
            keys.add("<Ins>Line<Enter>1110<Enter>" + amount() + "<F1>");
            ++count;
        }
        // Keys that the list ignores, and moves that stay within it.
        keys.add(std::string(step % 3, 'x') + (step % 2 == 0 ? "<PgUp>" : "<Down>"));
    }
    std::vector<std::string> shown;
    keys.add([&](const testing::screen_text& screen) {
        for (int row = 11; row < 11 + count; ++row) {
            shown.push_back(screen.at({row, 71}, 8));
        }
    });
    in_ledger(keys);  // the terminal is lost here
    const std::vector<preneed_transaction> stored = ledger();
    ASSERT_EQ(std::ssize(stored), count);
    // The list keeps the order in which they were added; the file's is by date.
    double sum = 0;
    for (const preneed_transaction& line : stored) {
        sum = round_cents(sum + round_cents(line.amount));
    }
    double running = 0;
    std::vector<preneed_transaction> listed = stored;
    // Sorting by id restores the order of the list. Rounding to cents at each step makes the total
    // the same in either order, which the last check relies on.
    std::ranges::sort(listed, {}, [](const preneed_transaction& line) { return int{line.id}; });
    for (int index = 0; index < count; ++index) {
        running = round_cents(running + round_cents(listed[index].amount));
        EXPECT_EQ(shown.at(index), format("%8.2f", running)) << index;
    }
    EXPECT_DOUBLE_EQ(running, sum);
}

TEST_F(contract_ledger_page, a_new_transaction_is_filed_under_the_contract_and_listed_below) {
    add_contract();
    add_transaction({1, 1, 2026}, 1000);
    // 1000 + 250.50 gives 1250.50; changed to -50 the line brings 950.00, and once the first line
    // is deleted it stands alone at -50.00. The x before N is a key that the question ignores.
    // Answering N after F3 returns to the window with the typed amount intact, so F1 can still
    // file it.
    in_ledger("<Ins>", shows("Insert a P/N Transaction"), shows("----- Explanation -----"),
              row_shows(10, "12/26/26"), "Payment<Enter>", "<F1>",
              shows("Can't insert transaction without P/N CODE or DATE"), "x",
              "1110<Enter>25050<F1>", row_shows(12, "Payment"),
              row_shows(12, "1110│   250.50│ 1250.50"), "<Enter>",
              shows("Modify a P/N Transaction"), "<Down*3><Home>-5000<Enter><F3>",
              shows("Are you sure you want to leave this transaction without saving?"), "N", "<F1>",
              row_shows(12, "1110│   -50.00│  950.00"), "<Up><Del>",
              shows("Are you sure you want to delete this transaction? (Y/N)"), "xN",
              row_shows(11, "1000.00"), "<Del>Y", row_shows(11, "1110│   -50.00│  -50.00"),
              lacks("1000.00"), "<F1>");
    const std::vector<preneed_transaction> stored = ledger();
    ASSERT_EQ(stored.size(), 1U);
    EXPECT_EQ(stored[0].contract_number.trimmed(), "PN-1");
    EXPECT_EQ(stored[0].date, (packed_date{26, 12, 2026}));
    EXPECT_EQ(stored[0].explanation.trimmed(), "Payment");
    EXPECT_FLOAT_EQ(stored[0].amount, -50);
}

TEST_F(contract_ledger_page, a_long_ledger_opens_on_its_last_lines_and_scrolls_by_tens) {
    add_contract();
    for (std::uint8_t day = 1; day <= 30; ++day) {
        // Day n has a running sum of n × 100. The page opens on days 25 to 30 above empty rows,
        // Ctrl-End fills its ten rows with days 21 to 30, and Ctrl-Home shows days 11 to 20. The
        // first PgDn stays on that page and the second turns it; Up from the top line scrolls by
        // one.
        add_transaction({day, 11, 2026}, 100);
    }
    in_ledger(row_shows(11, "11/25/26"), row_shows(11, " 2500.00"), row_shows(16, "11/30/26"),
              row_shows(17, "        │"), "<Ctrl-End>", row_shows(20, "11/30/26"),
              row_shows(11, "11/21/26"), row_shows(11, " 2100.00"), "<Ctrl-Home>",
              row_shows(11, "11/11/26"), row_shows(20, " 2000.00"), "<PgDn>",
              row_shows(11, "11/11/26"), "<PgDn>", row_shows(20, "11/30/26"), "<PgUp><PgUp>",
              row_shows(11, "11/11/26"), "<Up>", row_shows(11, "11/10/26"), "<Ctrl-Home><Up>",
              lacks("Press INS"), "<F3>Y");
}

TEST_F(contract_ledger_page, interest_is_posted_from_the_last_posting_in_the_contracts_kind) {
    add_contract(12, 'F');
    // January 1 to 31 is 30 days: 1000 × 0.12 × 30 / 365 = 9.86. The next posting covers the 329
    // days to 12/26 on 1009.86, earlier interest included, and gives 109.23. A third finds no days
    // left and adds no line.
    add_transaction({1, 1, 2026}, 1000);
    // In the window up to a typed date; from the list up to today, 12/26/26.
    in_ledger("<Ins><Up><Home>013126<Enter><F11>",
              row_shows(12, "Interest Taxable to Funeral Home"), row_shows(12, "3110"),
              row_shows(12, "9.86"), "<F1>", row_shows(12, "3110│     9.86│ 1009.86"), "<F11>",
              row_shows(13, "3110│   109.23│ 1119.09"), "<F11>", row_shows(14, "        │"),
              "<F1>");
    const std::vector<preneed_transaction> stored = ledger();
    ASSERT_EQ(stored.size(), 3U);
    EXPECT_EQ(stored[1].interest_mark, 1);
    EXPECT_EQ(stored[2].date, (packed_date{26, 12, 2026}));
}

TEST_F(contract_ledger_page, interest_without_a_rate_leaves_an_entry_that_cannot_be_filed) {
    add_contract(0);
    add_transaction({1, 1, 2026}, 1000);
    // At a zero rate F11 adds no line to the list. In the window it clears what was typed and
    // leaves the date, so F1 is refused for want of a code.
    in_ledger("<F11>", row_shows(12, "        │"), "<Ins>Note<Enter>1110<Enter><F11>",
              row_shows(10, "12/26/26"), lacks("Note"), lacks("1110"), "<F1>",
              shows("Can't insert transaction without P/N CODE or DATE"), "x<F3>Y", "<F1>");
    EXPECT_EQ(ledger().size(), 1U);
}

TEST_F(contract_ledger_page, f3_is_refused_while_a_transaction_added_on_the_visit_is_on_file) {
    add_contract();
    // The deposit is already on file, so F3 is refused until it is deleted. The second Del meets
    // an empty list and brings up an error message; only then does F3 ask its question.
    in_ledger("<Ins>Deposit<Enter>1110<Enter>10000<F1>", "<F3>",
              row_shows(23, "  To QUIT without saving delete all the transactions first."),
              "<Down*12><Del>Y", "<Del>Y", shows("Error retrieving P/N record 0 - "), "x", "<F3>",
              shows("Are you SURE you want to QUIT without saving?"), "Y");
    EXPECT_THAT(ledger(), ::testing::IsEmpty());
}

// A contract that was never stored cannot be found again once the program is cut off, so the
// lines filed for it on the visit go with it; a stored one keeps them.
TEST_F(contract_ledger_page, lines_of_a_contract_never_stored_go_when_the_terminal_is_lost) {
    // The number changes from PN-9 to PN-8 between the two lines, so the clearing has to reach
    // both. The check of row 12 proves that they were listed together before the cut.
    run_piece(
        [&](case_program& app) {
            load(app, key_);
            open_preneed_page(app);
        },
        "Y", "<Down*12>", "<Up*11><Home>PN-9<Enter><Down*10>",
        "<Ins>Deposit<Enter>1110<Enter>10000<F1>", "<Up*11><Home>PN-8<Enter><Down*10>",
        "<Ins>Gift<Enter>1110<Enter>500<F1>", row_shows(12, "1110"));  // the terminal is lost here
    EXPECT_THAT(ledger(), ::testing::IsEmpty());
    EXPECT_THAT(office.records.all<preneed_contract>(), ::testing::IsEmpty());

    add_contract();
    in_ledger("<Ins>Deposit<Enter>1110<Enter>10000<F1>", row_shows(11, "1110"));
    ASSERT_EQ(ledger().size(), 1U);
    EXPECT_EQ(ledger()[0].contract_number.trimmed(), "PN-1");
}

TEST_F(contract_ledger_page, a_full_ledger_takes_no_more_but_can_still_be_changed) {
    add_contract();
    for (int line = 0; line < MAX_CONTRACT_TRANSACTIONS; ++line) {
        add_transaction({1, 1, 2026}, 10);
    }
    in_ledger("<Ins>", lacks("Insert a P/N Transaction"), "<F11>",
              row_shows(16, "1110│    10.00│ 2000.00"), row_shows(17, "        │"),
              "<Enter><Down*3><Home>2000<Enter><F1>", row_shows(11, "1110│    20.00│ 1960.00"),
              "<Del>Y", row_shows(11, "1110│    10.00│ 1950.00"), "<F1>");
    EXPECT_EQ(ledger().size(), MAX_CONTRACT_TRANSACTIONS - 1U);
}

TEST_F(contract_ledger_page, a_contract_without_a_number_takes_no_transactions) {
    // The gift has its code and amount, so the contract number is what it lacks.
    run_piece(
        [&](case_program& app) {
            load(app, key_);
            open_preneed_page(app);
        },
        "Y", "<Down*12>", "<Ins>Gift<Enter>1110<Enter>100<F1>", "<F3>Y");
    EXPECT_THAT(ledger(), ::testing::IsEmpty());
}

// Transactions added after the number was changed on the page stay with the stored contract
// until the page is stored, which takes them all along.
TEST_F(contract_ledger_page, new_lines_follow_the_stored_number_until_the_page_is_stored) {
    add_contract();
    // Eleven Ups reach the contract number; Enter goes down one field and ten Downs complete the
    // way back. PN-1 is still the number on file, so the line can be found under it after the cut.
    in_ledger("<Up*11><Home>PN-5<Enter><Down*10>", "<Ins>Deposit<Enter>1110<Enter>10000<F1>",
              row_shows(11, "1110"));  // the terminal is lost here
    ASSERT_EQ(ledger().size(), 1U);
    EXPECT_EQ(ledger()[0].contract_number.trimmed(), "PN-1");
}

}  // namespace
}  // namespace qv::cases
