/*
 * Drives run_screen over small tables of four-character fields and checks where the cursor goes,
 * which procedures are called, what is stored and which key ends the screen. A test sets up
 * fields, options, hooks and the case, and enter copies them into a new program, runs the screen
 * and brings the help block and the case back. The values typed land directly in lines, which the
 * fields point at, and calls gathers the notes of the procedures. State stays in the fixture
 * between calls of enter, so a test can go on from the run before.
 */
#include "reclib/entry/run_screen.h"

#include "fixture.h"
#include "platform/programs/parameter_block.h"

namespace qv::reclib {
namespace {

// Field n lies on row n + 1 and edits line n. Its procedure notes each call as "<n><u|l|f> ".
class run_screen_test : public reclib_test {
protected:
    void SetUp() override { use_flags({"", "", "", "", ""}); }

    // Takes at most five flags, one for each of lines. The lines are cleared in place, because the
    // fields refer to them, and calls starts empty so that each case counts only its own.
    void use_flags(const std::vector<std::string_view>& flags) {
        fields.clear();
        lines = {};
        calls.clear();
        for (int number = 0; number < std::ssize(flags); ++number) {
            fields.push_back({number + 1, 1, lines[number], with(*this, note_call), 100 + number,
                              "%s|.[" + from_utf8(flags[number]).value() + "&X",
                              format("%d: ", number), format("about %d", number)});
        }
    }

    static field_result note_call(run_screen_test& test, const field_visit& visit) {
        // The value of way picks the letter, so the string must follow the order of that enum: "u"
        // for going up, "l" for a lookup and "f" for going forward.
        test.calls +=
            format("%d%c ", visit.field.table_index(), "ulf"[static_cast<int>(visit.way)]);
        // The field is four wide, so "bad" arrives with a blank after it. This is the one text
        // that is refused, and it keeps the cursor where it is.
        return visit.field.text() == "bad " ? field_result::stay : field_result::accept;
    }

    template <class... Steps>
    key_code enter(const Steps&... steps) {
        key_code ending = NO_KEY;
        run(
            [&](record_program& app) {
                app.case_loaded = case_loaded;
                app.hooks = hooks;
                app.current_screen = screen;
                app.current_case = arranged;
                // Gives help a known start, so that a test can tell which keys changed the
                // function or the topic.
                app.set_help(NO_TOPIC, HELP_CASE_PAGE);
                ending = run_screen(app, fields, options);
                // The program ends with the run, so what the tests look at afterwards is copied
                // out here.
                help = app.help;
                arranged = app.current_case;
            },
            steps...);
        return ending;
    }

    static screen_check in_field(int number) {
        // Both the cursor and the help line must agree, as either could be left behind in another
        // field.
        return [=](const screen_text& screen) {
            EXPECT_EQ(screen.cursor().row, number + 1);
            EXPECT_EQ(screen.row(MESSAGE_ROW), format(" about %d", number));
        };
    }

    std::array<text<4>, 5> lines;
    field_table fields;
    screen_options options;
    screen_hooks hooks;
    bool case_loaded = true;
    screen_id screen = SCREEN_PAGE_1;
    case_record arranged;
    std::string calls;
    help_block help;
};

TEST_F(run_screen_test, moving_between_fields) {
    // Enter asks the procedure before moving on and Down does not: "bad<Enter>" is held in field
    // 0, while "bad<Down>" reaches field 1 with no call. Up asks too, even in the first field,
    // where it has nowhere to go. Right past the end of a field counts as forward and Left past
    // its start as up. With a case loaded, fields flagged "~" are passed over.
    const struct {
        std::vector<std::string_view> flags;
        std::string_view keys;
        int field;
        std::string_view calls;
    } cases[] = {
        // clang-format off
        {{"", "", ""},               "<Enter><Down>",              2, "0f "},
        {{"", "", ""},               "<Down><Up><Up>",             0, "1u 0u "},
        {{"", "", ""},               "<Right*4><Right><Left*2>",   0, "0f 1u "},
        {{"^", "", ""},              "abcd",                       1, "0f "},
        {{"", "", ""},               "bad<Enter><Up>",             0, "0f 0u "},
        {{"", "", ""},               "bad<Down>",                  1, ""},
        {{"~", "", "~", ""},         "<Enter>",                    3, "1f "},
        {{"~", "", "~", ""},         "<Down><Up><Up>",             1, "3u 1u "},
        {{"", "~", "~"},             "<Enter>",                    0, "0f "},
        {{"", "", ""},               "<Tab><Shift-Tab>",           0, ""},
        {{"+", "", "+", "", "+"},    "<Tab>",                      2, ""},
        {{"+", "", "+", "", "+"},    "<Tab*3><Shift-Tab>",         4, ""},
        {{"#", "", "", "+"},         "<Tab>",                      3, "2f "},
        {{"+", "#", ""},             "<Down><Tab>",                0, "1f "},
        {{"", "", "", ""},           "<Down>a<Up><F6>",            2, "1u "},
        {{"", "", ""},               "<Down>a<Down>b<Up*2><F6>",   2, "2u 1u "},
        {{"|•", ""},                 "<F2>",                       1, "0l "},
        {{"|•", ""},                 "bad<Ctrl-F2>",               0, "0l "},
        // clang-format on
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(std::string(one.keys));
        use_flags(one.flags);
        // F3 ends the screen without a call to the procedure, so calls holds just what the keys
        // under test caused.
        EXPECT_EQ(enter(one.keys, in_field(one.field), "<F3>"), KEY_F3);
        EXPECT_EQ(calls, one.calls);
    }
}

TEST_F(run_screen_test, starts_in_the_first_empty_field_and_only_a_loaded_case_bars_key_fields) {
    case_loaded = false;
    use_flags({"", "~", "", ""});
    lines[0] = text<4>("full");
    fields[2].row = SUPPRESSED;
    // Field 1 is empty as well, but the start passes over a key field. Up still reaches it,
    // because no case is loaded, and skips the suppressed field 2.
    enter(in_field(3), lacks("2: "), "<Up>", in_field(1), "<F3>");
    lines[3] = text<4>("full");
    // With no empty field left to start in, the cursor goes to the first one.
    enter(in_field(0), "<F3>");
    options.first_field = 3;
    enter(in_field(3), "<F3>");
}

TEST_F(run_screen_test, a_procedure_learns_the_number_of_its_field_among_those_enabled) {
    fields[1].row = SUPPRESSED;
    std::vector<int> numbers;
    for (field_def& field : fields) {
        field.procedure = [&](const field_visit& visit) {
            // With field 1 suppressed, fields 0, 2 and 3 are numbers 0, 1 and 2, so a number is
            // not an index into the table.
            numbers.push_back(visit.slots.number_of(visit.field));
            return field_result::accept;
        };
    }
    enter("<Enter*2><Up>", "<F3>");
    EXPECT_THAT(numbers, ::testing::ElementsAre(0, 1, 2));
}

TEST_F(run_screen_test, of_the_keys_that_end_it_only_the_saving_ones_keep_what_was_typed) {
    const struct {
        std::string key;
        key_code code;
        int function;
        bool keeps;
    } cases[] = {
        // clang-format off
        {"<Enter>",    KEY_ENTER,    1,  true},  {"<Down>",    KEY_DOWN,    1,  true},
        {"<F1>",       KEY_F1,       11, true},  {"<Ctrl-F1>", KEY_CTRL_F1, 11, true},
        {"<F2>",       KEY_F2,       12, false}, {"<Ctrl-F2>", KEY_CTRL_F2, 12, false},
        {"<F3>",       KEY_F3,       13, false}, {"<F7>",      KEY_F7,      17, false},
        {"<Shift-F8>", KEY_SHIFT_F8, 18, false}, {"<F8>",      KEY_F8,      18, false},
        {"<F9>",       KEY_F9,       19, false}, {"<F11>",     KEY_F11,     1,  false},
        {"<Alt-F1>",   KEY_ALT_F1,   1,  false}, {"<PgUp>",    KEY_PGUP,    1,  false},
        {"<PgDn>",     KEY_PGDN,     1,  false},
        // clang-format on
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(one.key);
        // In a table of one field, Enter and Down have no next field and end the screen too.
        use_flags({""});
        EXPECT_EQ(enter("ab" + one.key), one.code);
        // A saved text is filled up to its four places. Otherwise the line is still as use_flags
        // left it, without even the blanks.
        EXPECT_EQ(lines[0].view(), one.keeps ? "ab  " : "");
        // F1 to F9 give 11 to 19, with Ctrl or Shift making no difference in the cases here; the
        // other keys leave the function that enter had set.
        EXPECT_EQ(help.function, one.function);
        // The topic of the field, 100, lasts only while the function is unchanged.
        EXPECT_EQ(help.topic, one.function == HELP_CASE_PAGE ? 100 : NO_TOPIC);
    }
}

TEST_F(run_screen_test, alt_p_marks_a_case_on_its_first_page_as_arranged_in_advance) {
    const auto marked = [](const std::string& mark, const std::string& date) -> screen_check {
        return [=](const screen_text& shown) {
            EXPECT_EQ(shown.at({1, 78}, 1), mark);
            EXPECT_EQ(shown.at({2, 61}, 18), date);
        };
    };
    arranged.death_date = {25, 12, 1995};
    // The key is a toggle, so three presses leave the mark on. The date shown is the date of
    // death, which is copied into preneed_date.
    enter("<Down><Alt-P>", marked("*", "P/N Date: 12/25/95"), in_field(1), "<Alt-P>",
          marked(" ", std::string(18, ' ')), "<Alt-P>", "<F3>");
    EXPECT_EQ(arranged.preneed_flag, 1);
    EXPECT_EQ(arranged.preneed_date, arranged.death_date);

    // The case comes back marked from the run before, so a single press takes the mark off and
    // clears the date with it.
    enter("<Alt-P>", lacks("P/N"), in_field(0), "<F3>");
    EXPECT_EQ(arranged.preneed_flag, 0);
    EXPECT_TRUE(arranged.preneed_date.is_zero());

    screen = SCREEN_PAGE_2;
    enter("<Alt-P>", lacks("P/N"), "<F3>");
    EXPECT_EQ(arranged.preneed_flag, 0);
}

TEST_F(run_screen_test, f2_in_the_name_of_a_case_keeps_the_name_and_asks_for_a_find) {
    for (const auto& [screen, key, ending, stored] :
         {std::tuple{SCREEN_PAGE_1, "<F2>", KEY_FIND_NAME, "DOE"},
          {SCREEN_PAGE_1, "<Ctrl-F2>", KEY_FIND_NAME, "DOE"},
          {SCREEN_PAGE_2, "<F2>", KEY_F2, ""}}) {
        SCOPED_TRACE(key);
        run(
            [&](record_program& app) {
                app.current_screen = screen;
                // Built inside the run, because its second field edits the case that belongs to
                // this program.
                const field_table page = {
                    {1, 1, lines[0]}, {2, 1, app.current_case.key.name, no_check, 0, "%s&!", ""}};
                EXPECT_EQ(run_screen(app, page), ending);
                // On the first page the name is kept before the find, in capitals; on the second
                // page F2 drops what was typed, as it does elsewhere.
                EXPECT_EQ(app.current_case.key.name.trimmed(), stored);
                EXPECT_EQ(app.help.function, HELP_FIND);
            },
            "<Down>doe", key);
    }
}

TEST_F(run_screen_test, the_account_page_starts_in_its_list_and_has_no_lookups_or_models) {
    // More fields than the usual five, because this page starts in number 11.
    std::array<text<4>, 13> more;
    fields.clear();
    for (int number = 0; number < std::ssize(more); ++number) {
        fields.push_back({number + 1, 1, more[number], no_check, 100 + number, "%s&X",
                          format("%d: ", number), format("about %d", number)});
    }
    screen = SCREEN_AR_PAGE;
    // All the fields are empty, so starting in 11 comes from the page and not from a search for an
    // empty field. The four keys must neither end the screen nor move the cursor.
    EXPECT_EQ(enter(in_field(11), "<F2><Ctrl-F2><F8><Shift-F8>", in_field(11), "<Up>", in_field(10),
                    "<F7>"),
              KEY_F7);
    EXPECT_EQ(help.function, HELP_PAGE_MENU);
    screen = SCREEN_PAGE_1;
    EXPECT_EQ(enter(in_field(0), "<F8>"), KEY_F8);
}

TEST_F(run_screen_test, a_field_is_bright_and_dotted_only_while_the_cursor_is_in_it) {
    const auto looks = [](const std::string& shown, platform::attribute colour) -> screen_check {
        return [=](const screen_text& screen) {
            EXPECT_EQ(screen.row(1), shown);
            EXPECT_EQ(screen.colour_at({1, 4}), colour);
        };
    };
    // Inside the field each blank shows as a dot, so "a b" reads "a.b.". Home and Enter empty the
    // field, and an empty one keeps its dots after the cursor has left.
    enter("a b<Enter>", looks(" 0: a b", 0x03), "<Up>", looks(" 0: a.b.", 0x0F), "<Home><Enter>",
          looks(" 0: ....", 0x03), "<F3>");
}

TEST_F(run_screen_test, fields_in_one_place_take_turns) {
    // Fields 1 and 2 now share row 2, so just one of them can be seen at a time. Field 1 shows
    // first, and after that the one the cursor enters replaces the other, label and all.
    fields[2].row = fields[1].row;
    fields[1].label = "County: ";
    enter(row_shows(2, "County: ...."), "<Down*2>", lacks("County"), "x<Up>",
          row_shows(2, "County: ...."), "<Down>", row_shows(2, " 2: x..."), "<F3>");
}

TEST_F(run_screen_test, a_procedure_shows_what_it_changed_or_restarts_the_screen) {
    fields[0].procedure = [&](const field_visit& visit) {
        // Changing a line does not redraw it, so the procedure shows it itself. Making field 2 a
        // key field bars it at once, and Enter in field 1 therefore goes on to field 3.
        lines[1] = lines[0];
        visit.slots.show(lines[1]);
        visit.slots.find(lines[2])->set_key_field(true);
        return field_result::accept;
    };
    fields[3].procedure = [&](const field_visit&) {
        lines = {text<4>("new"), text<4>("case"), {}, {}, {}};
        return field_result::entry_restart;
    };
    int starts = 0;
    options.on_start = [&](field_slots&) { ++starts; };
    enter("ab<Enter>", shows("1: ab.."), "<Enter>", in_field(3), "x<Enter>", shows("1: case"),
          shows("3: ...."), in_field(3), "<F3>");
    EXPECT_EQ(starts, 2);
}

TEST_F(run_screen_test, a_sub_screen_runs_while_the_cursor_is_in_its_field) {
    // The keys with which the sub-screen ends, in turn. F9 opens the notes window and then runs
    // the sub-screen again; Up calls the field's procedure and goes to field 0; Down goes on to
    // field 2 without a call.
    std::deque<key_code> endings = {KEY_F9, KEY_UP, KEY_DOWN};
    fields[1].data = sub_screen([&](std::string_view help_line) {
        calls += std::string(help_line) + " ";
        const key_code key = endings.front();
        endings.pop_front();
        return key;
    });
    options.ar_notes_window = [&] { calls += "notes "; };
    enter(lacks("1: "), "<Down>", in_field(0), "<Down>", in_field(2), "<F3>");
    EXPECT_EQ(calls, "about 1 notes about 1 1u about 1 ");
}

TEST_F(run_screen_test, a_screen_and_its_program_supply_keys_of_their_own) {
    hooks.todo_screen = [&] { calls += "todo "; };
    // Sees a key before the screen acts on it. NO_KEY swallows F8, and F2 becomes a find, which
    // unlike F2 keeps what was typed.
    options.on_key = [](const field_visit&, key_code key) {
        return key == KEY_F2 ? KEY_FIND_NAME : key == KEY_F8 ? NO_KEY : key;
    };
    // In field 0 the 3 sends the cursor on to field 3. There the 0 keeps it in place, behind the
    // first two letters, so typing "lt" over "same" gives "salt".
    options.repeat_field = [](const field_visit& visit) {
        visit.field.fill("same", 2);
        return visit.field.table_index() == 0 ? 3 : 0;
    };
    EXPECT_EQ(enter("<F8><F12><Alt-F2><F10>", in_field(3), "<F10>lt<F2>"), KEY_FIND_NAME);
    EXPECT_EQ(calls, "todo todo 2f ");
    EXPECT_EQ(lines[0].view(), "same");
    EXPECT_EQ(lines[3].view(), "salt");

    options = {};
    enter("<F10>", shows("Error executing F10INFO"), " <F3>");
}

TEST_F(run_screen_test, esc_fills_a_field_from_a_pick_topic_or_the_list_of_locations) {
    // Answers with the row, column and function it was handed. Field 1 gives 2, 1 and 1, so the
    // answer "211cut" is cut to "211c" by the four places of the field.
    station.install("helper", [](platform::machine&, const platform::arguments& words) {
        auto shared = platform::parameter_block::open(words.at(0), words.at(1));
        help_block block = *shared->read<help_block>();
        block.answer = text<81>(
            format("%d%d%dcut", block.row.value(), block.column.value(), block.function.value()));
        block.topic = HELP_ANSWERED;
        return shared->write(block);
    });
    fields[1].help_topic = 299;
    fields[2].help_topic = TOPIC_LOCATION;
    std::optional<int> location;
    // The first call gives no location and the second gives 2. The cursor therefore stays once,
    // and then the field gets "03", as locations are shown counting from 1.
    hooks.select_facility = [&] { return std::exchange(location, 2); };
    // Field 0 has an ordinary topic, so Esc there fills nothing and does not move on.
    enter("<Esc>", in_field(0), "<Down><F12><Esc>", in_field(2), "<Esc>", in_field(2), "<Esc>",
          in_field(3), "<F3>");
    EXPECT_EQ(lines[0].trimmed(), "");
    EXPECT_EQ(lines[1].view(), "211c");
    EXPECT_EQ(lines[2].view(), "03  ");
    EXPECT_EQ(calls, "1f 2f ");
}

}  // namespace
}  // namespace qv::reclib
