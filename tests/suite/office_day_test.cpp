// One day at the office, from an empty home, through the keyboard alone: the settings, a casket
// in stock, a case with its account and a preneed contract, a statement with interest, the
// posting to the bookkeeping program, a report, the export to the forms program and a backup,
// which is then restored in a home of its own.
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "ar/bookkeeping/books.h"
#include "support/terminal_steps.h"

namespace qv::testing {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;

// The day's figures, worked out by hand. The location is in Ohio, so the 6% state tax falls on
// the merchandise and not on the services, which carry no tax mark.
//   charges:         basic services 2195.00 + oak casket 3000.00           = 5195.00
//   tax:             3000.00 x 6%                                           =  180.00
//   balance forward: 5195.00 + 180.00, dated the death, 10/01/26            = 5375.00
//   payment:         11/15/26                                               = -1000.00
//   interest at 18% a year from the due date, 30 days after the death (10/31/26), to the
//   statement date 12/15/26, on the balance of each period:
//                    15 days x 5375.00 x 0.18 / 365 = 39.76
//                    30 days x 4375.00 x 0.18 / 365 = 64.73                 =  104.49
//   average balance: (15 x 5375.00 + 30 x 4375.00) / 45                    = 4708.33
//   balance:         5375.00 - 1000.00 + 104.49                             = 4479.49
constexpr std::string_view BALANCE_FORWARD = "5375.00";
constexpr std::string_view TAX = "180.00";
constexpr std::string_view INTEREST = "104.49";
constexpr std::string_view BALANCE = "4479.49";

// What the statement says, as the port got it: form 20 leaves the firm's heading to the paper.
const std::vector<std::string> STATEMENT_TEXTS = {
    "JOHN DOE",
    "12 Elm Street",
    "Springfield, OH 45501",
    "December 15, 2026",
    "A/R #: JD 26-001",
    "Re: JANE DOE",
    "10/01/26  Balance forward from memorandum of charges.           5375.00    5375.00\n",
    "11/15/26  Payment - check 1042                                 -1000.00    4375.00\n",
    "12/15/26  Finance charge at 18.00% on $4708.33                   104.49    4479.49\n",
};

// What the bookkeeping program reads after the posting: the invoice of the balance forward, dated
// the death (10/01/26 is its day B516) and filed under the case type FA, with its charges and tax
// (2195.00 + 3000.00 + 180.00 = 5375.00); the payment and the interest as payments of their
// kinds; and the customer.
const std::vector<std::string> POSTED = {
    "T1 26-001 5375.00 lines 3 location FA date B516",
    "T1 L1 4010 kind 1 quantity 1 unit 2195.00 Basic services of staff",
    "T1 L2 4710 kind 1 quantity 1 unit 3000.00 OAK CASKET",
    "T1 L3 TAX1 kind 1 quantity 1 unit 180.00 Tax 1",
    "PAY 26-001 40  PR 1000.00 Payment - check",
    "PAY 26-001 90  FC 104.49 Finance charge",
    "CUSTOMER 26-001 DOE, JANE",
};

// What the restored office's files hold: one case with its survivor and folder; its account's
// balance forward, payment and interest; the hospital and director notecards; and one contract
// with its deposit.
constexpr std::string_view RESTORED_COUNTS[] = {
    "QV1 ......................... 1 ", "SUR ......................... 1 ",
    "FOLDERS ..................... 1 ", "AR .......................... 3 ",
    "HOSP ........................ 1 ", "FD .......................... 1 ",
    "PNREC ....................... 1 ", "PN .......................... 1 ",
};

std::string file_text(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The only file in a directory.
fs::path only_entry(const fs::path& directory) {
    std::vector<fs::path> entries;
    for (const auto& entry : fs::directory_iterator(directory)) {
        entries.push_back(entry.path());
    }
    EXPECT_EQ(entries.size(), 1U) << directory;
    return entries.empty() ? directory : entries.front();
}

// INFO, from the menu: the firm, its taxes and interest, the link to the bookkeeping program,
// the three passwords and this workstation's statements and bookkeeping command.
void settle_the_office(tmux_session& user) {
    user.step("INFO").types("<Alt-5>").sees("INFO: Location 0");
    user.types("Hollis & Sons Funeral Home<Enter>12 Elm Street<Enter>");
    user.types("Springfield, OH 45501<Enter>937-555-0100<Enter>");
    user.types("OH<Enter>30<Enter>6<Enter><Enter><Enter><Enter>18<Enter><Enter>");
    user.types("Finance charge at %% on $$<Enter>ABC<Enter>100<Enter>20<Enter>");
    user.sees("Statement form..... 20").types("<F1>").sees("The settings are saved.");
    user.types("<PgDn>").sees("INFO: Passwords of location 0");
    user.types("BOSS<Enter>STAFF<Enter>CLERK<Enter><Alt-1>").sees("The settings are saved.");
    user.sees("Password 3, level 3........ ········    (set)");
    user.types("<PgDn>").sees("INFO: Workstation 000");
    user.types("1<Enter><Enter><Enter><Enter>C:\\BOOKS\\BK.EXE<Enter><F1>");
    user.sees("The settings are saved.").types("<F3>").sees("Select an Option");
}

// A case typed from the menu on its five pages, and saved.
void enter_the_case(tmux_session& user) {
    user.step("the case's first page").types("A").sees("Add/Change a record - pg 1");
    user.types("26-001<Enter><Esc>").sees("R  On account, with a balance");
    user.types("<Down*3><Enter>").sees("Status R").types("DOE, JANE<Enter>");
    go_to_field(user, "Date of death");
    user.types("100126<Enter>");
    go_to_field(user, "Social security number");
    user.types("123456789<Enter>");

    user.step("a hospital notecard");
    go_to_field(user, "Hospital or facility");
    user.types("MERCY<Enter>").sees("NOTECARD lookup...").types("<Ins>").sees("Hospital Notecard");
    user.types("MERCY HOSPITAL<Enter>400 Main Street<Enter><F1>").sees("Find a Hospital");
    user.sees("│MERCY HOSPITAL ").types("<Enter>").sees("Patient was I inpatient");

    user.step("the director's notecard on page 2").types("<PgDn>").sees("pg 2");
    go_to_field(user, "Case type");
    user.types("FA<Enter>");
    go_to_field(user, "Funeral director in charge");
    user.types("JD<Enter>").sees("NOTECARD lookup...").types("<Ins>").sees("Director Notecard");
    user.types("JD<Enter>DAWSON, JAMES<Enter><F1>").sees("Find a Director");
    user.sees("│JD │DAWSON, JAMES ").types("<Enter>").sees("Second funeral director");

    user.step("the folder and the bill on page 2");
    go_to_field(user, "Folders:");
    user.types("<Down><Enter>").sees("Folder Services of DOE, JANE");
    user.types("Visitation Friday 6 to 8 pm.<F1>").sees("[+]");
    go_to_field(user, "Who is responsible for the bill");
    user.types("DOE, JOHN<Enter>12 Elm Street<Enter><Enter>Springfield, OH 45501<Enter>");

    user.step("the services on page 3").types("<PgDn>").sees("[ Service Costs ]");
    user.types("4010<Enter>").sees("4010 Basic·services·of·staff·  2195.00");

    user.step("the casket on page 4").types("<PgDn>").sees("[ Merchandise ]");
    go_to_field(user, "Code of the merchandise");
    reserve_the_oak_casket(user);
    user.types("<PgDn>").sees("Tax                 " + std::string(TAX));
    user.sees("TOTAL              " + std::string(BALANCE_FORWARD));

    user.step("a survivor on page 5").types("<PgDn>").sees("pg 5").types("<Ins>");
    user.sees("Insert a Survivor Record").types("DOE, JOHN<F1>").sees("DOE, JOHN");
    // A case on account is not offered the survivor check that an at-need case is.
    user.types("<F1>").sees("Save this arrangement? (Y/N)").types("y");
    user.sees("LAST, FIRST (deceased)");
}

// The saved case found again, its account opened with a payment, and a preneed contract.
void open_the_account(tmux_session& user) {
    user.step("finding the case").types("<F2>").sees("F(ind), D(elete)").types("f");
    user.types("DOE<Enter>").sees("ARRANGEMENT lookup...").types("<Enter>").sees("26-001");

    user.step("the balance forward").types("<F9>").sees("(A/P)").types("A");
    user.sees("Do you want to CREATE an A/R record now? (Y/N)").types("y");
    user.sees("Accounts Receivable").sees("Due 10/31/26");
    user.sees("│#Balance forward from memorandum of charges. │1110│  5375.00│ 5375.00║");

    user.step("a payment").types("<Ins>").sees("Add an A/R transaction");
    user.types("<Up><Home>111526<Enter>Payment - check 1042<Enter>1110<Enter>-100000");
    user.sees("·-1000.00").types("<F1>");
    user.sees("│#Payment - check 1042                        │1110│ -1000.00│ 4375.00║");
    user.types("<F3>").sees("Add/Change a record - pg 1");

    user.step("a preneed contract").types("<F9>").sees("(A/P)").types("P");
    user.sees("Do you want to CREATE a PRENEED record now? (Y/N)").types("y");
    user.sees("Pre-Arrangement Manager").sees(" 5375.00");
    go_to_field(user, "Contract number");
    user.types("PN-0001<Enter><Home>120126<Enter>");
    go_to_field(user, "F1 stores the contract");
    user.step("the contract's ledger").types("<Ins>").sees("Insert a P/N Transaction");
    user.types("Deposit at signing<Enter>1000<Enter>200000<Up*3><Home>120126<Enter><F1>");
    user.sees("║12/01/26│ Deposit at signing                          │1000│  2000.00│ 2000.00║");
    user.types("<F1>").sees("Add/Change a record - pg 1");
    // The list of the case's contracts shows each with the sum of its ledger.
    user.types("<F9>").sees("(A/P)").types("P").sees(" PN-0001   12/01/26  2000.00");
    user.types("<F3>").no_longer_sees(" PN-0001   12/01/26  2000.00");
    user.types("<F1>").sees("LAST, FIRST (deceased)").types("<F3>");
    user.sees("Select an Option");
}

// Accounts Receivable: a statement for the 15th of December, and the posting.
void bill_and_post(tmux_session& user) {
    user.step("the statement").types("D").sees("A/R selection method:").types("n");
    user.sees("Enter starting name").types("<Enter>").sees("Accounts Receivable List");
    user.sees("DOE, JANE").types("yp").sees("Enter date to be used for invoices:");
    user.types("121526<Enter>").sees("Do you want to print envelopes? (Y/N)").types("n");
    user.sees("Current printer is Plain text (LPT1)").types("p");
    user.sees("Press any key to start printing; F3:QUIT to stop, S to skip.").types(" ");
    user.sees("A/R selection method:");

    user.step("the posting").types("n").sees("Enter starting name").types("<Enter>");
    user.sees(BALANCE).sees("to transfer data to bookkeeping, press T").types("T");
    user.sees("Post unposted transactions? (Y/N) N").types("Y");
    // The account's mark of unposted transactions goes with the posting.
    user.no_longer_sees("Post unposted").sees("║   │DOE, JANE ");
    user.types("<F3>").sees("A/R selection method:").types("<F3>").sees("Select an Option");
}

// The A/R journal, on the screen, and the export to the office's forms program.
void report_and_export(tmux_session& user) {
    user.step("the A/R journal").types("C").sees("Select a Report").sees("A/R Journal");
    user.types("<Down*2><Enter>").sees("Send output to (S)creen").types("S");
    user.sees("A/R JOURNAL").sees("-1000.00").sees(INTEREST).types("<F3>");
    user.sees("Would you like to re-run report? (Y/N):").types("N").sees("Select a Report");
    user.types("<F3>").sees("Select an Option");

    user.step("the export").types("H").sees("Case Forms").types("A");
    user.sees("Enter Deceased's Name:").types("DOE<Enter>").sees("ARRANGEMENT lookup...");
    user.types("<Enter>").sees("Forms program /QV").types("<Enter>").sees("Case Forms");
}

void back_up(tmux_session& user) {
    user.step("the backup").types("B").sees("Continue with QVBACKER? (Y/N): Y").types("y");
    user.sees("Backup Selection List").types("<Enter>");
    user.sees("Backup \"QUARROW\" (DATA & PROGRAMS) to the A: drive in 1 sets.").types("x");
    user.sees("Strike any key when drive A: is ready...").types("x");
    user.sees("files copied to A:\\BACKUP-").sees("Set 1 is finished").types("x");
    user.sees("Backup Selection List").types("<F3>").sees("Case Forms").types("<F3>");
    user.sees("Select an Option").types("<F3>").sees("[exit 0]");
}

TEST(office_day, a_first_day_from_an_empty_home_to_a_backup_that_restores) {
    const temporary_home home;
    // The bookkeeping program's own files, which it makes for company ABC in C:\BOOKS.
    const bookkeeping::books books(home);
    // The office's forms program, which reads what the export leaves in its directory.
    home.write_script("C:\\QV\\FORMS\\FORMEX.EXE", "echo Forms program \"$@\"; read answer");
    {
        tmux_session user(home, "quarrow NOANIM");
        user.step("the first start");
        create_the_office(user);
        settle_the_office(user);
        user.types("<F3>").sees("[exit 0]");
    }
    tmux_session user(home, "quarrow NOANIM");
    user.step("the sign-on").sees("Enter your password here:").types("BOSS<Enter>");
    user.sees("Select an Option");
    user.step("the casket");
    stock_the_oak_casket(user);
    enter_the_case(user);
    open_the_account(user);
    bill_and_post(user);
    report_and_export(user);
    back_up(user);

    const std::string statement = file_text(only_entry(home.path() / "lpt1"));
    for (const std::string& text : STATEMENT_TEXTS) {
        EXPECT_THAT(statement, HasSubstr(text));
    }
    EXPECT_THAT(books.registered(), ElementsAreArray(POSTED));

    const std::string exported = home.read("C:\\QV\\FORMS\\QVFORMEX.QV");
    EXPECT_THAT(exported, HasSubstr("\r\nJANE DOE\r\n26-001   \r\n"));
    EXPECT_THAT(exported, HasSubstr("\r\nHollis & Sons Funeral Home\r\n12 Elm Street\r\n"));
    EXPECT_THAT(exported, HasSubstr("\r\n937-555-0100\r\nJAMES DAWSON\r\n"));
    EXPECT_THAT(exported, HasSubstr("\r\n10/01/26\r\n"));
    EXPECT_THAT(exported, HasSubstr("\r\n123-45-6789\r\n"));

    // Restoring is copying the backup's C: over a home's.
    const temporary_home restored;
    fs::copy(only_entry(home.path() / "a") / "c", restored.path() / "c",
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    tmux_session later(restored, "quarrow NOANIM");
    later.step("the restored office").sees("Enter your password here:").types("BOSS<Enter>");
    later.types("D").sees("A/R selection method:").types("n").sees("Enter starting name");
    later.types("<Enter>").sees("DOE, JANE").sees(BALANCE);
    later.types("<F3>").sees("A/R selection method:").types("<F3>").sees("Select an Option");
    later.types("<Alt-0>").sees("Records in each file");
    for (const std::string_view count : RESTORED_COUNTS) {
        later.sees(count);
    }
    later.types(" ").sees("Select an Option").types("A").sees("pg 1").types("<F2>f");
    later.sees("Enter Deceased's Name:").types("DOE<Enter>");
    later.sees("ARRANGEMENT lookup...").types("<Enter>").sees("MERCY HOSPITAL").types("<F9>P");
    later.sees(" PN-0001   12/01/26  2000.00").types("<F3>");
    later.no_longer_sees(" PN-0001   12/01/26  2000.00").types("<F3>");
    later.sees("Select an Option").types("<F3>").sees("[exit 0]");
}

}  // namespace
}  // namespace qv::testing
