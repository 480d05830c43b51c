/*
 * Checks the scrolling arithmetic of text_page without a screen, then runs viewer_main on real
 * files through scripted keys and compares screen rows and exit codes.
 */
#include <gmock/gmock.h>

#include "companions/viewer/text_viewer.h"
#include "support/script.h"
#include "support/workstation.h"

namespace qv::companions {
namespace {

using namespace qv::testing;

TEST(text_page, moves_by_lines_pages_and_columns_within_the_text) {
    // 50 lines on 24 rows allow a top of at most 26, and 100 columns on 80 allow a left of at most
    // 20. The second PgDn would reach 48 and is held at 26.
    text_page page(std::vector<std::string>(50, std::string(100, 'x')), 24, 80);
    EXPECT_TRUE(page.move(KEY_PGDN));
    EXPECT_EQ(page.top(), 24);
    EXPECT_TRUE(page.move(KEY_PGDN));
    EXPECT_EQ(page.top(), 26);  // the last line at the bottom
    // A key that the page knows counts as taken even when the text can't move any further; the
    // unknown 'x' below returns false.
    EXPECT_TRUE(page.move(KEY_DOWN));
    EXPECT_EQ(page.top(), 26);
    EXPECT_TRUE(page.move(KEY_UP));
    EXPECT_EQ(page.top(), 25);
    for (int step = 0; step < 30; ++step) {
        EXPECT_TRUE(page.move(KEY_RIGHT));
    }
    EXPECT_EQ(page.left(), 20);
    EXPECT_TRUE(page.move(KEY_HOME));
    EXPECT_EQ(page.top(), 0);
    EXPECT_EQ(page.left(), 0);
    EXPECT_TRUE(page.move(KEY_END));
    EXPECT_EQ(page.top(), 26);
    EXPECT_FALSE(page.move('x'));
}

TEST(viewer, pages_through_a_file_until_f3) {
    temporary_home home;
    workstation station(home);
    std::string text;
    for (int line = 1; line <= 30; ++line) {
        text += format("line %d of the report\n", line);
    }
    home.write("REPORT.TXT", text);
    EXPECT_EQ(station.run(viewer_main, {"REPORT.TXT"}, shows("line 1 of"),
                          row_shows(24, " REPORT.TXT  Lines 1-24 of 30"), "<PgDn>",
                          row_shows(0, "line 7 of"), "<Right*5>", row_shows(0, "7 of the"), "<F3>"),
              0);
    // An unreadable file is reported with error code 2, file not found, and the program ends with
    // 1.
    EXPECT_EQ(
        station.run(viewer_main, {"NONE.TXT"}, shows("Error: Cannot read NONE.TXT - 2"), "<Enter>"),
        1);
}

}  // namespace
}  // namespace qv::companions
