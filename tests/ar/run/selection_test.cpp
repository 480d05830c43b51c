/*
 * Checks the account list of the receivables program: which accounts each selection method finds
 * and in what order, how the list is drawn, and what the keys pressed in it do. The fixture stores
 * five accounts that differ in status, number, balance and date, so that each method gives a
 * recognisable result. Scripts of keys and screen checks then run through ar_main, and some tests
 * change, lock or delete a record while the list is open or before it is made.
 */
#include "ar/selection/selection.h"

#include <gmock/gmock.h>

#include "ar/ar_main.h"
#include "office/records/ar_transaction.h"
#include "support/test_office.h"

namespace qv::ar {
namespace {

using namespace qv::office;
using namespace qv::testing;
using ::testing::ElementsAreArray;

// A small office whose accounts each method lists in an order of its own.
class selection_test : public ::testing::Test {
protected:
    void SetUp() override {
        // Names are exactly ten characters long, the width that listed() cuts from the screen. A
        // shorter name would come back with blanks after it and a longer one cut off.
        add("ADAMS, ANN", "26-003", STATUS_RECEIVABLE, 300.00, {1, 10, 2026});
        add("BAKER, BOB", "26-001", STATUS_RECEIVABLE, 1200.00, {1, 12, 2026});
        add("CLARK, CAL", "26-002", STATUS_SETTLED, 0.00, {1, 9, 2026});
        add("DAVIS, DEE", "25-100", STATUS_RECEIVABLE, 50.00, {1, 8, 2026});
        add("EVANS, EVE", "26-004", STATUS_AT_NEED, 80.00, {1, 7, 2026});
    }

    void add(std::string_view name, std::string_view number, char status, double balance,
             packed_date date) {
        office.add_case(name, number, [&](case_record& head, case_detail_record&) {
            head.status = status;
            head.sums.balance = balance;
            head.case_date = date;
        });
    }

    // The names on the first page of the list that the keys choose.
    std::vector<std::string> listed(std::string_view keys) {
        std::vector<std::string> names;
        station.run(
            ar_main, {"1"}, keys, shows("Accounts Receivable List"),
            [&](const screen_text& screen) {
                // Rows 4 to 17 are the fourteen lines of a page; rows left blank by a short list
                // are skipped.
                for (int row = 4; row < 18; ++row) {
                    const std::string name = screen.at({row, 5}, 10);
                    if (name.find_first_not_of(' ') != std::string::npos) {
                        names.push_back(name);
                    }
                }
            },
            "<F3><F3>");
        return names;
    }

    test_office office;
    workstation station{office};
};

TEST_F(selection_test, each_method_lists_its_accounts_in_the_order_of_its_key) {
    // The first letter of the keys picks the method and the rest answers its prompts. B100 keeps
    // receivables of at least 100.00, so DAVIS with 50.00 drops out; N gives the highest first and
    // Y the lowest. A111526 keeps those dated up to 15 November 2026, which leaves out BAKER of 1
    // December; N gives the latest first and Y the earliest.
    struct method {
        std::string_view keys;
        std::vector<std::string> names;
    };
    // clang-format off
    const method methods[] = {
        {"N<Enter>",            {"ADAMS, ANN", "BAKER, BOB", "DAVIS, DEE"}},
        {"<Enter>BA<Enter>",    {"BAKER, BOB"}},
        {"SS<Enter><Enter>",    {"CLARK, CAL"}},
        {"S<Enter><Enter>",     {"EVANS, EVE", "ADAMS, ANN", "BAKER, BOB", "DAVIS, DEE", "CLARK, CAL"}},
        {"F26<Enter>",          {"BAKER, BOB", "CLARK, CAL", "ADAMS, ANN", "EVANS, EVE"}},
        {"F25<Enter>",          {"DAVIS, DEE"}},
        {"F2*<Enter>",          {"DAVIS, DEE", "BAKER, BOB", "CLARK, CAL", "ADAMS, ANN", "EVANS, EVE"}},
        {"B100<Enter>N",        {"BAKER, BOB", "ADAMS, ANN"}},
        {"B100<Enter>Y",        {"ADAMS, ANN", "BAKER, BOB"}},
        {"A111526<Enter>N",     {"ADAMS, ANN", "DAVIS, DEE"}},
        {"A111526<Enter>Y",     {"DAVIS, DEE", "ADAMS, ANN"}},
    };
    // clang-format on
    for (const method& row : methods) {
        // Names the keys of the row in a failure message, as all rows share one check.
        SCOPED_TRACE(row.keys);
        EXPECT_THAT(listed(row.keys), ElementsAreArray(row.names));
    }
}

TEST_F(selection_test, a_list_is_counted_and_is_emptied_when_left) {
    station.run(
        ar_main, {"1"}, "N<Enter>", shows("ADAMS, ANN"), "<F3>", shows("A/R selection method:"),
        [](const screen_text& screen) {
            // Leaving the list clears its first name and sets the totals on row 19 back to zero,
            // so nothing of the old set stays under the selection prompt.
            EXPECT_EQ(screen.at({4, 5}, 22), std::string(22, ' '));
            EXPECT_EQ(screen.at({19, 50}, 10), "      0.00");
            EXPECT_EQ(screen.at({19, 61}, 7), "   0.00");
            EXPECT_EQ(screen.at({19, 69}, 10), "      0.00");
        },
        "<F3>");
    // ADAMS, BAKER and DAVIS; the settled account and the one at need are not counted.
    EXPECT_TRUE(station.ever_showed("3 accounts found"));
}

TEST_F(selection_test, the_lists_rules_frame_the_names_and_the_totals_row) {
    // Reads one screen column from row 1 to row 20 as a string, so a whole vertical rule can be
    // compared at once. Each cell is appended as text because a line-drawing character takes
    // several bytes.
    const auto column = [](const screen_text& screen, int at) {
        std::string rule;
        for (int row = 1; row <= 20; ++row) {
            rule += screen.at({row, at}, 1);
        }
        return rule;
    };
    station.run(
        ar_main, {"1"}, "N<Enter>", shows("Accounts Receivable List"),
        [&](const screen_text& screen) {
            EXPECT_EQ(column(screen, 4), "┌│├││││││││││││││├│└");
            // This rule stops at row 18, under the names, and leaves row 19 open, while the one at
            // column 49 runs on through the totals to the bottom edge.
            EXPECT_EQ(column(screen, 27), "┬│┼││││││││││││││┴ ─");
            EXPECT_EQ(column(screen, 49), "┬│┼││││││││││││││┼│┴");
        },
        "<F3><F3>");
}

TEST_F(selection_test, an_account_held_by_another_workstation_is_named_without_its_padding) {
    // Sorts before ADAMS, so the bar is on this account when the list opens and F9 goes straight
    // to it.
    const case_key trust = office.add_case("ACME TRUST", "26-009", [](case_record& head, auto&) {
        head.status = STATUS_RECEIVABLE;
        head.sums.balance = 10.00;
    });
    record_file<case_record> elsewhere = office.records.files().open<case_record>();
    case_record held{};
    // The lock lasts as long as this file stays open, which covers the whole run below.
    ASSERT_EQ(elsewhere.btrv_get(GET_EQUAL + NO_WAIT_LOCK, CASE_BY_NAME, trust, held), BTRV_OK);
    station.run(
        ar_main, {"1"}, "N<Enter>", shows("ACME TRUST"), "<F9>",
        row_shows(22, "ACME TRUST is being viewed by another workstation; try again later."), " ",
        shows("Accounts Receivable List"), "<F3><F3>");
}

TEST_F(selection_test, an_account_removed_after_it_was_listed_is_shown_as_removed) {
    // Used as a step of the script, so the record disappears after the list has been drawn and
    // before F9 tries to read it.
    const auto remove_adams = [&](const screen_text&) {
        record_file<case_record> cases = office.records.files().open<case_record>();
        case_record stored{};
        // A part of the name is enough here: the search stops at the first key not below "ADAMS",
        // which is ADAMS, ANN. The delete then removes that current record.
        ASSERT_EQ(cases.btrv_get(GET_GREATER_OR_EQUAL, CASE_BY_NAME, as_bytes("ADAMS"), stored),
                  BTRV_OK);
        ASSERT_EQ(cases.btrv_delete(), BTRV_OK);
    };
    station.run(ar_main, {"1"}, "N<Enter>", shows("ADAMS, ANN"), remove_adams, "<F9>",
                shows("error finding record in"), " ", shows("--- REMOVED! ---"), "<F3><F3>");
}

TEST_F(selection_test, qvar_does_not_start_without_one_of_its_screen_files) {
    // The program has to give up with exit code 1 before it reaches its first prompt.
    office.remove("arscr2.scr");
    EXPECT_EQ(station.run(ar_main, {"1"}, shows("Can't open arscr2.scr for size check - 2"), " "),
              1);
    EXPECT_FALSE(station.ever_showed("A/R selection method:"));
}

TEST_F(selection_test, an_empty_set_says_so_and_asks_again) {
    station.run(ar_main, {"1"}, "NZZ<Enter>", shows("No records in this set."), " ",
                shows("A/R selection method:"), "X", "<F3>");
    EXPECT_TRUE(station.ever_showed("BAD CHOICE!!"));
}

TEST_F(selection_test, the_list_marks_accounts_and_refuses_to_print_none) {
    station.run(
        ar_main, {"1"}, "N<Enter>", shows("To start printing, press P"), "P",
        shows("No accounts were selected for which to print invoices."), " ", "*",
        [](const screen_text& screen) {
            // The first * marks the accounts, seen here on the first and third rows, and the
            // second * takes the marks off again.
            EXPECT_EQ(screen.at({4, 3}, 1), "►");
            EXPECT_EQ(screen.at({6, 3}, 1), "►");
        },
        "*",
        [](const screen_text& screen) {
            EXPECT_EQ(screen.at({5, 3}, 1), " ");
        },
        "<F3><F3>");
}

TEST_F(selection_test, the_sums_window_shows_an_accounts_stored_totals) {
    // F3 closes the window without saving and F1 saves. The balance has to be 300.00 after both.
    station.run(ar_main, {"1"}, "N<Enter>", shows("ADAMS, ANN"), "<Shift-F9>",
                shows("Arrangement:"), shows("Balance:    300.00"), "<F3>", lacks("Arrangement:"),
                "<Shift-F9>", "<F1>", "<F3><F3>");
    EXPECT_TRUE(station.ever_showed("NOT Updating accounting data..."));
    EXPECT_TRUE(station.ever_showed(" Updating accounting data..."));
    // ADAMS is both the first account added and the first by name, so she is the record at 0.
    EXPECT_DOUBLE_EQ(office.records.all<case_record>().at(0).sums.balance, 300.00);
}

TEST_F(selection_test, f9_opens_the_accounting_page_and_f3_comes_back_to_the_list) {
    station.run(ar_main, {"1"}, "N<Enter>", shows("ADAMS, ANN"), "<F9>",
                shows("Do you want to CREATE an A/R record now? (Y/N)"), "Y",
                shows("Balance forward from memorandum of charges."), "<F3>",
                shows("Accounts Receivable List"), shows("press F9:A/R"), "<F3><F3>");
    // The balance forward stays on file after F3, and the stored balance counts it.
    double transactions = 0;
    for (const ar_transaction& transaction : office.records.all<ar_transaction>()) {
        transactions += transaction.amount.value();
    }
    EXPECT_FALSE(office.records.all<ar_transaction>().empty());
    // The amounts are added up as floating-point numbers, so the comparison allows half a cent.
    EXPECT_NEAR(office.records.all<case_record>().at(0).sums.balance, transactions, 0.005);
}

}  // namespace
}  // namespace qv::ar
