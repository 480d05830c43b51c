/*
 * Follows one session of entry_probe in a real terminal, from a half-typed date through two help
 * topics to the stored code.
 */
#include <gmock/gmock.h>

#include "support/tmux_session.h"
#include "support/workstation.h"

namespace qv::testing {
namespace {

TEST(help_in_a_real_terminal, esc_shows_a_topic_over_the_screen_and_a_picked_code_fills_the_field) {
    const temporary_home home;
    install_shipped_data(home);
    // 299 is the topic that entry_probe gives its code field. Each line is a code, a tab and its
    // meaning, and Down moves from RD to BL.
    home.write("qvhelp.hlp", "@299 Colours\nRD\tRed\nBL\tBlue\n" + home.read("qvhelp.hlp"));
    tmux_session user(home, "entry_probe");
    user.sees("Type a date").types("12<Esc>").sees("Entering a date").sees("Date: 12/__/__");
    user.types("<Esc>").no_longer_sees("Entering a date").types("2595<Enter>").sees("Type a code");
    user.types("<Esc>").sees("BL  Blue").sees("Date: 12/25/95");
    user.types("<Down><Enter>").sees("stored BL\n[exit 0]");
}

}  // namespace
}  // namespace qv::testing
