/*
 * Runs the whole report program through report_main on a simulated workstation and checks what an
 * operator would meet. A test fills the office with records or scripts and then passes steps, a
 * mix of key strokes and screen checks in the order they are to happen. Afterwards it looks at the
 * exit code and, where they matter, at the files, the print jobs and the programs started. The
 * steps follow the dialogue from the choice of destination to the re-run question, so a changed
 * prompt affects many tests at once.
 */
#include <gmock/gmock.h>

#include "companions/viewer/text_viewer.h"
#include "office/records/ar_transaction.h"
#include "office/records/notecards.h"
#include "office/records/preneed.h"
#include "office/records/survivor_record.h"
#include "platform/base/code_page.h"
#include "reportgen/fixture.h"
#include "reportgen/program/report_program.h"
#include "support/script.h"
#include "support/test_office.h"

namespace qv::reportgen {
namespace {

using namespace qv::office;
using namespace qv::testing;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The lines of a text without their trailing blanks.
std::vector<std::string> lines_of(std::string_view text) {
    std::vector<std::string> lines;
    for (const std::string_view line : split_lines(text)) {
        // Each line is copied into a string of its own, because callers pass the temporary that
        // office.read returns, and views into it would dangle after the call.
        lines.emplace_back(trim_right(line));
    }
    return lines;
}

class report_program : public ::testing::Test {
protected:
    // Starts the program with the script name as its sole argument and returns its exit code. A
    // step can also be a function, as in the printer test, that changes the office between two
    // keys.
    template <class... Steps>
    int run(const std::string& script, const Steps&... steps) {
        return station.run(report_main, {script}, steps...);
    }

    // Runs a script to REPORT.TXT and returns what the file holds.
    std::vector<std::string> report_of(const std::string& script) {
        // A REPORT.TXT left by an earlier call would bring up the overwrite question, which the
        // steps below don't answer. The result is dropped because the first call finds no file to
        // remove.
        static_cast<void>(office.files().remove("REPORT.TXT"));
        // D picks the disk, Enter accepts the offered file name and N declines another run.
        EXPECT_EQ(run(script, "D", "<Enter>", shows("re-run report"), "N"), 0);
        return lines_of(office.read("REPORT.TXT"));
    }

    void write_script(std::string_view name, std::string_view body) const {
        office.write(name, script_file(body));
    }

    test_office office;
    // Built from office, so it must be declared after it: members are initialized in the order of
    // their declaration.
    workstation station{office};
};

constexpr std::string_view RULE =
    "--------------------------------------------------------------------------------";

TEST_F(report_program, prints_the_case_register_to_a_file) {
    // Dates are given as day, month, year but printed month first, so {20, 12, 2026} comes out as
    // 12/20/26.
    office.add_case("DOE, JANE", "26-001", [](case_record& head, case_detail_record&) {
        head.death_date = {20, 12, 2026};
        head.case_date = {21, 12, 2026};
        head.director_code = text<3>::padded("JD");
    });
    office.add_case("ROE, RICHARD", "25-114", [](case_record& head, case_detail_record&) {
        head.death_date = {5, 1, 2025};
        head.status = STATUS_SETTLED;
    });
    // ElementsAre fixes the whole file, down to its number of lines. The case added second prints
    // first, as 25-114 sorts before 26-001, and its unset case date prints as 00/00/00.
    EXPECT_THAT(
        report_of("CASEREG"),
        ElementsAre("12/26/26                          CASE REGISTER                   "
                    "    Page     1",
                    "",
                    "Fun. No.   Deceased                        Died      Case      St  "
                    "Dir  Type",
                    RULE, "25-114     ROE, RICHARD                    01/05/25  00/00/00  S",
                    "26-001     DOE, JANE                       12/20/26  12/21/26  A   "
                    "JD"));
}

TEST_F(report_program, prints_every_shipped_report_of_a_small_office) {
    // The survivor and the payment carry this key as their owner. Their reports print the name and
    // number of the case, which neither record holds itself.
    const case_key jane = office.add_case("DOE, JANE", "26-001");
    survivor_record son{};
    son.name = text<35>::padded("DOE, JOHN");
    son.relationship = text<2>::padded("SO");
    son.phone = text<15>::padded("555-0101");
    son.address.city_line = text<30>::padded("SPRINGFIELD, IL 62701");
    son.owner = jane;
    son.sequence = 1;
    office.records.insert(son);
    ar_transaction payment{};
    payment.owner = jane;
    payment.date = {22, 12, 2026};
    payment.explanation = text<44>::padded("PAYMENT - THANK YOU");
    // A payment is stored as a negative amount and prints with two decimals, -1250.50.
    payment.amount = -1250.5F;
    payment.code = 1160;
    office.records.insert(payment);
    preneed_contract contract{};
    contract.contract_number = text<9>::padded("PN-0007");
    contract.name = text<30>::padded("SMITH, ADA");
    contract.date = {1, 3, 2024};
    contract.value = 8900;
    contract.finance_code = text<4>::padded("INS1");
    office.records.insert(contract);
    clergy_record pastor{};
    pastor.name = text<30>::padded("REV. MARY LOWE");
    pastor.church = text<40>::padded("FIRST METHODIST");
    pastor.office.phone = text<12>::padded("555-0199");
    office.records.insert(pastor);
    cemetery_record cemetery{};
    cemetery.name = text<30>::padded("OAK HILL");
    cemetery.county = text<16>::padded("SANGAMON");
    cemetery.caretaker_name = text<30>::padded("TOM GREEN");
    office.records.insert(cemetery);

    EXPECT_THAT(report_of("SURVIVOR"),
                Contains("DOE, JANE              26-001    DOE, JOHN                  SO  "
                         "555-0101"));
    EXPECT_THAT(report_of("ARJOURNL"),
                Contains("12/22/26  26-001     DOE, JANE            PAYMENT - THANK YOU     "
                         "1160  -1250.50"));
    EXPECT_THAT(report_of("PRENEED"),
                Contains("PN-0007    SMITH, ADA                03/01/24  INS1                 "
                         "     8900.00"));
    EXPECT_THAT(report_of("CLERGY"),
                Contains("REV. MARY LOWE                                    Phone: 555-0199"));
    const std::vector<std::string> cemeteries = report_of("CEMETERY");
    // Stops the test on a wrong line count, because indexes 3 and 6 are read next.
    ASSERT_EQ(cemeteries.size(), 7U);
    EXPECT_THAT(cemeteries[3], HasSubstr("OAK HILL                        County: SANGAMON"));
    EXPECT_THAT(cemeteries[6], HasSubstr("  Caretaker: TOM GREEN"));
}

TEST_F(report_program, shows_a_report_in_the_viewer_and_leaves_no_file_behind) {
    office.add_case("DOE, JANE", "26-001");
    // Without this the station has no viewer to start, and the program would show an error instead
    // of the report.
    station.install("PV", companions::viewer_main);
    // Rows count from 0, so the case on row 4 is the fifth line, after the title, a blank line,
    // the column heads and the rule. F3 leaves the viewer and brings back the program's own
    // question.
    EXPECT_EQ(run("CASEREG", shows("Send output to (S)creen"), "S", shows("CASE REGISTER"),
                  row_shows(4, "26-001     DOE, JANE"), shows("Lines 1-5 of 5"), "<F3>",
                  shows("Would you like to re-run report? (Y/N):"), "N"),
              0);
    // The viewer gets the report as a file in a working directory. The loop below checks that
    // neither is left once the program has ended.
    EXPECT_THAT(station.children(), ElementsAre("PV QVR1.RUN\\DELETE.ME"));
    const auto entries = office.files().list("C:\\QV");
    for (const platform::directory_entry& entry : *entries) {
        EXPECT_FALSE(entry.name.starts_with("qvr") || entry.name == "delete.me") << entry.name;
    }
}

TEST_F(report_program, prints_on_the_paper_of_the_slot_that_serves_its_style) {
    // Index 3 is the slot shown as Printer 4. Of the two slots set here it is the one that lists
    // R, so the report goes there although slot 0 comes first.
    office.add_station(0, [](user_settings& user) {
        user.printers[0].styles = text<4>("DF··"_cp);
        user.printers[3].styles = text<4>("R···"_cp);
        user.printers[3].paper[STYLE_REPORT].line_offset = 1;
        user.printers[3].paper[STYLE_REPORT].column_offset = 2;
    });
    office.add_case("DOE, JANE", "26-001");
    EXPECT_EQ(run("CASEREG", shows("Printer 4, Plain text"), "P", shows("re-run"), "N"), 0);
    const std::string job = office.read((office.path() / "lpt1" / "000001.prn").native());
    // A line offset of 1 gives the leading line break and a column offset of 2 the two blanks,
    // which the case row further down has as well.
    EXPECT_THAT(job, ::testing::StartsWith("\r\n  12/26/26"));
    EXPECT_THAT(job, HasSubstr("\r\n  26-001     DOE, JANE"));
    EXPECT_THAT(job, ::testing::EndsWith("\f\r"));
}

TEST_F(report_program, lets_another_printer_be_chosen_and_waits_for_one_that_is_not_ready) {
    // The printer counts as not ready while its lpt1 directory is missing. Writing a file there
    // brings the directory back, which is how plug_in makes it ready.
    office.remove((office.path() / "lpt1").native());
    const auto plug_in = [&] { office.write((office.path() / "lpt1" / "README").native(), ""); };
    // plug_in has to stand between the error prompt and the C: any earlier and the error would not
    // appear, any later and the retry would fail again.
    EXPECT_EQ(
        run("CASEREG", "<F2>", shows("Select a Printer"), row_shows(13, "Printer 3: Plain text"),
            "3", shows("Printer 3, Plain text"), "P", shows("Printer Error:"),
            shows("then (C)ontinue or (A)bort: C"), plug_in, "C", shows("re-run"), "N"),
        0);
    EXPECT_THAT(office.read((office.path() / "lpt1" / "000001.prn").native()),
                HasSubstr("CASE REGISTER"));
    office.remove((office.path() / "lpt1").native());
    // Aborting ends the program without the re-run question, still with exit code 0.
    EXPECT_EQ(run("CASEREG", "P", shows("Printer Error:"), "A"), 0);
}

TEST_F(report_program, reports_a_file_that_cannot_be_made) {
    // Home moves to the start of the offered name, and Del clears what is left of it behind the
    // typed path. The failure is told, but the program goes on to the re-run question and ends
    // with 0.
    EXPECT_EQ(
        run("CASEREG", "D", "<Home>C:\\NO\\R.TXT<Del*20><Enter>",
            shows("Error: Could not create C:\\NO\\R.TXT - 3"), "<Enter>", shows("re-run"), "N"),
        0);
}

// The station names the word-processing program, and the report goes beside it, not into it.
// Nothing is printing while the name is asked.
TEST_F(report_program, asks_for_a_file_beside_the_word_processor_before_it_prints) {
    office.write("C:\\WP\\WP.EXE", "");
    // The command carries an argument, so the offered directory has to come from the program's
    // path alone.
    office.add_station(0, [](office::user_settings& user) {
        user.word_processing_command = office::menu_command("C:\\WP\\WP.EXE /nb");
    });
    EXPECT_EQ(run("CASEREG", "D", row_shows(9, "Filename: C:\\WP\\REPORT.TXT "),
                  lacks("Printing..."), "<Enter>", shows("re-run"), "N"),
              0);
    EXPECT_THAT(office.read("C:\\WP\\REPORT.TXT"), HasSubstr("CASE REGISTER"));
}

TEST_F(report_program, asks_before_it_writes_over_a_file) {
    office.write("REPORT.TXT", "old");
    // R goes back to the file name. Accepting the same name brings the same question again, and O
    // then replaces the old text.
    EXPECT_EQ(run("CASEREG", "D", "<Enter>", shows("File already exsits. (O)verwrite, (R)ename"),
                  "R", "<Enter>", "O", shows("re-run"), "N"),
              0);
    EXPECT_THAT(office.read("REPORT.TXT"), HasSubstr("CASE REGISTER"));
    // The run above left the file in place, so the question comes up again. Q ends the program at
    // once, with 1.
    EXPECT_EQ(run("CASEREG", "D", "<Enter>", "Q"), 1);
}

TEST_F(report_program, keeps_a_screen_channel_when_the_paper_is_chosen) {
    station.install("PV", companions::viewer_main);
    // With a screen channel the program offers (P)aper, yet P still leads to the viewer. The form
    // is empty, so the page header supplies the text to look for.
    write_script("LOOK.RSF",
                 "#CHANNEL=SCREEN\n#PAGE_WIDTH=9\n#PAGE_LENGTH=9\n"
                 "#PAGE_HEADER{ #FIELD(0, 0, 5, L, \"seen\") } #FORM{}");
    EXPECT_EQ(run("LOOK", shows("Send output to (P)aper"), "P", row_shows(0, "seen"), "<F3>",
                  shows("re-run"), "N"),
              0);
    EXPECT_THAT(station.children(), ElementsAre("PV QVR1.RUN\\DELETE.ME"));
}

TEST_F(report_program, looks_for_the_viewer_among_its_own_programs_only) {
    office.add_case("DOE, JANE", "26-001");
    // Puts a pv that would run on the PATH, where an ordinary search would find it. The program
    // must still report a failure and start nothing.
    station.variables.set("PATH", (office.path() / "bin").native());
    office.write_script((office.path() / "bin" / "pv").native(), "exit 0");
    EXPECT_EQ(run("CASEREG", "S", shows("Error: PV.EXE could not be started - 2"), "<Enter>",
                  shows("re-run"), "N"),
              0);
    EXPECT_THAT(station.children(), ::testing::IsEmpty());
}

TEST_F(report_program, says_that_a_serial_channel_prints_nothing) {
    write_script("SERIAL.RSF", "#CHANNEL=COM2\n#PAGE_WIDTH=9\n#PAGE_LENGTH=9\n#FORM{}");
    // A serial channel is no error exit: the message waits for Enter, then N answers the re-run
    // question and the code is 0.
    EXPECT_EQ(
        run("SERIAL", "P", shows("Nothing was printed: COM2 is a serial port"), "<Enter>", "N"), 0);
}

TEST_F(report_program, ends_with_its_message_on_a_faulty_script) {
    write_script("BAD.RSF", "#PAGE_WIDTH=9\n#PAGE_LENGTH=9\n#FORM{ #FIELD(0,0,5,L,[NOPE]) }");
    EXPECT_EQ(run("BAD", shows("Error: Field name not found."), "<Enter>"), 1);
    EXPECT_EQ(station.run(report_main, {}, shows("Error: Script name required."), "<Enter>"), 1);
    // Station 7 has no settings file. Its number, padded to three digits, is the extension in the
    // message.
    workstation stranger(office, 7);
    EXPECT_EQ(stranger.run(report_main, {"CASEREG"}, shows("Error: Open file failure. "),
                           shows("info.007 - 2"), "<Enter>"),
              1);
    // The script's own limits are told on the console, and wait to be read.
    write_script("WIDE.RSF", "#PAGE_WIDTH=200\n#FORM{}");
    EXPECT_EQ(run("WIDE", shows("Error: Maximum page width is 160 lines."), shows("Press any key"),
                  "<Enter>"),
              1);
    // A page without a width, or with a negative setting, is told on the message line.
    write_script("NARROW.RSF", "#PAGE_LENGTH=9\n#FORM{}");
    EXPECT_EQ(run("NARROW", shows("Error: The page needs a PAGE_WIDTH of at least 1."), "<Enter>"),
              1);
    // A negative width gets its own message, not the one for a width below 1.
    write_script("NEGATIVE.RSF", "#PAGE_WIDTH=-9\n#PAGE_LENGTH=9\n#FORM{}");
    EXPECT_EQ(run("NEGATIVE", shows("Error: A page setting may not be negative."), "<Enter>"), 1);
}

TEST_F(report_program, asks_the_options_in_order_and_again_when_told) {
    // The options take screen rows from 5 on in script order: the location on 5, the quarter and
    // year of the date on 7 and 8, the name on 9.
    write_script("ASKS.RSF",
                 "#PAGE_WIDTH=9\n#PAGE_LENGTH=9\n"
                 "#PRE_PROMPT{ #TITLE(\"Monthly\") #GETOPT(L, LOCATION) #GETOPT(D, DATE)"
                 " #GETOPT(N, NAME) }\n#FORM{}");
    // Down moves from the first quarter to the second, and Up raises the year from 2026 to 2027.
    // After the run, Y followed by N leads back to the first option, where F3 ends the program
    // with 1.
    EXPECT_EQ(
        run("ASKS", shows("Select Location to process:"), "<F1>",
            row_shows(5, "Select Location to process: -ALL-"),
            shows("Select (M)onth, (Q)uarter, (Y)ear or (R)ange"), "Q",
            row_shows(7, "Which Quarter: First  (Jan Feb Mar)"), shows(": Quarter"),
            "<Down><Enter>", row_shows(8, "For year: 2026"), "<Up><Enter>",
            row_shows(9, "Select Name to process:"), "DOE<Enter>", shows("(D)isk"), "D", "<Enter>",
            shows("re-run"), "Y", "N", shows("Select Location to process:"), "<F3>"),
        1);
    // The arrow and Enter go in as one step, which leaves no place for a check between them.
    // ever_showed looks back through earlier screens instead.
    EXPECT_TRUE(station.ever_showed("Which Quarter: Second (Apr May Jun)"));
    EXPECT_TRUE(station.ever_showed("For year: 2027"));
    // The script's title sits in the window frame between two box-drawing characters.
    EXPECT_TRUE(station.ever_showed("\u2561 Monthly \u255E"));
}

}  // namespace
}  // namespace qv::reportgen
