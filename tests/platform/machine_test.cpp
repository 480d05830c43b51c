/*
 * Runs small programs on a simulated workstation and checks what screen, keyboard, bell, files and
 * child programs do together. A run takes the program, then the rows expected on the screen and
 * the keys to type, so a program usually stops at a key read while its rows are checked. Changes
 * to the directory or screen made by a parent are visible to its child.
 */
#include <gmock/gmock.h>

#include <csignal>

#include "platform/programs/parameter_block.h"
#include "support/workstation.h"

namespace qv::platform {
namespace {

using namespace std::chrono_literals;
using testing::row_shows;

class machine_test : public ::testing::Test {
protected:
    testing::temporary_home home;
    testing::workstation station{home};
};

TEST_F(machine_test, console_text_wraps_and_scrolls_and_outlives_the_program_until_it_is_read) {
    station.run(
        [](machine& pc) {
            // The numbers are left, top, right and bottom, both ends included: columns 2 to 5,
            // rows 1 to 2. So abcd fills a row, ef wraps below it and pushes "gone" off the top,
            // and \b lets g replace f.
            constexpr box AREA = {2, 1, 5, 2};
            pc.screen.print("gone\nabcdef\bg", PLAIN_TEXT, AREA);
            pc.keyboard.read();
            // No key is awaited after this, so the text comes back as the last words instead of
            // being checked on the screen.
            pc.screen.print("\nBye");
        },
        row_shows(1, "  abcd "), row_shows(2, "  eg "), " ");
    EXPECT_EQ(station.last_words(), "\nBye");
}

TEST_F(machine_test, a_lost_terminal_takes_effect_only_at_a_wait_for_a_key) {
    bool went_on = false;
    EXPECT_EQ(station.run([&](machine& pc) {
        try {
            pc.keyboard.read();
        } catch (const terminal_lost&) {
            // None of these three calls may throw; if one did, went_on would stay false. The peek
            // must still report a key after the discard, which leads a polling program on to a
            // read.
            pc.pause(1s);
            pc.keyboard.discard_pending();
            went_on = pc.keyboard.peek().has_value();
            // Thrown inside the handler, the second loss is not caught here and ends the program
            // with the exit code expected below.
            pc.keyboard.read();
        }
    }),
              EXIT_TERMINAL_LOST);
    EXPECT_TRUE(went_on);
}

TEST_F(machine_test, tones_ring_at_most_once_a_second) {
    station.run([](machine& pc) {
        // Ten tones of 100 ms fill the first second, so the eleventh starts at 1 s and is the
        // first allowed to ring again.
        for (int count = 0; count < 11; ++count) {
            pc.tone(100ms);
        }
    });
    EXPECT_EQ(station.terminal.bells, 2);
}

TEST_F(machine_test, a_child_of_the_suite_shares_screen_directory_and_block) {
    home.write("D:\\work\\here", "");
    station.install("shout", [](machine& pc, const arguments& words) {
        pc.screen.write({1, 0}, pc.files.current_directory(), PLAIN_TEXT);
        // Holds the child at a key so that the parent's row and its own can be seen together.
        pc.keyboard.read();
        // The caller's own words come first: words[0] is "!", and the two that follow lead to the
        // shared block.
        std::optional<parameter_block> block = parameter_block::open(words.at(1), words.at(2));
        return block->write(text<8>(upper_case(block->read<text<8>>()->view()) + words[0]));
    });
    text<8> block("hello");
    station.run(
        [&](machine& pc) {
            pc.screen.write({0, 0}, "parent", PLAIN_TEXT);
            ASSERT_EQ(pc.files.change_directory("D:\\work"), DOS_OK);
            EXPECT_TRUE(pc.children.run_with_block("SHOUT.EXE", block, {"!"}).succeeded());
        },
        row_shows(0, "parent"), row_shows(1, "D:\\WORK"), " ");
    EXPECT_EQ(block.view(), "HELLO!");
    EXPECT_EQ(station.screen().row(1), "");
}

TEST_F(machine_test, outside_programs_are_found_in_order_and_report_how_they_ended) {
    // The system's own true would exit with 0, so the 7 expected below proves that the installed
    // one is found first.
    station.install("true", [](machine&, const arguments&) { return 7; });
    home.write("args.bat", "printf '%s|' \"$@\" > said; exit 3");
    home.write_script("crash.exe", "kill -SEGV $$");
    // Would exit normally; the signal expected below shows that .exe is tried before .bat.
    home.write("crash.bat", "exit 0");
    home.write("plain.com", "not a program");
    station.run([](machine& pc) {
        EXPECT_EQ(pc.children.run("ARGS", {"a b", "$HOME;'"}).exit_code, 3);
        EXPECT_EQ(pc.children.run("crash").signal, SIGSEGV);
        EXPECT_EQ(pc.children.run("true").exit_code, 7);
        EXPECT_EQ(pc.children.run("FALSE").exit_code, 1);
        EXPECT_EQ(pc.children.run("plain").error, DOS_ACCESS_DENIED);
        // A name with a directory is looked for only there, although plain FALSE was found just
        // above.
        EXPECT_EQ(pc.children.run("\\QV\\false").error, DOS_FILE_NOT_FOUND);
    });
    // Each argument arrives whole, with its blank, dollar sign and quote untouched by the shell.
    EXPECT_EQ(home.read("said"), "a b|$HOME;'|");
}

}  // namespace
}  // namespace qv::platform
