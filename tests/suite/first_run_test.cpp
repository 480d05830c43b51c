/*
 * Drives the quarrow command in a terminal, once from an empty home to a second start on the same
 * home, and once with words on its command line.
 */
#include <gmock/gmock.h>

#include "support/terminal_steps.h"

namespace qv::testing {
namespace {

TEST(first_run, an_empty_home_becomes_an_office_and_the_next_start_asks_nothing) {
    const temporary_home home;
    {
        tmux_session user(home, "quarrow NOANIM");
        create_the_office(user);
        user.sees("Funeral Records").sees("1QV 07.00");
        user.types("<F3>").sees("Thank you for using Quarrow.").sees("[exit 0]");
    }
    EXPECT_TRUE(home.files().exists("C:\\QV\\INFO.000"));
    EXPECT_TRUE(home.files().exists("C:\\QV\\MASTER"));
    EXPECT_TRUE(home.files().exists("C:\\QV\\SIZES.SCR"));

    // The same home again, now without NOANIM. The menu is reached before a key is typed, so
    // nothing was asked.
    tmux_session user(home, "quarrow");
    user.sees("QVINITIALIZER").sees("Database Files...PASSED").sees("Select an Option");
    user.types("<F3>").sees("[exit 0]");
}

TEST(first_run, the_start_command_names_its_words_and_refuses_others) {
    const temporary_home home;
    // The shell reports the status of its last command, so the exit code 2 is that of the refused
    // word.
    tmux_session user(home, "quarrow --help | head -3; quarrow NOSUCH");
    user.sees("usage: quarrow [WORD...]").sees("unknown word NOSUCH").sees("[exit 2]");
}

}  // namespace
}  // namespace qv::testing
