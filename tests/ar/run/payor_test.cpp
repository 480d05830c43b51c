/*
 * Runs ar_main with scripted keys against a test office and checks how the P selection method
 * treats cases that share a payor. The tests store payors and cases through the fixture's helpers,
 * let the workstation type keys and check the screen step by step, and then read back the records
 * or the printed output. Listing by payor also writes: it keeps one summary account per payor,
 * filed under the payor's number as its funeral number. That is why several tests run the list
 * more than once and expect no second account.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "ar/ar_main.h"
#include "office/files/catalogue.h"
#include "office/records/ar_transaction.h"
#include "office/records/notecards.h"
#include "support/test_office.h"

namespace qv::ar {
namespace {

using namespace qv::office;
using namespace qv::testing;
using ::testing::HasSubstr;

class payor_test : public ::testing::Test {
protected:
    void add_payor(std::string_view number, std::string_view name) {
        payor_record payor{};
        payor.number = text<9>::padded(number);
        payor.name = text<30>::padded(name);
        payor.billing.address = {text<30>::padded("1 COURTHOUSE SQUARE"), text<30>::padded(),
                                 text<30>::padded("SPRINGFIELD, IL 62701")};
        office.records.insert(payor);
    }

    // An empty payor makes an ordinary receivable; any other value makes the case part of that
    // payor's total. The one charge has the same amount as the stored balance, so the account's
    // transactions add up to what its head says.
    void add_case(std::string_view name, std::string_view number, std::string_view payor,
                  float amount) {
        const case_key key =
            office.add_case(name, number, [&](case_record& head, case_detail_record&) {
                head.status = payor.empty() ? STATUS_RECEIVABLE : STATUS_PAYOR_RECEIVABLE;
                head.payor_number = text<9>::padded(payor);
                head.sums.balance = amount;
                // Dates are written day, month, year, so this is 1 December 2026.
                head.case_date = {1, 12, 2026};
            });
        ar_transaction charge{};
        charge.owner = key;
        charge.date = {1, 12, 2026};
        // The name goes into the explanation so that a test can tell from a statement or an
        // accounting page whose charge it is looking at.
        charge.explanation = text<44>::padded(std::string("Services for ") + std::string(name));
        charge.amount = amount;
        charge.code = CODE_BALANCE_FORWARD;
        charge.posted = POSTED;
        office.records.insert(charge);
    }

    // Joins every job sent to LPT1. The directory is read in no particular order, so the result
    // suits checks for text that is present or absent, not checks of which job came first.
    std::string printed() const {
        std::string all;
        for (const auto& entry : std::filesystem::directory_iterator(office.path() / "lpt1")) {
            std::ifstream job(entry.path(), std::ios::binary);
            all.append(std::istreambuf_iterator<char>(job), std::istreambuf_iterator<char>());
        }
        return all;
    }

    // Must be declared before the station, which is built on it and has to be destroyed first.
    test_office office;
    workstation station{office};
};

TEST_F(payor_test, a_payor_gets_one_summary_account_and_one_statement_for_all_its_cases) {
    add_payor("P100", "COUNTY WELFARE");
    add_payor("P200", "VETERANS OFFICE");
    add_case("ABLE, AL", "26-010", "P100", 400.00F);
    add_case("BOND, BEA", "26-011", "P100", 600.00F);
    add_case("CRANE, CY", "26-012", "P200", 250.00F);
    // A real case whose funeral number is a payor's number keeps what it is.
    add_case("PAYNE, PAT", "P100", "", 75.00F);
    // The same listing is made twice because the first run has to create the summary accounts and
    // the second has to find them again.
    const auto twice = [&] {
        station.run(
            ar_main, {"1"}, "P<Enter>", shows("Accounts Receivable List"),
            [](const screen_text& screen) {
                EXPECT_THAT(screen.row(4), HasSubstr("COUNTY WELFARE"));
                EXPECT_THAT(screen.row(4), HasSubstr("1000.00"));
                EXPECT_THAT(screen.row(5), HasSubstr("VETERANS OFFICE"));
                // An account line would show an amount with a zero in it, so a row without one
                // proves that the list ends after the two payors and that PAYNE's 75.00 is not on
                // it.
                EXPECT_THAT(screen.row(6), ::testing::Not(HasSubstr("0")));
            },
            "<F3><F3>");
    };
    twice();
    twice();
    // Two records share the number P100: the summary account and the real case of PAYNE, PAT. Only
    // their status tells them apart, which is how the two searches below pick them.
    const std::vector<case_record> filed =
        office.records.all<case_record>(CASE_BY_FUNERAL_NUMBER, text<9>::padded("P100"));
    ASSERT_EQ(filed.size(), 2U);
    const auto summary = std::ranges::find(filed, STATUS_PAYOR_SUMMARY, &case_record::status);
    ASSERT_NE(summary, filed.end());
    // 400.00 + 600.00, and still 1000.00 after two runs: the total is worked out afresh and not
    // added to the stored one.
    EXPECT_DOUBLE_EQ(summary->sums.balance, 1000.00);
    const auto real = std::ranges::find(filed, STATUS_RECEIVABLE, &case_record::status);
    ASSERT_NE(real, filed.end());
    EXPECT_EQ(real->key.name.trimmed(), "PAYNE, PAT");
    EXPECT_DOUBLE_EQ(real->sums.balance, 75.00);

    // In the list, Y marks the payor's account and P starts printing; Enter then takes the offered
    // date, N declines envelopes and the last P accepts the printer.
    station.run(ar_main, {"1"}, "P<Enter>", shows("COUNTY WELFARE"), "YP<Enter>N", "P",
                row_shows(23, "This statement is for COUNTY WELFARE..."), " ",
                shows("A/R selection method:"), "<F3>");
    const std::string paper = printed();
    EXPECT_THAT(paper, HasSubstr("A/C #: P100"));
    EXPECT_THAT(paper, HasSubstr("Services for ABLE, AL"));
    EXPECT_THAT(paper, HasSubstr("Services for BOND, BEA"));
    // PAYNE's funeral number equals the payor's number, so a statement that gathered charges by
    // that number alone would wrongly include this one.
    EXPECT_THAT(paper, ::testing::Not(HasSubstr("PAYNE")));
    EXPECT_THAT(paper, HasSubstr("1 COURTHOUSE SQUARE"));
}

TEST_F(payor_test, a_renamed_payor_keeps_its_one_summary_account_under_the_new_name) {
    add_payor("P001", "ACME INSURANCE");
    add_case("ABLE, AL", "26-010", "P001", 400.00F);
    add_case("BOND, BEA", "26-011", "P001", 600.00F);
    const auto list = [&](std::string_view name) {
        station.run(ar_main, {"1"}, "P<Enter>", shows("Accounts Receivable List"),
                    row_shows(4, std::string(name)), row_shows(4, "1000.00"), "<F3><F3>");
        // Leaving out the first letter matches both "Error" and "error" anywhere in what the
        // station has shown so far.
        EXPECT_FALSE(station.ever_showed("rror"));
    };
    list("ACME INSURANCE");
    {
        // The block closes the payor file before the program runs again. The update applies to the
        // record that the get has just made current, so the get must come first.
        auto payors = office.records.files().open<payor_record>();
        payor_record payor{};
        ASSERT_EQ(payors.btrv_get(GET_EQUAL, PAYOR_BY_NUMBER, text<9>::padded("P001"), payor),
                  BTRV_OK);
        // The two spaces inside the name are deliberate test data; the checks below expect them to
        // survive in the summary account's key.
        payor.name = text<30>::padded("ACME  CO");
        ASSERT_EQ(payors.btrv_update(payor, PAYOR_BY_NUMBER), BTRV_OK);
    }
    list("ACME  CO");
    list("ACME  CO");
    const std::vector<case_record> heads =
        office.records.all<case_record>(CASE_BY_FUNERAL_NUMBER, text<9>::padded("P001"));
    ASSERT_EQ(heads.size(), 1U);
    EXPECT_EQ(heads[0].key.name.trimmed(), "ACME  CO");
    EXPECT_DOUBLE_EQ(heads[0].sums.balance, 1000.00);
    const std::vector<case_detail_record> details = office.records.all<case_detail_record>();
    // The name is part of the case key, so a rename has to move the head and its detail together.
    // One detail under the new key, and three in all with those of ABLE and BOND, shows that none
    // was left behind under the old name.
    EXPECT_EQ(std::ranges::count(details, heads[0].key, &case_detail_record::key), 1);
    EXPECT_EQ(details.size(), 3U);
}

TEST_F(payor_test, a_summary_account_split_from_its_detail_by_a_rename_is_joined_again) {
    add_payor("P001", "ACME  CO");
    add_case("ABLE, AL", "26-010", "P001", 400.00F);
    // Builds by hand the state to be mended: the summary's head still has the payor's old name in
    // its key while its detail already has the new one.
    const case_key old_key = office.add_case(
        "ACME INSURANCE", "P001",
        [](case_record& head, case_detail_record&) { head.status = STATUS_PAYOR_SUMMARY; });
    {
        auto details = office.records.files().open<case_detail_record>();
        case_detail_record detail{};
        ASSERT_EQ(details.btrv_get(GET_EQUAL, DETAIL_BY_CASE, old_key, detail), BTRV_OK);
        // Moving the detail to the new name leaves old_key without one, and the insert below then
        // fills that place with an empty detail.
        detail.key.name = text<30>::padded("ACME  CO");
        ASSERT_EQ(details.btrv_update(detail, DETAIL_BY_CASE), BTRV_OK);
        // As "Create one and proceed?" answered Y made one since.
        case_detail_record empty{};
        empty.key = old_key;
        ASSERT_EQ(details.btrv_insert(empty), BTRV_OK);
    }
    // The first pass has to mend the account, and the second has to find nothing more to complain
    // about.
    for (int run = 0; run < 2; ++run) {
        station.run(ar_main, {"1"}, "P<Enter>", row_shows(4, "ACME  CO"), "<F3><F3>");
        EXPECT_FALSE(station.ever_showed("rror"));
    }
    const std::vector<case_record> heads =
        office.records.all<case_record>(CASE_BY_FUNERAL_NUMBER, text<9>::padded("P001"));
    ASSERT_EQ(heads.size(), 1U);
    EXPECT_EQ(heads[0].key.name.trimmed(), "ACME  CO");
    const std::vector<case_detail_record> details =
        office.records.all<case_detail_record>(DETAIL_BY_CASE, heads[0].key);
    ASSERT_EQ(details.size(), 1U);
    // The test writes no billing name itself, so the one found here was filled in by the listing.
    EXPECT_EQ(details[0].bill_to.name.trimmed(), "ACME  CO");
}

TEST_F(payor_test, a_case_held_at_another_workstation_holds_back_the_payors_whole_statement) {
    add_payor("P100", "COUNTY WELFARE");
    add_case("PA, ONE", "26-010", "P100", 100.00F);
    add_case("PA, TWO", "26-011", "P100", 200.00F);
    const record_station other(office);
    // The lock belongs to this open file, so it has to stay open until the script has ended.
    auto held = other.files().open<case_record>();
    case_record one{};
    ASSERT_EQ(held.btrv_get(GET_EQUAL + NO_WAIT_LOCK, CASE_BY_NAME,
                            case_key{text<30>::padded("PA, ONE"), text<9>::padded("26-010")}, one),
              BTRV_OK);
    station.run(ar_main, {"1"}, "P<Enter>", shows("COUNTY WELFARE"), "YP<Enter>N", "P",
                shows("ONE PA is being viewed by another workstation; no statement this time."),
                " ", shows("A/R selection method:"), "<F3>");
    // TWO was free and could have been printed. Its absence shows that one locked case stops the
    // statement for both, since a partial one would understate what the payor owes.
    EXPECT_THAT(printed(), ::testing::Not(HasSubstr("PA, TWO")));
    for (const case_record& stored : office.records.all<case_record>(CASE_BY_PAYOR)) {
        EXPECT_EQ(stored.statements_printed, 0) << stored.key.name.trimmed();
    }
}

TEST_F(payor_test, a_payor_without_its_notecard_is_named_and_no_list_is_made) {
    add_payor("P100", "COUNTY WELFARE");
    add_case("ABLE, AL", "26-010", "P100", 400.00F);
    // P300 has no payor record. P100 has one, yet its account is not listed either, because the
    // missing record ends the whole selection.
    add_case("CRANE, CY", "26-012", "P300", 250.00F);
    station.run(ar_main, {"1"}, "P<Enter>", shows("Error finding TW record for P300"), " ",
                shows("A/R selection method:"), "<F3>");
    EXPECT_FALSE(station.ever_showed("accounts found"));
    EXPECT_FALSE(station.ever_showed("No records in this set."));
}

TEST_F(payor_test, the_payors_case_list_has_a_line_a_case_and_its_bar_wraps_around) {
    add_payor("P100", "COUNTY WELFARE");
    add_case("ABLE, AL", "26-010", "P100", 400.00F);
    add_case("BOND, BEA", "26-011", "P100", 600.00F);
    const auto listed = [](const screen_text& screen) {
        EXPECT_EQ(screen.at({4, 13}, 54), " Deceased                 Funeral #   Date    Amount  ");
        // The higher balance comes first. The Date column does not show case_date, which add_case
        // sets to 1 December 2026, but a date that these cases leave at zero.
        EXPECT_EQ(screen.at({6, 14}, 52), "BOND, BEA                26-011    00/00/00   600.00");
        EXPECT_EQ(screen.at({7, 14}, 52), "ABLE, AL                 26-010    00/00/00   400.00");
        for (int row = 8; row <= 16; ++row) {
            EXPECT_THAT(screen.row(row), ::testing::Not(HasSubstr("0.00"))) << row;
        }
    };
    // Up from the first line, BOND, wraps to the last, ABLE. The window opens again with the bar
    // at the top, so two Downs go to ABLE and wrap back to BOND.
    station.run(ar_main, {"1"}, "P<Enter>", shows("COUNTY WELFARE"), "<F9>", listed, "<Up><Enter>",
                shows("Services for ABLE, AL"), "<F3>", shows("Accounts Receivable List"), "<F9>",
                "<Down><Down><Enter>", shows("Services for BOND, BEA"), "<F3>",
                shows("Accounts Receivable List"), "<F3><F3>");
}

TEST_F(payor_test, f9_on_a_summary_account_lists_the_payors_cases_and_opens_the_one_picked) {
    add_payor("P100", "COUNTY WELFARE");
    // More cases than the window has rows, the highest balance first.
    const std::string names = "ABCDEFGHIJKLM";
    // Thirteen cases from AABLE, 26-000, at 100.00 to MABLE, 26-012, at 1300.00. The window shows
    // eleven, rows 6 to 16, so it opens with MABLE down to CABLE and AABLE out of sight.
    for (std::size_t index = 0; index < names.size(); ++index) {
        add_case(std::string(1, names[index]) + "ABLE, AL", format("26-%03zu", index), "P100",
                 100.00F * static_cast<float>(index + 1));
    }
    add_case("OTHER, OLA", "26-100", "", 50.00F);
    station.run(
        ar_main, {"1"}, "P<Enter>", shows("COUNTY WELFARE"), "<F9>",
        shows("Deceased                 Funeral #   Date    Amount"),
        [](const screen_text& screen) {
            EXPECT_EQ(screen.at({4, 13}, 10), " Deceased ");
            EXPECT_EQ(screen.at({5, 13}, 10), std::string(10, ' '));
            EXPECT_EQ(screen.at({6, 13}, 10), " MABLE, AL");
        },
        lacks("AABLE, AL"), "<F3>", lacks("Deceased"), shows("Accounts Receivable List"), "<F9>",
        shows("MABLE, AL"),
        "<Down><Down><Down><Down><Down><Down><Down><Down><Down><Down><Down><Down>",
        [](const screen_text& screen) {
            // Twelve Downs bring the bar from MABLE to AABLE, the last case. The window has
            // scrolled just far enough to put it on row 16, which leaves KABLE, ten places above
            // it, on row 6.
            EXPECT_THAT(screen.row(16), HasSubstr("AABLE, AL"));
            EXPECT_THAT(screen.row(16), HasSubstr("26-000"));
            EXPECT_THAT(screen.row(16), HasSubstr("100.00"));
            EXPECT_THAT(screen.row(6), HasSubstr("KABLE, AL"));
        },
        lacks("OTHER, OLA"), "<Enter>", shows("Services for AABLE, AL"), "<F3>",
        shows("Accounts Receivable List"), "<F3><F3>");
}

}  // namespace
}  // namespace qv::ar
