/*
 * Parses one option text that has overlong, blank and CR LF lines and checks that labels and
 * commands still pair up.
 */
#include "shell/menu/option_file.h"

#include <gmock/gmock.h>

namespace qv::shell {
namespace {

TEST(option_file, long_lines_are_cut_in_place_and_missing_entries_are_empty) {
    const std::string long_label(30, 'L');
    const std::string long_command = "RUN " + std::string(100, 'x');
    const option_table table = parse_option_file("Letters\nWP LETTER\n" + long_label + '\n' +
                                                 long_command + "\n\nBLANK\nLast\r\nLAST A:\r\n");
    EXPECT_EQ(table[0].label, "Letters");
    EXPECT_EQ(table[0].command, "WP LETTER");
    EXPECT_EQ(table[1].label, std::string(16, 'L'));
    // A command keeps 78 characters, here RUN with its blank and 74 of the 100 x's; a label keeps
    // 16.
    EXPECT_EQ(table[1].command, long_command.substr(0, 78));
    EXPECT_EQ(table[2].label, "");
    EXPECT_EQ(table[2].command, "BLANK");
    // The pairs after a long line stay pairs.
    EXPECT_EQ(table[3].label, "Last");
    EXPECT_EQ(table[3].command, "LAST A:");
    EXPECT_EQ(table[4].label, "");
    // Entries beyond the text exist and are empty.
    EXPECT_EQ(table[79].command, "");
}

}  // namespace
}  // namespace qv::shell
