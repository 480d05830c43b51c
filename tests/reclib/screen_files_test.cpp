/*
 * Checks how the texts of a screen come from its file and meet the table of fields, and what
 * happens when the file is short or missing. SetUp writes small files, and init_screens looks for
 * them before a screen is loaded. load_screen then fills in the table it is given, and
 * loaded_screen does the same for as long as it lives. The last test needs no files: it feeds
 * faults_of a table with known mistakes.
 */
#include "fixture.h"
#include "reclib/entry/run_screen.h"
#include "support/shipped_screen.h"

namespace qv::reclib {
namespace {

using ::testing::ElementsAre;

class screen_files_test : public reclib_test {
protected:
    void SetUp() override {
        home.write("sizes.scr", "1\n1\n");
        home.write("scrn1.scr", "");
        // Three lines for each field: format, label and help line. The line ends are mixed, and
        // the last help line has no end at all.
        home.write("scrn2.scr",
                   "%s&X\r\nOne \r\nfirst\r\n%s&X\nTwo \n\n%s&X\nThree \n" + std::string(300, 'h'));
    }

    // A new table for each load, since load_screen takes it over and fills in the texts.
    field_table table() { return {{1, 1, lines[0]}, {2, 1, lines[1]}, {3, 1, lines[2]}}; }

    std::array<text<4>, 3> lines;
};

TEST_F(screen_files_test, texts_come_from_the_file_and_excepted_fields_are_left_out) {
    home.write("except.dat", "2\n0,1,3,-4,99\n");
    run([&](record_program& app) {
        ASSERT_TRUE(app.screens.init_screens());
        {
            // The inner block ends this screen's life before the run does, so that the check after
            // it sees the former screen put back.
            const loaded_screen screen(app, SCREEN_PAGE_2, table());
            EXPECT_EQ(app.current_screen, SCREEN_PAGE_2);
            EXPECT_EQ(screen.fields[0].help_line, "first");
            // The 300 characters in the file are cut to 98.
            EXPECT_EQ(screen.fields[2].help_line.size(), 98);
            show_fields(app, screen.fields);
            app.pc.refresh();
        }
        EXPECT_EQ(app.current_screen, SCREEN_PAGE_1);
    });
    EXPECT_THAT(
        split_words(station.screen().row(1) + station.screen().row(2) + station.screen().row(3)),
        ElementsAre("One", "Three"));
}

TEST_F(screen_files_test, a_screen_is_read_again_only_once_another_or_none_was_loaded) {
    const auto first_label = [](screen_files& files, screen_id screen, field_table fields) {
        return files.load_screen(screen, std::move(fields)).at(0).label;
    };
    run(
        [&](record_program& app) {
            ASSERT_TRUE(app.screens.init_screens());
            EXPECT_EQ(first_label(app.screens, SCREEN_PAGE_2, table()), "One ");
            // The file has changed, but this screen was the last one loaded, so its old texts are
            // used until unload_screen drops them.
            home.write("scrn2.scr", "%s&X\nUno \n\n%s&X\nDos \n\n%s&X\nTres \n\n");
            EXPECT_EQ(first_label(app.screens, SCREEN_PAGE_2, table()), "One ");
            app.screens.unload_screen();
            EXPECT_EQ(first_label(app.screens, SCREEN_PAGE_2, table()), "Uno ");
            home.write("scrn2.scr", "");
            home.write("group.scr", "%s&X\nName \n\n");
            // Loading another screen drops the texts as well, so the next load meets the emptied
            // scrn2.scr, reports it and leaves the label blank.
            EXPECT_EQ(first_label(app.screens, SCREEN_GROUP, {{1, 1, lines[0]}}), "Name ");
            EXPECT_EQ(first_label(app.screens, SCREEN_PAGE_2, {{1, 1, lines[0]}}), "");
        },
        shows("error reading scrn2.scr"), "<F3>");
}

TEST_F(screen_files_test,
       a_short_file_is_reported_for_each_field_and_a_missing_one_ends_the_program) {
    bool went_on = false;
    EXPECT_EQ(run(
                  [&](record_program& app) {
                      // Throwing ends the program from inside load_screen, so the run answers 1
                      // and went_on stays false.
                      app.screens.quit_program = [] { throw platform::program_exit{1}; };
                      // Without its texts the screen still runs, and three Enters take the cursor
                      // through its three fields.
                      loaded_screen(app, SCREEN_PAGE_1, table()).run();
                      app.screens.load_screen(SCREEN_GROUP, table());
                      went_on = true;
                  },
                  shows("error reading scrn1.scr - '' errno=38, #0"), " ", shows("#1"), "<F3>",
                  "x<Backspace><Enter*3>", shows("error opening screen file group.scr - 2"), " "),
              1);
    EXPECT_FALSE(went_on);
}

TEST_F(screen_files_test, a_program_does_not_start_without_its_files) {
    run(
        [&](record_program& app) {
            // Both missing files are reported, not just the first, and the file of the screen
            // between them is found.
            EXPECT_FALSE(
                app.screens.init_screens({SCREEN_AR_PAGE, SCREEN_PAGE_1, SCREEN_AR_NOTES}));
            home.remove("scrn1.scr");
            EXPECT_FALSE(app.screens.init_screens());
            home.remove("sizes.scr");
            EXPECT_FALSE(app.screens.init_screens());
        },
        shows("Can't open arscr1.scr for size check - 2"), " ", shows("arscr2.scr"), " ",
        shows("error opening screen file scrn1.scr - 2"), " ");
}

TEST(shipped_screen_check, finds_each_disagreement_between_texts_and_table) {
    text<4> name;
    le<float> amount;
    // Field 0 takes columns 1 to 6, two for its label and four for the text, so field 2 meets it
    // in column 6. Field 1 lies in the same place, but its "<" lets the two take turns and it is
    // not reported. Field 5 would need columns 75 to 79, more than the frame leaves.
    const field_table fields = {
        // clang-format off
        {1, 1,  name,        no_check, 0, "%s&X",   "a "},
        {1, 1,  name,        no_check, 0, "%s<&X",  "turn"},
        {1, 6,  name,        no_check, 0, "%s&X",   "b"},
        {2, 1,  name,        no_check, 0, "%sXXX",  "c"},
        {3, 1,  {amount, 4}, no_check, 0, "%g9.99", "d"},
        {4, 75, name,        no_check, 0, "%s&X",   "e"},
        // clang-format on
    };
    EXPECT_THAT(
        faults_of(fields, INSIDE_THE_FRAME),
        ElementsAre("field 2 'b': runs into field 0", "field 3 'c': 3 positions for a width of 4",
                    "field 4 'd': the format letter does not fit the member",
                    "field 5 'e': runs out of its area"));
}

}  // namespace
}  // namespace qv::reclib
