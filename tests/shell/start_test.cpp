/*
 * Runs the start program with an initializer and a menu that only return an exit code, and checks
 * which of them it starts, with which words, and what it leaves on disk. The initializer comes
 * first, and the menu follows only if it returned 0. A bad word or workstation number ends the run
 * before either is started.
 */
#include "shell/start/start.h"

#include <gmock/gmock.h>

#include "support/workstation.h"

namespace qv::shell {
namespace {

using namespace qv::testing;
using ::testing::ElementsAre;

class start_test : public ::testing::Test {
protected:
    void SetUp() override {
        // The code is read when the program runs, so a test can change checks between two runs.
        station.install("QVINITIALIZER",
                        [&](platform::machine&, const platform::arguments&) { return checks; });
        station.install("QV", [](platform::machine&, const platform::arguments&) { return 0; });
    }

    temporary_home home;
    workstation station{home};
    int checks = 0;  // the initializer's exit code
};

TEST_F(start_test, each_program_gets_its_own_words_and_the_menu_only_after_the_checks) {
    // Each word goes to the program that knows it, spelled as it was typed and in the order given.
    EXPECT_EQ(station.run(start_main, {"NOANIM", "NOSWAP", "dblevel=1", "noems"}), 0);
    EXPECT_THAT(station.children(),
                ElementsAre("QVINITIALIZER NOANIM dblevel=1", "QV NOSWAP noems"));
    checks = 1;
    EXPECT_EQ(station.run(start_main, {}), 1);
    EXPECT_THAT(station.children(), ElementsAre("QVINITIALIZER"));
    // An unknown word ends with 2, apart from the 1 of a failed check.
    EXPECT_EQ(station.run(start_main, {"NOSUCH"}), 2);
    EXPECT_THAT(station.children(), ::testing::IsEmpty());
    EXPECT_EQ(station.last_words(), "quarrow: unknown word NOSUCH. Try quarrow --help.\n");
}

TEST_F(start_test, a_workstation_number_outside_0_to_99_is_refused_before_anything_is_made) {
    for (const std::string_view number : {"150", "-5", "1000"}) {
        station.variables.set("QVUSER", std::string(number));
        EXPECT_EQ(station.run(start_main, {}), 1) << number;
        EXPECT_EQ(station.last_words(), "quarrow: QVUSER is " + std::string(number) +
                                            "; a workstation's number is 0 to 99.\n");
        EXPECT_THAT(station.children(), ::testing::IsEmpty());
        // The settings file must still be absent, so the number has to be checked before the
        // shipped files are copied.
        EXPECT_FALSE(home.files().exists("C:\\QV\\QVCFG"));
    }
    // The highest number allowed, in the same home where the refused ones left nothing behind.
    station.variables.set("QVUSER", "99");
    EXPECT_EQ(station.run(start_main, {}), 0);
}

TEST_F(start_test, the_shipped_files_that_are_missing_are_copied_and_the_others_kept) {
    home.write("option.opt", "Our own\nOURS\n");
    // An empty screen file counts as missing and is replaced, whereas the office's own option file
    // above is kept.
    home.write("scrn1.scr", "");  // as an earlier release shipped it
    EXPECT_EQ(station.run(start_main, {}), 0);
    EXPECT_EQ(home.read("option.opt"), "Our own\nOURS\n");
    EXPECT_NE(home.read("scrn1.scr"), "");
    for (const std::string_view shipped :
         {"C:\\CONFIG.SYS", "C:\\QV\\QVCFG", "C:\\QV\\QV.PRN", "C:\\QV\\9X3FON.SCR",
          "C:\\QV\\5X3FON.SCR", "C:\\QV\\DOCUMENT.OPT", "C:\\QV\\REPORT.OPT", "C:\\QV\\SCRN1.SCR",
          "C:\\QV\\VENDOR.SCR", "C:\\QV\\QVPN.BAT"}) {
        EXPECT_TRUE(home.files().exists(shipped)) << shipped;
    }
    EXPECT_TRUE(home.files().is_directory("A:\\"));
    EXPECT_THAT(start_help(), ::testing::HasSubstr("QVSAFE"));
}

}  // namespace
}  // namespace qv::shell
