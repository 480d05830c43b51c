/*
 * Drives the menu with scripted keys on a simulated workstation and judges it by its screen, its
 * exit code, its last words and the programs it started. The password typed decides the level, and
 * the level decides which entries open and which number a started program receives. Small programs
 * that return at once are installed under the names the menu calls. The menu takes its passwords,
 * commands and flags from the office's files, so a test changes those before the run, or from
 * within an installed program while the menu waits.
 */
#include <gmock/gmock.h>

#include "shell/menu/menu_main.h"
#include "support/test_office.h"

namespace qv::shell {
namespace {

using namespace qv::testing;
using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::HasSubstr;

// An office whose three passwords are OWNER, STAFF and CLERK.
class menu_test : public ::testing::Test {
protected:
    void SetUp() override {
        office.change_location([](office::location_record& location) {
            location.passwords = {text<8>::padded("OWNER"), text<8>::padded("STAFF"),
                                  text<8>::padded("CLERK")};
        });
        // Each returns 0 at once, so the menu comes straight back. A test that needs more installs
        // its own program under the same name.
        for (const char* name : {"QVNAMES", "QVAR", "QVINV", "QVR"}) {
            station.install(name, [](platform::machine&, const platform::arguments&) { return 0; });
        }
    }

    // Starts the menu without words; a test that needs NOSWAP or NOEMS calls the station directly.
    template <class... Steps>
    int run_menu(const Steps&... steps) {
        return station.run(menu_main, {}, steps...);
    }

    test_office office;
    workstation station{office};
};

TEST_F(menu_test, each_level_reaches_the_entries_that_it_may) {
    const struct {
        std::string_view password;
        char digit;
        std::string_view refused;  // letters that only sound the tone
        std::string_view allowed;
    } levels[] = {
        {"OWNER", '1', "", "ADC"},
        {"STAFF", '2', "CF", "AD"},
        {"CLERK", '3', "CDF", "A"},
    };
    for (const auto& level : levels) {
        SCOPED_TRACE(level.password);
        std::string keys;
        for (const char letter : level.refused) {
            // Without the wait, two refused letters in a row could share one tone and the count
            // below would be short.
            keys += std::string(1, letter) + "<Wait 2>";  // the tone sounds at most once a second
        }
        // The station serves all three levels, so the tones of the level before must not be
        // counted again.
        station.terminal.bells = 0;
        // C opens the reports' menu, which F3 leaves; the others run a program and come back.
        std::string allowed;
        for (const char letter : level.allowed) {
            allowed += letter == 'C' ? std::string("C<F3>") : std::string(1, letter);
        }
        // The refused letters come first, while the menu is open, and must leave it open for the
        // allowed ones. Level 1 leaves on F3 alone; the others also have to answer the question.
        run_menu(shows("Enter your password here:"), std::string(level.password) + "<Enter>",
                 row_shows(0, std::string(1, level.digit) + "QV 07.00"), keys, allowed,
                 level.digit == '1' ? "<F3>" : "<F3>Y");
        EXPECT_EQ(station.terminal.bells, static_cast<int>(level.refused.size()));
        std::vector<std::string> expected;
        // C is skipped because the reports' menu opens without starting a program. For STAFF the
        // list becomes QVNAMES 2 and QVAR 2.
        for (const char letter : level.allowed) {
            if (letter == 'A') {
                // Level 3 is passed to this program as 4, so CLERK expects QVNAMES 4, while QVAR
                // below would get the level unchanged.
                expected.push_back(format("QVNAMES %c", level.digit == '3' ? '4' : level.digit));
            } else if (letter == 'D') {
                expected.push_back(format("QVAR %c", level.digit));
            }
        }
        EXPECT_EQ(station.children(), expected);
    }
}

TEST_F(menu_test, level_one_leaves_without_a_question_and_the_others_are_asked) {
    EXPECT_EQ(run_menu("OWNER<Enter>", shows("Select an Option"), "<F3>"), 0);
    EXPECT_EQ(station.last_words(), "Thank you for using Quarrow.\n");
    // The first F3 is taken back with n, and the question must vanish and leave the menu usable
    // for the second.
    EXPECT_EQ(run_menu("STAFF<Enter>", "<F3>", shows("Do you want to return to DOS? (Y/N)"), "n",
                       lacks("Do you want"), "<F3>", "y"),
              0);
}

TEST_F(menu_test, under_qvsafe_only_level_one_gets_out) {
    // With this variable set, F3 at levels 2 and 3 leads back to the password and not to DOS. Only
    // the F3 after OWNER ends the run with 0.
    station.variables.set("QVSAFE", "1");
    EXPECT_EQ(run_menu("STAFF<Enter>", "<F3>", shows("Enter your password here:"), "CLERK<Enter>",
                       row_shows(0, "3QV"), "<F3>", shows("Enter your password here:"),
                       "OWNER<Enter>", "<F3>"),
              0);
    // Three wrong passwords lock the workstation, and F3 does not open it.
    EXPECT_EQ(run_menu("a<Enter>b<Enter>c<Enter>", shows("Password attempts exceeded"), "<F3>",
                       shows("Password attempts exceeded"), "<Ctrl-C><F3>"),
              EXIT_TERMINAL_LOST);
}

TEST_F(menu_test, the_stock_needed_flag_is_read_again_when_a_program_returns) {
    // Changes one byte of the settings file and writes the rest back as it was. The lookup with at
    // throws if the file is too short to hold the flag.
    const auto set_flag = [&](char value) {
        std::string config = office.read("qvcfg");
        config.at(116) = value;
        office.write("qvcfg", config);
    };
    // Raises the flag while the menu is waiting for this program. The label can appear afterwards
    // only if the menu reads the file again, and QVNAMES below proves the same for clearing it.
    station.install("QVINV", [&](platform::machine&, const platform::arguments&) {
        set_flag(1);
        return 0;
    });
    station.install("QVNAMES", [&](platform::machine&, const platform::arguments&) {
        set_flag(0);
        return 0;
    });
    run_menu("OWNER<Enter>", lacks("*Stock Needed*"), "I", shows("*Stock Needed*"), "A",
             lacks("*Stock Needed*"), "<F3>");
}

TEST_F(menu_test, without_a_first_password_nobody_is_asked) {
    // Only the first password is emptied; the other two remain, and still the menu opens at level
    // 1 without asking.
    office.change_location(
        [](office::location_record& location) { location.passwords[0] = text<8>::padded(""); });
    EXPECT_EQ(run_menu(row_shows(0, "1QV 07.00"), lacks("password"), "<F3>"), 0);
}

TEST_F(menu_test, an_idle_workstation_hides_its_screen_and_asks_again) {
    // With a limit of one minute, 50 idle seconds leave the menu in place, and 15 more make 65 and
    // hide it. No key may be sent between the two waits, or the count would start again.
    office.add_station(0, [](office::user_settings& user) { user.idle_minutes = 1; });
    EXPECT_EQ(
        run_menu("OWNER<Enter>", shows("Select an Option"), "<Wait 50>", shows("Select an Option"),
                 "<Wait 15>", shows("QV waiting..."), lacks("Select an Option"), " ",
                 shows("Enter your password here:"), "OWNER<Enter>", "<F3>"),
        0);
}

TEST_F(menu_test, a_child_that_fails_or_is_missing_is_reported) {
    // The two scripts fail in different ways. An exit code of 3 is passed over in silence, while a
    // shell that ends itself with a signal is reported as trouble.
    office.write_script("EXITS.BAT", "exit 3");
    office.write_script("CRASHES.BAT", "kill -TERM $$");
    office.add_station(0, [](office::user_settings& user) {
        user.word_processing_command = office::menu_command("EXITS");
        user.data_finder_command = office::menu_command("CRASHES now");
        // No script of this name is written, so the menu reports it as not located, and it does
        // not appear among the children below.
        user.extra_command = office::menu_command("NOWHERE");
    });
    EXPECT_EQ(run_menu("OWNER<Enter>", "E", lacks("Trouble"), "G",
                       shows("Trouble executing program...10F"), " ", "K",
                       shows("The NOWHERE file was not located."), " ", "L", "<F3>"),
              0);
    EXPECT_THAT(station.children(),
                ElementsAre(EndsWith("/c/qv/exits.bat"), EndsWith("/c/qv/crashes.bat now")));
}

TEST_F(menu_test, noswap_runs_a_command_line_through_the_shell) {
    // The script prints its first argument in quotes, so the file shows exactly what reached it,
    // with no further expansion.
    office.write_script("SAYS.BAT", "echo \"$1\" > said.txt");
    office.add_station(0, [](office::user_settings& user) {
        user.word_processing_command = office::menu_command("SAYS $QVUSER-x");
    });
    // The shell replaces $QVUSER by nothing, which leaves -x. In the second run, with NOEMS added,
    // the same command reaches the script with the variable's name untouched.
    EXPECT_EQ(station.run(menu_main, {"NOSWAP"}, "OWNER<Enter>", "E", "<F3>"), 0);
    EXPECT_EQ(office.read("said.txt"), "-x\n");
    EXPECT_EQ(station.run(menu_main, {"noswap", "NOEMS"}, "OWNER<Enter>", "E", "<F3>"), 0);
    EXPECT_EQ(office.read("said.txt"), "$QVUSER-x\n");
}

TEST_F(menu_test, a_settings_file_that_is_short_or_missing_stops_the_menu) {
    // The code tells a short settings file from a missing one: for qvcfg the text is the same, but
    // D38 stands for short and D02 for missing.
    const struct {
        std::string_view file;
        std::string_view contents;  // none: missing
        std::string_view message;
    } cases[] = {
        {"info.000", "too short", "Error #: D38\nRead File Failure for \\QV\\info.000\n"},
        {"qvcfg", "short", "Error #: D38\nOpen File Failure for configuration.\n"},
        {"qvcfg", "", "Error #: D02\nOpen File Failure for configuration.\n"},
        {"info", "", "Error #: B12\nOpen File Failure for \\QV\\info\n"},
    };
    for (const auto& fault : cases) {
        SCOPED_TRACE(fault.message);
        // Each file is put back at the end of its turn, so that every row meets an office with a
        // single fault.
        const std::string kept = office.read(fault.file);
        if (fault.contents.empty()) {
            office.remove(fault.file);
        } else {
            office.write(fault.file, fault.contents);
        }
        // No keys are scripted, as the menu has to give up before it asks for anything.
        EXPECT_EQ(run_menu(), 1);
        EXPECT_EQ(station.last_words(), fault.message);
        office.write(fault.file, kept);
    }
}

}  // namespace
}  // namespace qv::shell
