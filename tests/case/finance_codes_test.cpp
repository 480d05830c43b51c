/*
 * Checks how the finance code of a preneed contract selects a funding card, and how the card's
 * type selects the screen for the financing details. Each run stores a case with one contract,
 * opens the preneed page on it and types from there; the outcome is read from the screen and from
 * the stored contract. Codes can be typed in full, picked from a list or added in that list.
 */
#include "case/find/find_case.h"
#include "case/preneed/preneed_page.h"
#include "fixture.h"
#include "office/files/catalogue.h"

namespace qv::cases {
namespace {

// Two cards are on file in every test, one for insurance and one for trust, so that a switch
// between types can be tried.
class finance_codes : public case_test {
protected:
    void SetUp() override {
        install_inventory();
        add_finance_code("INS1", FINANCE_INSURANCE, "MUTUAL LIFE OF TENNESSEE");
        add_finance_code("TR1", FINANCE_TRUST, "FIRST NATIONAL TRUST");
    }

    void add_finance_code(std::string_view code, char type, std::string_view name) {
        preneed_finance_record card{};
        card.code = text<4>::padded(code);
        card.finance_type = type;
        card.name = text<35>::padded(name);
        office.records.insert(card);
    }

    // Case `n` with contract PN-n, filled so that the page starts in its finance code when that
    // is blank, and in the lead source otherwise.
    case_key add_case_with_contract(int n = 1,
                                    const std::function<void(preneed_contract&)>& fill = {}) {
        // Every n gives a case and a contract of its own: n = 2 makes 26-002, PN-2 and 123456782,
        // with the text 123-45-6782. It has to be a single digit, because 10 would give a text of
        // twelve characters that no longer matches the integer.
        const std::uint32_t ssn = 123456780 + n;
        const case_key key = office.add_case(
            "DOE, JANE", format("26-%03d", n), [&](case_record& head, case_detail_record&) {
                head.status = STATUS_PRENEED;
                head.ssn = text<11>::padded(format("123-45-678%d", n));
                head.ssn_number = static_cast<std::int32_t>(ssn);
            });
        preneed_contract contract{};
        contract.case_id = ssn;
        contract.contract_number = text<9>::padded(format("PN-%d", n));
        contract.date = {1, 3, 2020};
        contract.age = 70;
        contract.arranger.name = text<30>::padded("DOE, JOHN");
        contract.interest_tax = 'F';
        contract.taxpayer_number = text<11>::padded("123");
        // Runs after the defaults and before the insert, so a test can override any of them. The
        // check is needed because calling an empty std::function throws.
        if (fill) {
            fill(contract);
        }
        office.records.insert(contract);
        return key;
    }

    template <class... Steps>
    void on_the_page(const case_key& key, const Steps&... steps) {
        // The <Enter> ahead of the caller's steps takes the contract from the list, so a test's
        // script begins on the page itself.
        run_piece(
            [&](case_program& app) {
                load(app, key);
                open_preneed_page(app);
            },
            "<Enter>", steps...);
    }

    // Looks the contract up by its padded number; at(0) throws when there is none, which fails the
    // test instead of comparing an empty record.
    preneed_contract stored_contract(int n = 1) const {
        const auto number = text<9>::padded(format("PN-%d", n));
        return office.records.all<preneed_contract>(CONTRACT_BY_NUMBER, number).at(0);
    }
};

// IN is no complete code, so the list opens at INS1. The first F1 closes the insurance screen and
// the second stores the contract with the policy number and rate entered there.
TEST_F(finance_codes, a_code_taken_from_the_list_opens_the_screen_of_its_type) {
    on_the_page(add_case_with_contract(), "IN<Enter>", shows("Find a PN Finance Code"),
                shows("INS1"), "<Enter>", shows("Funding through: MUTUAL LIFE OF TENNESSEE"),
                shows(" FINANCE TYPE entry/modify..."), shows("Policy # "), "P-77<Enter*17>",
                shows("Interest% "), "3.5<F1>", lacks(" FINANCE TYPE entry/modify..."), "<F1>");
    const preneed_contract stored = stored_contract();
    EXPECT_EQ(stored.finance_code.trimmed(), "INS1");
    EXPECT_EQ(stored.account_number.trimmed(), "P-77");
    EXPECT_EQ(stored.finance.insurance.interest_rate, 3.5F);
}

// After F3 in the list, TR1 is typed without moving to another field first; it reaches the finance
// code only if the cursor stayed there.
TEST_F(finance_codes, the_list_left_without_a_choice_keeps_the_cursor_and_the_funding) {
    on_the_page(add_case_with_contract(), "TR<Enter>", shows("Find a PN Finance Code"), "<F3>",
                lacks("Funding through"), "<Home>TR1<Enter>", "<Enter>",
                shows("Funding through: FIRST NATIONAL TRUST"), shows("Rate% "), "<F3>", "<F1>");
    EXPECT_EQ(stored_contract().finance_code.trimmed(), "TR1");
}

TEST_F(finance_codes, a_contract_with_a_code_shows_its_funding_when_the_page_opens) {
    add_finance_code("ODD", 'X', "ODD FUNDER");
    struct example {
        std::string_view code;
        std::string shown;
    };
    // One example for each outcome: an insurance card, a trust card, a card whose type is unknown,
    // and a code without a card, where the failed lookup is reported.
    const example examples[] = {
        {"INS1", "Policy # P-77"},
        {"TR1", "Acct # P-77"},
        {"ODD", "Invalid finance type code"},
        {"NONE", "Can't find finance code 'NONE' - 4"},
    };
    int n = 0;
    for (const example& one : examples) {
        SCOPED_TRACE(one.code);
        on_the_page(add_case_with_contract(++n,
                                           [&](preneed_contract& contract) {
                                               contract.finance_code = text<4>::padded(one.code);
                                               contract.account_number = text<15>::padded("P-77");
                                           }),
                    shows(one.shown), "<F3>Y");
    }
}

// The contract had the trust code when the page opened; the user picks the insurer.
TEST_F(finance_codes, another_code_asks_whether_the_financing_type_changes) {
    struct example {
        std::string_view answer;
        std::string funder;
        float trust_rate;
    };
    // The new code INS1 is stored with either answer. Y clears the trust rate of 12 to 0 and shows
    // the insurer, while N keeps both the rate and the old funder.
    const example examples[] = {
        {"Y", "Funding through: MUTUAL LIFE OF TENNESSEE", 0.0F},
        {"N", "Funding through: FIRST NATIONAL TRUST", 12.0F},
    };
    int n = 0;
    for (const example& one : examples) {
        SCOPED_TRACE(one.answer);
        // With a code already filled in, the page starts in the lead source, so <Up> goes back to
        // the finance code before IN is typed over it.
        on_the_page(add_case_with_contract(++n,
                                           [](preneed_contract& contract) {
                                               contract.finance_code = text<4>::padded("TR1");
                                               contract.finance.trust.interest_rate = 12;
                                           }),
                    shows("Rate% 12.00"), "<Up><Home>IN<Enter>", "<Enter>",
                    shows("Do you really want to change the financing type? (Y/N) Y"), one.answer,
                    shows(one.funder), "<F3>", "<F1>");
        const preneed_contract stored = stored_contract(n);
        EXPECT_EQ(stored.finance_code.trimmed(), "INS1");
        EXPECT_EQ(stored.finance.trust.interest_rate, one.trust_rate);
    }
}

// Type X is refused at the field, but the duplicate TR1 only when F1 tries to insert it. NEW1 then
// goes in with a small c, which is stored as the contract type.
TEST_F(finance_codes, are_added_from_the_list_with_a_type_and_a_unique_code) {
    on_the_page(add_case_with_contract(), "<Enter>", shows("Find a PN Finance Code"),
                "<Ins>TR1<Enter>X<Enter>", shows("You must enter I, T or C to continue."), "x",
                "C<Enter>", row_shows(5, "Type C   Contract "), "<F1>",
                shows("Error inserting record in"), "x", "<Ins>NEW1<Enter>c<Enter>", "<F1>",
                shows("NEW1"), "<Enter>", shows("Funding through: "), "<F3>", "<F1>");
    EXPECT_EQ(stored_contract().finance_code.trimmed(), "NEW1");
    const std::vector<preneed_finance_record> cards = office.records.all<preneed_finance_record>();
    ASSERT_EQ(cards.size(), 3U);
    // The cards come back in order of code, INS1, NEW1, TR1, so the new one is in the middle.
    EXPECT_EQ(cards[1].finance_type, FINANCE_CONTRACT);
}

}  // namespace
}  // namespace qv::cases
