/*
 * Plays keystrokes through the backup utility on a simulated office and checks its screens, return
 * codes, printout and the files that reach the drive directories. The fixture registers the
 * companion's main function as BACKUP, so the copying that the utility asks for really takes place
 * between directories. The steps given to run_utility are key strings and checks on the screen as
 * it stands at that moment, so their order is part of the test.
 */
#include "backup/backup_utility.h"

#include <gmock/gmock.h>

#include "companions/backup/backup_copy.h"
#include "office/settings.h"
#include "support/test_office.h"

namespace qv::backup {
namespace {

namespace fs = std::filesystem;
using namespace qv::testing;
using ::testing::HasSubstr;

class backup_utility_test : public ::testing::Test {
protected:
    void SetUp() override {
        station.install("BACKUP", companions::backup_main);
        office.add_case("DOE, JANE", "26-001");
    }

    template <class... Steps>
    int run_utility(const Steps&... steps) {
        return station.run(backup_main, {}, steps...);
    }

    // Lists the top-level names on a simulated drive, which is a directory named by its letter.
    // That directory has to exist, because directory_iterator throws when it cannot open it.
    std::vector<fs::path> backups(std::string_view drive = "a") const {
        std::vector<fs::path> found;
        for (const fs::directory_entry& entry : fs::directory_iterator(office.path() / drive)) {
            found.push_back(entry.path().filename());
        }
        return found;
    }

    test_office office;
    workstation station{office};
};

TEST_F(backup_utility_test, the_suites_data_is_backed_up_set_by_set) {
    EXPECT_EQ(
        run_utility(shows("FORMATTED  DISKETTES"), "Y", row_shows(6, "Backup Selection List"),
                    row_shows(8, "│ Quarrow        │ C:\\QV\\"),
                    row_shows(9, "-- OPTION NOT INSTALLED --"), "<Enter>",
                    row_shows(2, "Backup \"QUARROW\" (DATA & PROGRAMS) to the A: drive in 1 sets."),
                    row_shows(6, "  1  | C:\\QV\\*.*"), "<F9>",
                    row_shows(24, "The copy was sent to the printer."), "x",
                    row_shows(3, "    BACKUP: QUARROW (DATA & PROGRAMS)"),
                    row_shows(4, "    SET: 1  DISK: nnn - "),
                    shows("Strike any key when drive A: is ready..."), "x",
                    shows("Set 1 is finished, any key to continue..."), "x",
                    row_shows(6, "Backup Selection List"), "<F3>"),
        0);
    const std::string copy = office.read((office.path() / "lpt1" / "000001.prn").native());
    EXPECT_THAT(copy, HasSubstr("Backup Summary"));
    // The printout ends with the set's file line and a form feed, so this also proves that nothing
    // follows the only set.
    EXPECT_THAT(copy, ::testing::EndsWith("\r\n  1  | C:\\QV\\*.*\r\n\f"));
    ASSERT_EQ(backups().size(), 1U);
    EXPECT_TRUE(fs::exists(office.path() / "a" / backups()[0] / "c" / "qv" / "qv1"));
    EXPECT_TRUE(station.ever_showed("BACKUP C:\\QV\\*.* A:"));
}

TEST_F(backup_utility_test, a_set_that_did_not_arrive_is_not_called_finished) {
    // Without its directory drive B: is not ready, so the copy fails while the utility itself runs
    // on and still returns 0.
    fs::remove_all(office.path() / "b");
    EXPECT_EQ(run_utility("Y<F2>", shows("Backup Options Adjust"),
                          row_shows(5, "│ Quarrow     │ DATA & PROGRAMS"), "<Enter><Up>",
                          row_shows(7, "│ Destination │ Floppy drive A:"), "<Enter><F1>", "<Enter>",
                          row_shows(2, "(DATA ONLY) to the B: drive in 1 sets."), "x",
                          shows("Strike any key when drive B: is ready..."), "x",
                          shows("Drive B: is not ready."),
                          shows("Set 1 is NOT complete, any key to continue..."), "x<F3>"),
              0);
    office::config_record saved{};
    ASSERT_FALSE(
        office::read_settings_file(office.files(), "C:\\QV\\QVCFG", writable_bytes_of(saved)));
    // F1 in the options window stored both choices; a drive of 1 goes with the B: seen on the
    // screen above.
    EXPECT_EQ(saved.backup.data_only, 1);
    EXPECT_EQ(saved.backup.drive, 1);
}

TEST_F(backup_utility_test, options_that_cannot_be_saved_are_reported_and_kept_for_the_run) {
    // With the settings file gone the save fails, yet the second F2 shows DATA ONLY, so the choice
    // lives on in memory. The last check shows that the failed save did not create the file.
    office.remove("qvcfg");
    EXPECT_EQ(
        run_utility("Y<F2><Enter><F1>", shows("The options could not be saved in C:\\QV\\QVCFG"),
                    shows("They hold for this run of QVBACKER only."), " ",
                    row_shows(6, "Backup Selection List"), "<F2>",
                    row_shows(5, "│ Quarrow     │ DATA ONLY"), "<F3><Enter>",
                    row_shows(2, "Backup \"QUARROW\" (DATA ONLY) to the A: drive"), "<F3>", "<F3>"),
        0);
    EXPECT_FALSE(office.files().exists("qvcfg"));
}

TEST_F(backup_utility_test, no_marked_drive_gives_no_set_and_N_gives_up) {
    EXPECT_EQ(run_utility("Y<Down>", row_shows(12, "Backup one or more drives"), "<Enter>",
                          shows("---- Drive Selection List ----"), row_shows(9, "C:   No Label"),
                          "<F1>", shows("to the A: drive in 0 sets."), "x<F3>"),
              0);
    EXPECT_TRUE(backups().empty());
    // Declining the opening question ends the program with 1, unlike the 0 of the runs left
    // through F3.
    EXPECT_EQ(run_utility("N"), 1);
}

}  // namespace
}  // namespace qv::backup
