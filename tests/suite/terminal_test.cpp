/*
 * Runs the probe program inside tmux and checks what a user would see: key codes, the frame, and
 * the state of the terminal afterwards. The tests share one fixture, which gives each of them a
 * fresh home and a shell command that compares the terminal's settings before and after a run.
 */
#include <gmock/gmock.h>

#include <csignal>

#include "platform/base/strings.h"
#include "support/key_names.h"
#include "support/tmux_session.h"

namespace qv::testing {
namespace {

using ::testing::HasSubstr;

class real_terminal : public ::testing::Test {
protected:
    // Shows "[as found]" when the command leaves the terminal's settings as they were.
    static std::string checking_settings(const std::string& command) {
        // The exit code is saved at once, because the comparison would overwrite it, and the
        // subshell hands it back at the end so that "[exit N]" still reports the command's own.
        return "before=$(stty -g); " + command + "; code=$?; " +
               "[ \"$(stty -g)\" = \"$before\" ] && echo '[as found]'; (exit $code)";
    }

    temporary_home home;
};

TEST_F(real_terminal, every_key_arrives_with_its_code) {
    for (const std::string type : {"xterm-256color", "tmux-256color", "screen"}) {
        SCOPED_TRACE(type);
        tmux_session user(home, "TERM=" + type + " probe");
        user.sees("╔═Peña ←[2J═");
        std::string expected;
        for (const named_key& key : named_keys()) {
            user.types("<" + std::string(key.name) + ">");
            expected += format("%05X ", key.code);
            // Escape also begins the sequences of other keys, so its code has to show before the
            // next key is sent, or the two could be read as one.
            if (key.code == KEY_ESC) {
                user.sees("0001B");
            }
        }
        user.types("é").tmux({"send-keys", "M-1", "M-=", "C-z", "C-\\", "."});
        expected += "00082 0073B 00786 0001A 0001C 0002E ";
        user.sees("0002E");
        // A code takes six characters with its space, so 13 of them fill the 78 columns inside the
        // frame exactly and no code is split between rows.
        for (std::size_t start = 0; start < expected.size(); start += 78) {
            EXPECT_THAT(user.screen(), HasSubstr("║" + expected.substr(start, 78)));
        }
    }
}

TEST_F(real_terminal, every_way_out_restores_it) {
    tmux_session quitting(home, checking_settings("probe"));
    quitting.sees("Peña").types("q").sees("Goodbye\n[as found]\n[exit 0]");

    tmux_session crashing(home, checking_settings("probe"));
    // An abort ends with signal 6, which the shell reports as 128 + 6 = 134.
    crashing.sees("Peña").types("x").sees("[as found]\n[exit 134]").no_longer_sees("Peña");

    tmux_session terminated(home, checking_settings("probe"));
    terminated.sees("Peña").signal("probe", SIGTERM);
    terminated.sees("[as found]\n[exit 129]");

    tmux_session(home, "probe").sees("Peña").hang_up();
}

TEST_F(real_terminal, an_outside_program_gets_it_as_the_user_had_it) {
    // With exec, sleep takes the shell's place, so Ctrl-C ends the child itself and the probe can
    // report signal 2.
    tmux_session user(home, "probe 'echo Outside; read answer; echo Got $answer; exec sleep 600'");
    user.sees("Peña").types("s").sees("Outside").types("it<Enter>").sees("Got it");
    user.types("<Ctrl-C>").sees("║signal 2 00073").sees("Peña");
}

TEST_F(real_terminal, one_that_is_too_small_is_asked_to_grow) {
    tmux_session user(home, "probe", 80, 24);
    user.sees("Please enlarge it.").tmux({"resize-window", "-x", "100", "-y", "30"});
    user.sees("╔═Peña").types("a").sees("║00061");
}

TEST_F(real_terminal, lines_come_from_its_own_set_outside_utf8) {
    // LC_ALL and LC_CTYPE would override LANG, so they are removed to get a plain character set.
    tmux_session user(home, "env -u TMUX -u LC_ALL -u LC_CTYPE LANG=C TERM=xterm-256color probe");
    user.sees("Pena <[2J");
    // Byte 0E switches to the line-drawing set, where l is the corner and q the horizontal line,
    // and 0F switches back.
    EXPECT_THAT(user.tmux({"capture-pane", "-p", "-e"}), HasSubstr("\x0elq\x0fPena"));
}

TEST_F(real_terminal, a_program_refuses_to_run_without_a_usable_one) {
    tmux_session(home, "probe </dev/null").sees("needs a terminal").sees("[exit 1]");
    tmux_session(home, "TERM=dumb probe").sees("terminal type \"dumb\"").sees("[exit 1]");
}

}  // namespace
}  // namespace qv::testing
