/*
 * Runs the initializer on a simulated workstation with scripted keys and judges it by its exit
 * code, its screen and the files it leaves: 0 lets the office start, 1 stops it. The fixture
 * switches off the splash and the memory and disk checks, so the disk check is called directly in
 * a test of its own. Files stay in the office from one run to the next within a test, so many
 * steps depend on what an earlier run made or a line above removed.
 */
#include "shell/initializer/initializer.h"

#include <gmock/gmock.h>

#include "office/files/file_creation.h"
#include "office/records/location_record.h"
#include "shell/initializer/checks.h"
#include "shell/initializer/run_settings.h"
#include "support/test_office.h"

namespace qv::shell {
namespace {

using namespace qv::testing;

TEST(run_settings, take_the_initializer_words_in_any_case) {
    // Of the numbers tried, 0 and 1 ask only whether files exist, while 5 and -1 ask for the full
    // checks. The bare word means full, but a value that is no number means existence.
    const struct {
        std::string_view word;
        check_depth level;
    } levels[] = {
        {"dblevel=5", check_depth::full},      {"DBLEVEL=0", check_depth::existence},
        {"DBLEVEL=x", check_depth::existence}, {"DBLEVEL", check_depth::full},
        {"DBLEVEL=1", check_depth::existence}, {"DBLEVEL=-1", check_depth::full},
    };
    for (const auto& [word, level] : levels) {
        // Fresh settings for each word, so that a level left by the word before cannot make a row
        // pass.
        run_settings settings;
        EXPECT_TRUE(settings.take(word));
        EXPECT_EQ(settings.db_level, level) << word;
    }
    run_settings settings;
    EXPECT_TRUE(settings.take("noanim") && settings.take("NoIvTy"));
    EXPECT_FALSE(settings.animation || settings.inventory);
    // A word that belongs to the menu is turned down, which the caller can tell from the false
    // result.
    EXPECT_FALSE(settings.take("NOSWAP"));
}

// A ready office, checked without the splash and without the host's memory and disks.
class initializer_test : public ::testing::Test {
protected:
    template <class... Steps>
    int run_initializer(platform::arguments words, const Steps&... steps) {
        // The words come by value, so a caller's list is not changed. The three fixed words follow
        // those of the test.
        words.insert(words.end(), {"NOANIM", "NOMEMY", "NODISK"});
        return station.run(init_main, words, steps...);
    }

    // The office is declared before the station that is built on it, so it is also destroyed after
    // it.
    test_office office;
    workstation station{office};
};

TEST_F(initializer_test, a_ready_office_passes_and_asks_nothing) {
    EXPECT_EQ(run_initializer({}), 0);
    const screen_text screen = station.screen();
    for (const std::string_view line :
         {"Clock............PASSED", "Memory...........SKIPPED", "Disk Space.......SKIPPED",
          "CONFIG.SYS.......PASSED", "Screen Files.....PASSED", "Database Files...PASSED",
          "[USER: 00]", "DBLEVEL = Full checks", "QVINITIALIZER", "Vers 7.00"}) {
        EXPECT_THAT(screen.all(), ::testing::HasSubstr(line));
    }
}

TEST_F(initializer_test, a_clock_that_was_never_set_stops_the_run) {
    // The last day that is refused, followed below by the first that passes: the limit lies
    // between 1990 and 1991.
    station.clock.set(1990, 12, 31);
    // The last step is the key that dismisses the message; the run then ends with 1.
    EXPECT_EQ(run_initializer({}, shows(" Error #: D40 "), shows("Clock error."), " "), 1);
    station.clock.set(1991, 1, 1);
    EXPECT_EQ(run_initializer({}), 0);
}

TEST_F(initializer_test, config_sys_needs_twenty_files) {
    const struct {
        std::string_view contents;
        std::string_view error;  // empty: passes
    } cases[] = {
        {"FILES=15\n", " Error #: A06 "},
        {"  FILES=30\n", " Error #: A05 "},
        {"BUFFERS=20\n", " Error #: A05 "},
        {"files = 30\nBUFFERS=20\n", ""},
    };
    for (const auto& [contents, error] : cases) {
        // Names the row in a failure, which the shared expectations below would not show.
        SCOPED_TRACE(contents);
        office.write("C:\\CONFIG.SYS", contents);
        if (error.empty()) {
            EXPECT_EQ(run_initializer({}), 0);
        } else {
            EXPECT_EQ(run_initializer({}, shows(std::string(error)), shows("C:\\CONFIG.SYS"), " "),
                      1);
        }
    }
    // Even after a yes the run ends with 1, because the new file takes effect only when the
    // machine is started again.
    office.remove("C:\\CONFIG.SYS");
    EXPECT_EQ(run_initializer({}, shows("No config.sys file found."), "y",
                              shows("You'll have to restart your machine now."), " "),
              1);
    EXPECT_EQ(office.read("C:\\CONFIG.SYS"), "FILES=20\nBUFFERS=20\n");
}

// The host's shell is no command interpreter of the office: CONFIG.SYS stays on C:.
TEST_F(initializer_test, config_sys_lies_beside_an_interpreter_on_a_drive_of_the_office) {
    // A FILES line alone is enough, and exactly 20 meets the minimum.
    office.write("C:\\CONFIG.SYS", "FILES=20\n");
    for (const std::string_view host_shell : {"/bin/sh", "/nonexistent/sh"}) {
        station.variables.set("COMSPEC", std::string(host_shell));
        EXPECT_EQ(run_initializer({}), 0) << host_shell;
    }
    // With an interpreter in C:\DOS the file is looked for in that directory, so the good one in
    // the root of C: no longer counts. After the answer n nothing is made there.
    station.variables.set("COMSPEC", "c:\\dos\\command.com");
    EXPECT_EQ(run_initializer({}, shows("No config.sys file found."), "n",
                              shows("You'll have to make one then."), " "),
              1);
    EXPECT_FALSE(office.files().exists("C:\\DOS\\CONFIG.SYS"));
}

// Two workstations that start a new office together: what the other made meanwhile is found.
TEST_F(initializer_test, a_file_that_another_workstation_made_meanwhile_is_taken_as_found) {
    office.remove("qv1");
    office.remove("info");
    record_station other(office);
    // Returns a step that makes the file when the script reaches it. The file's id is copied,
    // since the step runs after this call has returned, while the other station is only referred
    // to and must outlive the run.
    const auto made_by_the_other = [&](office::file_id id) {
        return [&other, id] { EXPECT_EQ(office::create_file(other.files(), id).status, BTRV_OK); };
    };
    // The order of steps is the point: the question is on the screen, the other station makes the
    // file, and only then does y arrive. The initializer has to look again after the answer
    // instead of trusting what it saw before asking.
    EXPECT_EQ(run_initializer({}, shows("C:\\QV\\QV1"), made_by_the_other(office::FILE_CASES), "y",
                              shows("C:\\QV\\QV1......Made at another workstation"),
                              shows("C:\\QV\\INFO"), made_by_the_other(office::FILE_INFO), "y"),
              0);
    // One location record, neither none nor two, after both stations have had a hand in the file.
    EXPECT_EQ(other.all<office::location_record>().size(), 1U);
}

TEST_F(initializer_test, level_one_only_looks_for_the_files_unless_one_is_missing) {
    office.remove("master");
    EXPECT_EQ(run_initializer({"DBLEVEL=1"}), 0);
    EXPECT_FALSE(office.files().exists("C:\\QV\\MASTER"));
    EXPECT_THAT(station.screen().all(), ::testing::HasSubstr("DBLEVEL = Exist only"));

    office.remove("todo");
    EXPECT_EQ(
        run_initializer({"DBLEVEL=1"}, shows("LEVEL 1 OVERRIDE!"), shows("C:\\QV\\TODO"), "y"), 0);
    EXPECT_TRUE(office.files().exists("C:\\QV\\MASTER"));
    EXPECT_TRUE(office.files().exists("C:\\QV\\TODO"));
    // N leaves the files that are there and ends the run.
    office.remove("todo");
    // Y is offered as the default, so the n has to replace it.
    EXPECT_EQ(run_initializer({}, shows("Press 'Y' to create files or 'N' to quit: Y"), "n"), 1);
    EXPECT_FALSE(office.files().exists("C:\\QV\\TODO"));
}

TEST_F(initializer_test, the_disk_check_counts_in_bytes_and_names_the_drive_that_is_low) {
    // Gives the result of the check, or nothing when the check itself ended the program with an
    // exit code other than 0. That is how the callers tell a warning from a stop.
    const auto check = [&](std::vector<measured_drive> drives, auto... steps) {
        check_result result{};
        station.may_end_early = true;
        const int exit_code = station.run(
            [&](platform::machine& pc) {
                winlib::desktop ui(pc);
                result = check_disk(ui, drives);
            },
            steps...);
        return exit_code == 0 ? std::optional(result) : std::nullopt;
    };
    constexpr std::int64_t BIG = 5'000'000'000;  // more than 32 bits hold
    EXPECT_EQ(check({{"C:", BIG}, {"D:", BIG}}), check_result::passed);
    // A drive whose space cannot be measured fails the check without a message, and the program
    // goes on.
    EXPECT_EQ(check({{"C:", BIG}, {"D:", std::nullopt}}), check_result::failed);
    // 400,000 lies between the two limits: under the recommended 500,000 but above the required
    // 50,000, so the user is warned and the run continues. The 40,000 of the next case is under
    // both and ends it.
    EXPECT_EQ(
        check({{"C:", BIG}, {"D:", 400'000}}, shows("Your disk space (400,000 bytes) is below the"),
              shows("minimum recommended (500,000 bytes) by QUARROW."), " "),
        check_result::marginal);
    EXPECT_EQ(
        check({{"C:", BIG}, {"D:", 40'000}}, shows("Your disk space on your data drive (D:) is"),
              shows("below the minimum space required (50,000 bytes)"), " "),
        std::nullopt);
    EXPECT_EQ(check({{"C:", 30'000}, {"D:", 400'000}},
                    shows("Your disk space on your data drives (C: and D:) is"), " "),
              std::nullopt);
    // A data directory on the host is named whole, over the rows that it needs.
    const std::string far = "/srv/offices/quarrow-main-street/shared/c/data-of-the-office";
    EXPECT_EQ(check({{"C:", BIG}, {far, 40'000}},
                    row_shows(3, "Your disk space on your data drive (/srv/offices/"),
                    row_shows(4, "quarrow-main-street/shared/c/data-of-the-office) is"),
                    row_shows(5, "below the minimum space required (50,000 bytes)"), " "),
              std::nullopt);
}

}  // namespace
}  // namespace qv::shell
