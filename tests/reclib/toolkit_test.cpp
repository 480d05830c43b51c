/*
 * Runs small programs on a simulated station and checks the screen, the cursor and the answers
 * they get. Each test hands run a function that draws or asks, then a list of steps: plain texts
 * are keys to type, and row_shows and cursor_at are checks made between them, in the order given.
 * A program waiting in get_key or in a message goes on only when a step sends a key, so the keys
 * must suit the order of the calls.
 */
#include "fixture.h"
#include "reclib/toolkit/input_date.h"

namespace qv::reclib {
namespace {

using toolkit_test = reclib_test;

// The title is centred without its trailing blanks: eight letters on 80 columns start at column
// 36. print_at counts rows from zero, while the caption given row 3 appears on row 2. The
// backspace lets Z replace B, which leaves the cursor at column 6, and the clock's change to
// 10:32a must not move it.
TEST_F(toolkit_test, draws_the_frame_a_window_and_a_clock_that_keeps_time) {
    run(
        [](record_program& app) {
            app.draw_frame("Accounts   ", "07.00");
            app.draw_window({4, 3, 14, 3});
            app.draw_frame_caption(3, 4, "Card");
            app.print_at(3, 4, "AB\bZ", ATTR_TEXT);
            app.draw_column_rules(10);
            app.get_key();
        },
        row_shows(0, " QV 07.00" + std::string(27, ' ') + "Accounts" + std::string(20, ' ') +
                         "12/26/26 10:30a"),
        row_shows(2, "║  ╒╡ Card ╞═══╕ "), row_shows(3, "║ ▌│AZ         │ "),
        row_shows(4, "║ ▌╘═══════════╛ "), row_shows(5, "║ ▀▀▀▀▀▀▀▀▀▀▀▀ "),
        row_shows(10, "║" + std::string(8, ' ') + "│" + std::string(45, ' ') + "│    │         │"),
        cursor_at({3, 6}), "<Wait 121>", row_shows(0, "10:32a"), cursor_at({3, 6}), " ");
}

TEST_F(toolkit_test, a_module_tells_its_version_beside_the_suites) {
    run(
        [](record_program& app) {
            app.draw_frame("Export", "07.00");
            app.show_module_version("6.1");
            app.get_key();
        },
        row_shows(0, " QV 07.00 Mod Vers 6.1   "), " ");
}

TEST_F(toolkit_test, colours_follow_the_terminal_unless_qvterm_says_otherwise) {
    // Each call runs a new program, so the variable and the terminal as they stand at that moment
    // decide the colour.
    const auto bar = [&] {
        platform::attribute colour = 0;
        run([&](record_program& app) { colour = app.colour_of(ATTR_SELECTED); });
        return colour;
    };
    EXPECT_EQ(bar(), 0x17);
    station.variables.set("QVTERM", "2");
    EXPECT_EQ(bar(), 0x70);
    station.terminal.colour = false;
    station.variables.set("QVTERM", "0");
    EXPECT_EQ(bar(), 0x17);
    station.variables.unset("QVTERM");
    EXPECT_EQ(bar(), 0x70);
}

TEST_F(toolkit_test, messages_and_questions) {
    run(
        [](record_program& app) {
            app.draw_frame("", "");
            // Enter ends a message with false and F3 ends it with true.
            EXPECT_FALSE(app.show_message("Trouble\n"));
            EXPECT_TRUE(app.show_message(std::string(90, 'x')));
            EXPECT_EQ(app.ask_yes_no(asking::default_no), answer::no);
            EXPECT_EQ(app.ask_yes_no(asking::default_no), answer::yes);
            // The strict question passes over x and waits for n; F3 answers the next one with
            // quit.
            EXPECT_EQ(app.ask_yes_no(asking::strict), answer::no);
            EXPECT_EQ(app.ask_yes_no(asking::strict), answer::quit);
        },
        row_shows(22, "►Trouble "), row_shows(23, "►Press any key to continue..."), "<Enter><F3>",
        row_shows(22, "►" + std::string(78, ' ') + "◄"), "<Enter>y<Enter>xn<F3>");
}

TEST_F(toolkit_test, the_screen_stack_refuses_what_it_cannot_do) {
    run([](record_program& app) {
        EXPECT_FALSE(app.restore_screen());
        for (std::size_t level = 0; level < display::SCREEN_STACK_DEPTH; ++level) {
            // One digit is printed before each save, so every level holds its own number and a
            // cursor at column 1. This needs a depth of at most ten.
            app.print_at(0, 0, std::to_string(level), ATTR_TEXT);
            EXPECT_TRUE(app.save_screen());
        }
        EXPECT_FALSE(app.save_screen());
        { const covered_screen refused(app); }
        // The cover refused above must leave the stack alone when its scope ends. If it restored a
        // level there, each digit found here would be one too low.
        for (int level = display::SCREEN_STACK_DEPTH - 1; level >= 0; --level) {
            app.goto_rc(9, 9);
            EXPECT_TRUE(app.restore_screen());
            EXPECT_EQ(app.pc.screen.at({0, 0}).character, '0' + level);
            EXPECT_EQ(app.pc.screen.cursor(), (platform::position{0, 1}));
        }
    });
}

TEST_F(toolkit_test, f4_types_the_mark_of_the_list_it_is_in) {
    const std::tuple<screen_id, int, key_code> cases[] = {
        {SCREEN_PAGE_3, 53, 0x10}, {SCREEN_PAGE_3, 54, 0x11},  {SCREEN_PAGE_4, 29, 0x10},
        {SCREEN_PAGE_4, 30, 0x11}, {SCREEN_PAGE_1, 0, KEY_F4},
    };
    run(
        [&](record_program& app) {
            for (const auto& [screen, field, key] : cases) {
                app.current_screen = screen;
                EXPECT_EQ(app.get_key(field), key);
            }
        },
        "<F4*5>");
}

TEST_F(toolkit_test, help_that_will_not_start_is_reported) {
    run(
        [](record_program& app) {
            app.set_help(150, HELP_NOTECARD);
            EXPECT_EQ(app.get_key(), KEY_HELP_DONE);
        },
        "<Esc>", row_shows(22, "Error returned from HELP subsystem - 2, 3"), " ");
}

TEST_F(toolkit_test, a_date_on_one_line) {
    constexpr packed_date SHOWN = {4, 7, 1925};
    // An empty date and no date differ: 13 with Enter gives an empty packed_date, while F3 gives
    // nullopt. In the third case the arrows reach single digits, turning 25 into 26 and 04 into
    // 14, and the year 26 is read as 2026.
    const std::pair<std::string_view, std::optional<packed_date>> cases[] = {
        {"<Up><Down><Enter>", SHOWN},
        {"1225959x<Enter>", packed_date{25, 12, 1995}},
        {"<Right*9>6<Left*3><Backspace>1<Enter>", packed_date{14, 7, 2026}},
        {"13<Enter>", packed_date{}},
        {"1<F10>", packed_date{26, 12, 2026}},
        {"1<F3>", std::nullopt},
    };
    for (const auto& [keys, expected] : cases) {
        std::optional<packed_date> date;
        run([&](record_program& app) { date = input_date(app, SHOWN); }, keys);
        EXPECT_EQ(date, expected) << keys;
    }
}

}  // namespace
}  // namespace qv::reclib
