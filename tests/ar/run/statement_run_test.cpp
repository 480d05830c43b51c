/*
 * Runs print_statements for chosen accounts and checks the interest charged, the counters kept on
 * the case and the exact bytes sent to each printer port. Every test stores accounts that are 30
 * days overdue, passes their keys to print() with a script of answers, and reads the jobs and
 * records back afterwards. Interest is stored when an account's turn comes, before its statement
 * is printed. So a failed printer leaves the charge on file, while an account that was skipped or
 * never reached gets none.
 */
#include "ar/run/statement_run.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "office/files/catalogue.h"
#include "support/test_office.h"

namespace qv::ar {
namespace {

using namespace qv::office;
using namespace qv::testing;
using ::testing::HasSubstr;
using ::testing::SizeIs;

class statement_run_test : public ::testing::Test {
protected:
    // The account of a case that owes 1000.00 since November and is 30 days overdue on the
    // virtual clock's day, at 18 percent a year.
    case_key add_overdue_account(std::string_view name, std::string_view number) {
        const case_key key =
            office.add_case(name, number, [](case_record& head, case_detail_record& detail) {
                head.status = STATUS_RECEIVABLE;
                head.sums.balance = 1000.00;
                head.sums.apr = 18.0;
                // Day, month, year: 26 November 2026, thirty days before the date that the run
                // offers.
                head.due_date = {26, 11, 2026};
                head.reminder_level = 1;
                detail.bill_to.name = text<30>::padded("DOE, JOHN");
                detail.bill_to.address = {text<30>::padded("12 ELM STREET"), text<30>::padded(),
                                          text<30>::padded("SPRINGFIELD, IL 62701")};
            });
        ar_transaction charge{};
        charge.owner = key;
        charge.date = {1, 11, 2026};
        charge.explanation = text<44>::padded("Funeral services");
        charge.amount = 1000.00F;
        charge.code = CODE_BALANCE_FORWARD;
        charge.posted = POSTED;
        office.records.insert(charge);
        return key;
    }

    // Runs the statements of the accounts through the script.
    template <class... Steps>
    void print(const std::vector<case_key>& accounts, const Steps&... steps) {
        // Calls the statement run directly instead of going through the menus of ar_main. The
        // database has to be open before the keys can be looked up.
        station.run(
            [&](platform::machine& pc) {
                receivables app(pc);
                ASSERT_TRUE(app.open_db());
                ASSERT_TRUE(app.read_info());
                std::vector<record_position> marks;
                for (const case_key& key : accounts) {
                    case_record found{};
                    ASSERT_EQ(app.case_file.btrv_get(GET_EQUAL, CASE_BY_NAME, key, found), BTRV_OK);
                    // The run takes record positions, not keys. The position is that of the record
                    // just read, so it has to be fetched straight after each get; the order of the
                    // accounts becomes the order of printing.
                    marks.push_back(app.case_file.btrv_get_position());
                }
                print_statements(app, marks);
            },
            steps...);
    }

    // Returns one string per job. Directory entries come in no fixed order, so the paths are
    // sorted to give each job a steady index. The port's directory has to exist, or the iterator
    // throws.
    std::vector<std::string> printed_jobs(std::string_view port = "lpt1") const {
        std::vector<std::string> jobs;
        std::vector<std::filesystem::path> names;
        for (const auto& entry : std::filesystem::directory_iterator(office.path() / port)) {
            names.push_back(entry.path());
        }
        std::ranges::sort(names);
        for (const auto& name : names) {
            std::ifstream job(name, std::ios::binary);
            jobs.emplace_back(std::istreambuf_iterator<char>(job),
                              std::istreambuf_iterator<char>());
        }
        return jobs;
    }

    std::vector<ar_transaction> transactions_of(const case_key& key) const {
        return office.records.all<ar_transaction>(AR_BY_CASE, key);
    }

    case_record stored(const case_key& key) const {
        // A missing case makes at(0) throw, which fails the test instead of comparing a blank
        // record.
        return office.records.all<case_record>(CASE_BY_NAME, key).at(0);
    }

    test_office office;
    workstation station{office};
};

TEST_F(statement_run_test, an_overdue_account_is_charged_interest_once_and_printed) {
    const case_key doe = add_overdue_account("DOE, JANE", "26-014");
    // The second run has the same date as the first, so no more days have passed and there is no
    // further interest to charge.
    for (int run = 0; run < 2; ++run) {
        print({doe}, shows("Enter date to be used for invoices: 12/26/26"), "<Enter>",
              shows("Do you want to print envelopes? (Y/N) N"), "N",
              shows("Current printer is Plain text (LPT1); P to print, F2 for new printer."), "P",
              shows("Press any key to start printing; F3:QUIT to stop, S to skip."), " ");
    }
    const std::vector<ar_transaction> lines = transactions_of(doe);
    ASSERT_THAT(lines, SizeIs(2));
    EXPECT_EQ(lines[1].code, CODE_INTEREST);
    // 1000.00 at 18 percent for 30 days of a 365-day year is 14.7945, rounded to 14.79.
    EXPECT_FLOAT_EQ(lines[1].amount, 14.79F);
    EXPECT_EQ(lines[1].date, (packed_date{26, 12, 2026}));
    const case_record account = stored(doe);
    EXPECT_DOUBLE_EQ(account.sums.balance, 1014.79);
    // Started at 1 and goes up by one with each run, as the count of statements does from 0, even
    // though interest is charged only once.
    EXPECT_EQ(account.reminder_level, 3);
    EXPECT_EQ(account.statements_printed, 2);
    const std::vector<std::string> jobs = printed_jobs();
    ASSERT_THAT(jobs, SizeIs(2));
    for (const std::string& job : jobs) {
        EXPECT_THAT(job, HasSubstr("December 26, 2026"));
        EXPECT_THAT(job, HasSubstr("   1014.79"));
    }
}

TEST_F(statement_run_test, the_runs_interest_is_printed_on_a_statement_cut_to_its_most_lines) {
    const case_key doe = add_overdue_account("DOE, JANE", "26-014");
    // With the first charge, these 199 notes make 200 lines, just the most that fit; the interest
    // added by the run is the 201st.
    for (int line = 1; line < 200; ++line) {
        ar_transaction note{};
        note.owner = doe;
        note.date = {2, 11, 2026};
        note.explanation = text<44>::padded(format("Note %d", line));
        note.code = CODE_BALANCE_FORWARD + 1;
        note.posted = POSTED;
        office.records.insert(note);
    }
    print({doe}, "<Enter>", "N", "P",
          shows("This account has 201 transactions, the max is 200; the rest will be skipped."),
          " ", shows("Press any key to start printing"), "    ");
    EXPECT_THAT(transactions_of(doe), SizeIs(201));
    EXPECT_DOUBLE_EQ(stored(doe).sums.balance, 1014.79);
    const std::vector<std::string> jobs = printed_jobs();
    ASSERT_THAT(jobs, SizeIs(1));
    // The charge, 198 notes and the interest make 200 lines. Note 199 is given up in favour of the
    // interest, without which the lines would not explain the 1014.79 due. The blank after each
    // number keeps the match exact.
    EXPECT_THAT(jobs[0], HasSubstr("Note 198 "));
    EXPECT_THAT(jobs[0], ::testing::Not(HasSubstr("Note 199 ")));
    EXPECT_THAT(jobs[0], HasSubstr("14.79"));
    EXPECT_THAT(jobs[0], HasSubstr("1014.79"));
}

TEST_F(statement_run_test, an_account_held_at_another_workstation_is_passed_over_with_a_word) {
    const case_key doe = add_overdue_account("DOE, JANE", "26-014");
    const case_key roe = add_overdue_account("ROE, MARY", "26-015");
    const record_station other(office);
    // Opened through a station of its own, so that the lock counts as another user's. The file
    // must stay open until the run is over.
    auto held = other.files().open<case_record>();
    case_record found{};
    ASSERT_EQ(held.btrv_get(GET_EQUAL + NO_WAIT_LOCK, CASE_BY_NAME, doe, found), BTRV_OK);
    print({doe, roe}, "<Enter>", "N", "P",
          shows("JANE DOE is being viewed by another workstation; no statement this time."),
          lacks("Document being printed"), " ", shows("Press any key to start printing"), " ");
    // Just the original charge: an account that cannot be locked gets no interest either.
    EXPECT_THAT(transactions_of(doe), SizeIs(1));
    const std::vector<std::string> jobs = printed_jobs();
    ASSERT_THAT(jobs, SizeIs(1));
    EXPECT_THAT(jobs[0], HasSubstr("MARY ROE"));
    EXPECT_THAT(jobs[0], ::testing::Not(HasSubstr("JANE DOE")));
}

TEST_F(statement_run_test, envelopes_follow_each_statement_or_come_after_them_all) {
    const case_key doe = add_overdue_account("DOE, JANE", "26-014");
    const case_key roe = add_overdue_account("ROE, MARY", "26-015");
    const auto envelope = shows("Press any key for next envelope; S to skip, F3:QUIT to stop.");
    const auto statement = shows("Press any key to start printing");
    const auto envelope_printer = shows("Current printer is Plain text (LPT1)");
    // Reduces a job to the order of its sheets, S for a statement and E for an envelope. Each S or
    // J in the text is a candidate, and words such as SPRINGFIELD are passed over because the
    // comparison fails.
    const auto order = [](const std::string& job) {
        std::string seen;
        for (std::size_t at = 0; (at = job.find_first_of("SJ", at)) != std::string::npos; ++at) {
            if (job.compare(at, 9, "Statement") == 0) {
                seen += 'S';
            } else if (job.compare(at, 8, "JOHN DOE") == 0 && job[at - 1] == '\r') {
                seen += 'E';  // an envelope's first line stands at the left edge
            }
        }
        return seen;
    };
    // The envelope printer is asked for only once, before the first envelope. After that,
    // statements and envelopes take turns, with a key for each sheet.
    print({doe, roe}, "<Enter>", "Y",
          shows("Do you want to interleave them with statements? (Y/N) N"), "Y", "P", statement,
          " ", envelope_printer, "P", envelope, " ", statement, " ", envelope, " ");
    print({doe, roe}, "<Enter>", "Y", "N", "P", statement, " ", statement, " ",
          shows("Ready to print Envelopes."), "P", envelope, " ", envelope, " ");
    const std::vector<std::string> jobs = printed_jobs();
    ASSERT_THAT(jobs, SizeIs(2));
    // Each run makes a single job holding all its sheets: in turn for the first run, and with the
    // envelopes last for the second.
    EXPECT_EQ(order(jobs[0]), "SESE");
    EXPECT_EQ(order(jobs[1]), "SSEE");
}

TEST_F(statement_run_test, each_port_gets_only_the_control_strings_of_its_own_printer) {
    // Statements on the laser printer at LPT2, envelopes on the dot matrix at LPT3, both on
    // continuous paper.
    office.add_station(0, [](user_settings& user) {
        // This slot has neither the F nor the E that slots 2 and 3 are given, so neither
        // statements nor envelopes should go to it.
        user.printers[0].styles = text<4>("D·R·"_cp);
        user.printers[2].printer_number = 1;
        user.printers[2].port = text<5>("LPT2:");
        user.printers[2].styles = text<4>("·F··"_cp);
        // With continuous paper there is no pause between sheets, so the scripts below need no key
        // to start each one.
        user.printers[2].paper[STYLE_FORM].feed_mode = FEED_CONTINUOUS;
        user.printers[3].printer_number = 2;
        user.printers[3].port = text<5>("LPT3:");
        user.printers[3].styles = text<4>("···E"_cp);
        user.printers[3].paper[STYLE_ENVELOPE].feed_mode = FEED_CONTINUOUS;
    });
    // The literal is split after \x1b because E is a hexadecimal digit and would otherwise be read
    // as part of the escape. ESC E is the reset command of PCL printers.
    const std::string laser_form =
        "\x1b"
        "E\x1b&l0O\x1b(s0p12h0s0b3T";
    const std::string laser_reset =
        "\x1b"
        "E";
    // ESC @ initialises an ESC/P printer, so the same bytes serve before the envelopes and after
    // them.
    const std::string dot_matrix_envelope = "\x1b@";
    const std::string dot_matrix_reset = "\x1b@";
    const case_key doe = add_overdue_account("DOE, JANE", "26-014");
    const case_key roe = add_overdue_account("ROE, MARY", "26-015");
    struct {
        std::string_view interleaved;
    } const runs[] = {{"Y"}, {"N"}};
    for (const auto& run : runs) {
        SCOPED_TRACE(run.interleaved);
        for (const char* port : {"lpt2", "lpt3"}) {
            // Empties the ports between the two runs, so each run can be expected to leave exactly
            // one job. The directories are made again because a missing one stands for a printer
            // that is not there.
            std::filesystem::remove_all(office.path() / port);
            std::filesystem::create_directory(office.path() / port);
        }
        print({doe, roe}, "<Enter>", "Y", run.interleaved,
              shows("Current printer is PCL laser (LPT2)"), "P",
              shows("Current printer is ESC/P dot matrix (LPT3)"), "P");
        const std::vector<std::string> statements = printed_jobs("lpt2");
        const std::vector<std::string> envelopes = printed_jobs("lpt3");
        ASSERT_THAT(statements, SizeIs(1));
        ASSERT_THAT(envelopes, SizeIs(1));
        EXPECT_THAT(statements[0], ::testing::StartsWith(laser_form));
        // The second statement starts on a new sheet and sends the setup again, so its look does
        // not depend on what went before.
        EXPECT_THAT(statements[0], HasSubstr("\f" + laser_form + "\r"));
        EXPECT_THAT(statements[0], ::testing::EndsWith("\f" + laser_reset));
        // Neither port may receive the other printer's commands, even when the two kinds of sheet
        // take turns.
        EXPECT_THAT(statements[0], ::testing::Not(HasSubstr("\x1b@")));
        EXPECT_THAT(envelopes[0], ::testing::StartsWith(dot_matrix_envelope));
        EXPECT_THAT(envelopes[0], HasSubstr("\f" + dot_matrix_envelope + "\r"));
        EXPECT_THAT(envelopes[0], ::testing::EndsWith("\f" + dot_matrix_reset));
        EXPECT_THAT(envelopes[0], ::testing::Not(HasSubstr("\x1b"
                                                           "E")));
    }
    EXPECT_THAT(printed_jobs("lpt1"), ::testing::IsEmpty()) << "slot 0 was never chosen";
}

TEST_F(statement_run_test,
       a_printer_that_is_not_there_shows_the_printer_error_until_the_user_quits) {
    const case_key doe = add_overdue_account("DOE, JANE", "26-014");
    // Without its directory the port cannot be written to, which makes every attempt to print
    // fail.
    std::filesystem::remove_all(office.path() / "lpt1");
    print({doe}, "<Enter>", "N", "P", " ",
          shows("Printer error...fix it and press any key to continue or QUIT"), " ",
          shows("Printer error...fix it and press any key to continue or QUIT"), "<F3>");
    // The run must not create the port itself. printed_jobs() could not be used for this check, as
    // it needs the directory.
    EXPECT_FALSE(std::filesystem::exists(office.path() / "lpt1"));
    // What was collected stays collected.
    EXPECT_THAT(transactions_of(doe), SizeIs(2));
}

TEST_F(statement_run_test,
       a_key_pauses_the_printing_and_quit_there_ends_the_run_with_the_sheet_out) {
    const case_key doe = add_overdue_account("DOE, JANE", "26-014");
    const case_key roe = add_overdue_account("ROE, MARY", "26-015");
    // The x is typed ahead, so it is already waiting when printing starts and brings up the pause
    // at once.
    print({doe, roe}, "<Enter>", "N", "P", " <Ahead>x",
          shows("Printing paused, press any key to continue or QUIT to abort"), "<F3>");
    const std::vector<std::string> jobs = printed_jobs();
    ASSERT_THAT(jobs, SizeIs(1));
    // The closing form feed pushes out the sheet that was in the printer when the user quit.
    EXPECT_THAT(jobs[0], ::testing::EndsWith("\f"));
    EXPECT_THAT(jobs[0], ::testing::Not(HasSubstr("MARY")));
    // MARY's turn never came, so her account still has only its first charge and no interest.
    EXPECT_THAT(transactions_of(roe), SizeIs(1));
}

}  // namespace
}  // namespace qv::ar
