// The receivables program in a real terminal: accounts chosen, marked and printed.
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "office/records/ar_transaction.h"
#include "support/test_office.h"
#include "support/tmux_session.h"

namespace qv::testing {
namespace {

using namespace qv::office;

// The amount is stored twice, as the sums on the case and as one posted transaction, because a
// case keeps its balance apart from its transactions. Change one alone and the two no longer
// agree.
void add_account(const test_office& office, std::string_view name, std::string_view number,
                 float amount) {
    const case_key key =
        office.add_case(name, number, [&](case_record& head, case_detail_record& detail) {
            head.status = STATUS_RECEIVABLE;
            head.case_date = {1, 11, 2026};
            head.sums.balance = amount;
            head.sums.memorandum_total = amount;
            detail.bill_to.name = text<30>::padded("DOE, JOHN");
            detail.bill_to.address = {text<30>::padded("12 ELM STREET"), text<30>::padded(),
                                      text<30>::padded("SPRINGFIELD, IL 62701")};
        });
    ar_transaction charge{};
    // The key that add_case returned ties the charge to its case, so the case has to be added
    // first.
    charge.owner = key;
    charge.date = {1, 11, 2026};
    charge.explanation = text<44>::padded("Funeral services");
    charge.amount = amount;
    charge.code = CODE_BALANCE_FORWARD;
    charge.posted = POSTED;
    office.records.insert(charge);
}

TEST(receivables, a_statement_is_printed_from_the_main_menu_into_lpt1) {
    const test_office office;
    add_account(office, "DOE, JANE", "26-014", 4200.00F);
    add_account(office, "ROE, MARY", "26-015", 950.00F);
    tmux_session user(office, "quarrow NOANIM");
    user.sees("Select an Option")
        .types("D")
        .sees("A/R selection method:")
        .types("n")
        .sees("Enter starting name")
        .types("<Enter>");
    // The starting name was left blank, so both accounts are listed, and their balances add up to
    // 4200.00 + 950.00 = 5150.00.
    user.sees("Accounts Receivable List").sees("DOE, JANE").sees("ROE, MARY").sees("5150.00");
    user.types("y").types("p").sees("Enter date to be used for invoices:").types("<Enter>");
    user.sees("Do you want to print envelopes? (Y/N)").types("n");
    user.sees("Current printer is Plain text (LPT1)").types("p");
    user.sees("Press any key to start printing; F3:QUIT to stop, S to skip.").types(" ");
    user.sees("A/R selection method:").types("<F3>").sees("Select an Option");
    std::vector<std::string> jobs;
    // Each file in this folder counts as one print job, read in binary so that its bytes reach the
    // checks unchanged.
    for (const auto& entry : std::filesystem::directory_iterator(office.path() / "lpt1")) {
        std::ifstream job(entry.path(), std::ios::binary);
        jobs.emplace_back(std::istreambuf_iterator<char>(job), std::istreambuf_iterator<char>());
    }
    // This has to stop the test on failure, since jobs[0] below does not exist when nothing was
    // printed.
    ASSERT_EQ(jobs.size(), 1U);
    EXPECT_THAT(jobs[0], ::testing::HasSubstr("Re: JANE DOE"));
    // Mary was on the same list, so her absence shows that the letter went to the one account
    // marked.
    EXPECT_THAT(jobs[0], ::testing::Not(::testing::HasSubstr("MARY")));
}

}  // namespace
}  // namespace qv::testing
