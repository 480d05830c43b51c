// A payor's cases from the case program to the payor's printed statement, with the payor's
// notecard renamed on the way.
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "ar/ar_main.h"
#include "case/case_main.h"
#include "office/files/catalogue.h"
#include "office/records/notecards.h"
#include "support/small_office.h"

namespace qv::roads {
namespace {

using namespace qv::office;
using namespace qv::testing;
using ::testing::HasSubstr;

// Joins all the print jobs under lpt1 into one text. A directory is listed in no fixed order, so
// callers may look for words in the result but must not rely on which job comes first.
std::string printed(const test_office& office) {
    std::string all;
    // This iterator throws when the lpt1 directory is absent, so in that case the test fails here
    // and not on an empty text.
    for (const auto& entry : std::filesystem::directory_iterator(office.path() / "lpt1")) {
        // Binary mode keeps the control bytes of a print job as they were written.
        std::ifstream job(entry.path(), std::ios::binary);
        all.append(std::istreambuf_iterator<char>(job), std::istreambuf_iterator<char>());
    }
    return all;
}

TEST(payor_road, a_renamed_payor_gets_one_statement_of_all_its_cases_under_the_new_name) {
    const test_office office;
    payor_record payor{};
    // The same nine-character padded number ties together this payor, the two cases below and the
    // lookup at the end of the test.
    payor.number = text<9>::padded("P001");
    payor.name = text<30>::padded("ACME INSURANCE");
    payor.billing.address = {text<30>::padded("9 MARKET STREET"), text<30>::padded(),
                             text<30>::padded("SPRINGFIELD, IL 62701")};
    office.records.insert(payor);
    // The two amounts differ and add up to 300.00, so the total can be told from either case
    // alone.
    for (const auto& [name, number, amount] :
         {std::tuple{"ABLE, AL", "26-010", 100.00F}, {"BOND, BEA", "26-011", 200.00F}}) {
        // The callback turns an ordinary open account into a payor's: the status, the case type
        // and the payor's number are all set on the case head.
        add_open_account(office, name, number, amount, [](case_record& head, auto&) {
            head.status = STATUS_PAYOR_RECEIVABLE;
            head.case_type = text<2>("TW");
            head.payor_number = text<9>::padded("P001");
        });
    }
    // Both stations work on the one office and outlive their runs, so receivables can be run a
    // second time after the other station has changed the name.
    workstation receivables(office, 0);
    workstation cases(office, 1);
    receivables.run(ar::ar_main, {"1"}, "P<Enter>", row_shows(4, "ACME INSURANCE"),
                    row_shows(4, "300.00"), "<F3><F3>");
    // Only ABLE's case is opened here. BOND's case must follow the new name through the payor's
    // number, without being visited.
    cases.run(cases::case_main, {"1"}, "<F2>f", "ABLE<Enter>", "<Enter>", "<PgDn>", "<Down*35>",
              "<Home>P<Enter>", shows("Find a TW Client"), "<F2>", shows("TW Client Notecard"),
              "<Up><Home>ACME  CO<F1>", shows("│ACME  CO "), "<Enter>", row_shows(10, "ACME  CO"),
              "<F1>", "<F3>");
    // The total must still be 300.00 under the new name. A rename that carried along only the
    // opened case would leave 100.00 here.
    receivables.run(ar::ar_main, {"1"}, "P<Enter>", row_shows(4, "ACME  CO"),
                    row_shows(4, "300.00"), "YP<Enter>N", "P", " ", shows("A/R selection method:"),
                    "<F3>");
    // The first letter is left out so that both Error and error are caught.
    for (const workstation* station : {&receivables, &cases}) {
        EXPECT_FALSE(station->ever_showed("rror"));
    }

    const std::string paper = printed(office);
    EXPECT_THAT(paper, HasSubstr("A/C #: P001"));
    EXPECT_THAT(paper, HasSubstr("ACME  CO"));
    EXPECT_THAT(paper, HasSubstr("100.00"));
    EXPECT_THAT(paper, HasSubstr("300.00"));
    EXPECT_THAT(paper, HasSubstr("9 MARKET STREET"));
    // The payor's own summary is a case record too, found by the payor's number where another case
    // has its funeral number. A rename that added a record and kept the old one would give two
    // here.
    const std::vector<case_record> summaries =
        office.records.all<case_record>(CASE_BY_FUNERAL_NUMBER, text<9>::padded("P001"));
    ASSERT_EQ(summaries.size(), 1U);
    EXPECT_EQ(summaries[0].key.name.trimmed(), "ACME  CO");
    // The summary and its detail record share a key that contains the name, so the rename has to
    // change both.
    EXPECT_EQ(std::ranges::count(office.records.all<case_detail_record>(), summaries[0].key,
                                 &case_detail_record::key),
              1);
}

}  // namespace
}  // namespace qv::roads
