/*
 * Checks that preneed contracts and their ledgers stay tied to the right case. A contract points
 * to its case by social security number and a transaction to its contract by contract number, so a
 * change of either number has to carry the dependent records along. The tests insert records
 * straight into the office's files, run a piece of the case program with typed keys and expected
 * screens, and then read the files again. Such a piece loads the case first, because the save and
 * the preneed page work on the case in hand. The last test runs the whole program instead.
 */
#include "case/find/find_case.h"
#include "case/preneed/contract_list.h"
#include "case/preneed/preneed_page.h"
#include "case/save/save_case.h"
#include "fixture.h"
#include "office/files/catalogue.h"

namespace qv::cases {
namespace {

// The digits of 123-45-6789 as one number, the form in which a contract refers to its case. Nine
// digits stay below 2147483647, so the cast to a signed field further down loses nothing.
constexpr std::uint32_t FILED_SSN = 123456789;

class contracts : public case_test {
protected:
    void SetUp() override { install_inventory(); }

    // An at-need case, never marked preneed, with two contracts of two transactions each.
    case_key add_case_with_contracts() {
        const case_key key = office.add_case(
            "DOE, JANE", "26-001", [](case_record& head, case_detail_record& detail) {
                head.status = STATUS_RECEIVABLE;
                head.death_date = {20, 12, 2026};
                head.case_date = {21, 12, 2026};
                // The number is filed twice, as typed text and as an integer. Both must name the
                // same person, since the contracts below are tied to the integer.
                head.ssn = text<11>("123-45-6789");
                head.ssn_number = static_cast<std::int32_t>(FILED_SSN);
                detail.bill_to.name = text<30>::padded("DOE, JOHN");
                detail.bill_to.address.line_1 = text<30>::padded("12 ELM STREET");
            });
        for (const std::string_view number : {"PN-1", "PN-2"}) {
            preneed_contract contract{};
            // This is the whole link between contract and case: neither the name nor the funeral
            // number of the case is stored here.
            contract.case_id = FILED_SSN;
            contract.contract_number = text<9>::padded(number);
            contract.date = {1, 3, 2020};
            office.records.insert(contract);
            // The two amounts add up to 1250.50, which the contract list shows as the value of the
            // contract.
            for (const float amount : {1000.0F, 250.5F}) {
                preneed_transaction payment{};
                payment.contract_number = contract.contract_number;
                payment.amount = amount;
                payment.code = 1160;
                office.records.insert(payment);
            }
        }
        return key;
    }

    // Types the steps on the preneed page of the case that add_case_with_contracts() adds.
    template <class... Steps>
    void on_preneed_page(const Steps&... steps) {
        // The case has two contracts, so the page begins with a list to choose from. That is why
        // the scripts start with an <Enter>, which takes PN-1.
        const case_key key = add_case_with_contracts();
        run_piece(
            [&](case_program& app) {
                load(app, key);
                open_preneed_page(app);
            },
            steps...);
    }

    // Gives one entry for each stored contract and keeps duplicates, so a comparison with two
    // equal numbers also proves that no contract was lost or added.
    std::vector<std::uint32_t> case_ids() const {
        std::vector<std::uint32_t> ids;
        for (const preneed_contract& contract : office.records.all<preneed_contract>()) {
            ids.push_back(contract.case_id);
        }
        return ids;
    }
};

// Saving under a changed number brings up the list of contracts filed under the old one. Picking a
// single line, here the second, moves both contracts from 123456789 to 987654321, not just the one
// picked.
TEST_F(contracts, follow_a_new_social_security_number_once_one_of_them_is_picked) {
    const case_key key = add_case_with_contracts();
    run_piece(
        [&](case_program& app) {
            load(app, key);
            app.current_case.ssn = text<11>("987-65-4321");
            save_case(app, KEY_F1);
        },
        shows(" Contract    Date    Value   Fnce "), shows("PN-1      03/01/20  1250.50"),
        "<Down><Enter>");
    EXPECT_THAT(case_ids(), ::testing::ElementsAre(987654321U, 987654321U));
}

// The same change of number as in the test before, but F3 declines the list, so both contracts
// keep 123456789.
TEST_F(contracts, stay_under_the_old_number_when_the_list_is_left_with_f3) {
    const case_key key = add_case_with_contracts();
    run_piece(
        [&](case_program& app) {
            load(app, key);
            app.current_case.ssn = text<11>("987-65-4321");
            save_case(app, KEY_F1);
        },
        "<F3>");
    EXPECT_THAT(case_ids(), ::testing::ElementsAre(FILED_SSN, FILED_SSN));
}

// Blanking the number has two outcomes. The at-need case is saved with number 0 and put away, and
// its contracts are not renumbered to 0, which would cut them off from the number they were filed
// under. A preneed case is refused with a message and stays loaded.
TEST_F(contracts, stay_put_when_an_at_need_case_loses_its_number_and_a_preneed_case_may_not) {
    const case_key key = add_case_with_contracts();
    run_piece([&](case_program& app) {
        load(app, key);
        app.current_case.ssn = text<11>::padded("");
        save_case(app, KEY_F1);
        EXPECT_FALSE(app.case_loaded);
    });
    EXPECT_EQ(office.records.all<case_record>().at(0).ssn_number, 0);
    EXPECT_THAT(case_ids(), ::testing::ElementsAre(FILED_SSN, FILED_SSN));

    // Added only after the first half has read its result, so that record 0 there can be no other
    // than the at-need case. The status is the same in both cases; the flag and the date of the
    // arrangement set this one apart.
    const case_key preneed =
        office.add_case("ROE, JOHN", "26-002", [](case_record& head, case_detail_record&) {
            head.status = STATUS_RECEIVABLE;
            head.preneed_flag = 1;
            head.preneed_date = {1, 3, 2020};
            head.death_date = {20, 12, 2026};
            head.ssn = text<11>("111-22-3333");
        });
    run_piece(
        [&](case_program& app) {
            load(app, preneed);
            app.current_case.ssn = text<11>::padded("");
            save_case(app, KEY_F1);
            EXPECT_TRUE(app.case_loaded);
        },
        shows("This arrangement has no Social Security Number"), " ");
}

// One <Enter> in the list confirms the deletion of everything under the number: both contracts and
// all four transactions.
TEST_F(contracts, go_with_their_ledgers_when_the_case_is_deleted) {
    const case_key key = add_case_with_contracts();
    run_piece(
        [&](case_program& app) {
            load(app, key);
            delete_contracts(app, FILED_SSN);
        },
        "<Enter>");
    EXPECT_THAT(office.records.all<preneed_contract>(), ::testing::IsEmpty());
    EXPECT_THAT(office.records.all<preneed_transaction>(), ::testing::IsEmpty());
}

// Deletes the highlighted PN-1 by itself and then leaves the list with F3, which spares the rest.
// Of four transactions the two of PN-2 remain.
TEST_F(contracts, one_deleted_in_the_list_takes_its_ledger_and_leaves_the_other) {
    const case_key key = add_case_with_contracts();
    run_piece(
        [&](case_program& app) {
            load(app, key);
            delete_contracts(app, FILED_SSN);
        },
        "<Del>Y", "<F3>");
    ASSERT_EQ(office.records.all<preneed_contract>().size(), 1U);
    EXPECT_EQ(office.records.all<preneed_contract>()[0].contract_number.trimmed(), "PN-2");
    EXPECT_EQ(office.records.all<preneed_transaction>().size(), 2U);
}

// Names the contract of each ledger line, duplicates included, so that a comparison shows how many
// lines every contract holds.
std::vector<std::string> ledger_numbers(const std::vector<preneed_transaction>& ledger) {
    std::vector<std::string> numbers;
    for (const preneed_transaction& line : ledger) {
        numbers.emplace_back(line.contract_number.trimmed());
    }
    return numbers;
}

TEST_F(contracts, a_case_without_one_offers_a_new_contract_filled_from_the_case) {
    // The case is given its number as text only. The contract is still expected under the integer,
    // 111223333.
    const case_key key =
        office.add_case("ROE, ANN", "26-002", [](case_record& head, case_detail_record& detail) {
            head.status = STATUS_PRENEED;
            head.death_date = {2, 12, 2026};
            head.ssn = text<11>("111-22-3333");
            detail.bill_to.name = text<30>::padded("ROE, PAUL");
            detail.bill_to.address.city_line = text<30>::padded("NASHVILLE, TN 37201");
        });
    // F1 with an empty contract number is refused, and N after F3 returns to the page with the
    // entries kept. Only then is PN-7 typed and stored, so exactly one contract may result.
    run_piece(
        [&](case_program& app) {
            load(app, key);
            open_preneed_page(app);
        },
        shows("Do you want to CREATE a PRENEED record now? (Y/N)"), "Y",
        shows("Pre-Arrangement Manager"), shows("  Date  \u2502Description"), "<F1>",
        shows("You must enter a UNIQUE contract number here."), "<F3>N", "<Enter>PN-7<Enter>",
        "<F1>");
    const std::vector<preneed_contract> stored = office.records.all<preneed_contract>();
    ASSERT_EQ(stored.size(), 1U);
    EXPECT_EQ(stored[0].contract_number.trimmed(), "PN-7");
    EXPECT_EQ(stored[0].case_id, 111223333U);
    EXPECT_EQ(stored[0].arranger.name.trimmed(), "ROE, PAUL");
    EXPECT_EQ(stored[0].arranger.address.city_line.trimmed(), "NASHVILLE, TN 37201");
    EXPECT_EQ(stored[0].date, (packed_date{2, 12, 2026}));
    EXPECT_EQ(stored[0].age, 0);  // no date of birth
}

// PN-9 is typed over PN-1 and stored with F1. The two lines of PN-1 have to be renumbered with it,
// or they would belong to no contract; those of PN-2 stay.
TEST_F(contracts, a_renumbered_contract_takes_its_ledger_along) {
    on_preneed_page(shows(" Contract    Date    Value   Fnce "), "<Enter>", shows("1000.00"),
                    shows(" 1250.50"), "<Enter><Home>PN-9<Enter>", "<F1>");
    EXPECT_THAT(ledger_numbers(office.records.all<preneed_transaction>()),
                ::testing::UnorderedElementsAre("PN-2", "PN-2", "PN-9", "PN-9"));
}

// F10 depends on the field the cursor is in: it brings the funeral number into the contract
// number, and the bill-to name and address into the arranger. The N declines to enter an address
// by hand, and the one from the case is stored.
TEST_F(contracts, f10_takes_the_funeral_number_and_the_responsible_party_of_the_case) {
    on_preneed_page("<Enter>", "<Enter><F10>", row_shows(3, "26-001"), "<Enter><Enter><F10>",
                    row_shows(4, "DOE, JOHN"), shows("Enter Arranger's Address"), "N<F1>");
    const std::vector<preneed_contract> stored = office.records.all<preneed_contract>();
    ASSERT_EQ(stored.size(), 2U);
    EXPECT_EQ(stored[0].contract_number.trimmed(), "26-001");
    EXPECT_EQ(stored[0].arranger.name.trimmed(), "DOE, JOHN");
    EXPECT_EQ(stored[0].arranger.address.line_1.trimmed(), "12 ELM STREET");
}

// Leaving the field with <Enter> checks the number against the other contracts. The page is then
// abandoned, and the ledgers must still be two lines each; had they followed the typed number, all
// four would read PN-2.
TEST_F(contracts, a_number_that_another_contract_has_is_refused) {
    on_preneed_page("<Enter>", "<Enter><Home>PN-2<Enter>", shows("This contract alread exists..."),
                    shows("  Check PN-2      / "), "x", "<F3>Y");
    EXPECT_THAT(ledger_numbers(office.records.all<preneed_transaction>()),
                ::testing::UnorderedElementsAre("PN-1", "PN-1", "PN-2", "PN-2"));
}

TEST_F(contracts, a_store_that_fails_keeps_the_page_and_the_ledger_as_they_were) {
    // F1 stores the number as typed, unchecked; the file's unique key refuses it.
    on_preneed_page("<Enter>", "<Enter><Home>PN-2<F1>", shows("Error updating record in"),
                    shows("Pre-Arrangement Manager"), "<F3>Y");
    EXPECT_THAT(ledger_numbers(office.records.all<preneed_transaction>()),
                ::testing::UnorderedElementsAre("PN-1", "PN-1", "PN-2", "PN-2"));
}

// A new case given up by a lost terminal takes its survivors along, but not the contracts of
// a stored case whose social security number it was typed with.
TEST_F(contracts, stay_when_a_new_case_with_their_number_is_given_up) {
    // This stored case owns the contracts. The new one typed below merely shares its number, which
    // the program reports as a duplicate but lets stand.
    add_case_with_contracts();
    // The script stops with the survivor on the screen and no key to leave, so the program loses
    // its terminal while the new case is still unsaved.
    const int ended = run_case_program(
        "<Enter><Enter>ROE, JANE<Enter><Down*16>122626<Enter><Down*7>123456789<Enter>",
        shows("DUPLICATE Social Security Number detected..."), " ", "<PgUp><Ins>ROE, KID<F1>",
        row_shows(4, "ROE, KID"));
    EXPECT_EQ(ended, EXIT_TERMINAL_LOST);
    EXPECT_THAT(survivors_of(key_of("ROE, JANE", "")), ::testing::IsEmpty());
    EXPECT_EQ(case_ids(), (std::vector<std::uint32_t>{FILED_SSN, FILED_SSN}));
    // The inventory is told to drop the new case as well, through a child program whose command
    // line is recorded.
    EXPECT_THAT(station.children(), ::testing::Contains(::testing::StartsWith("INVEMP DELCASE")));
}

}  // namespace
}  // namespace qv::cases
