/*
 * Exercises the list of survivors, the check window and the routines that move or delete survivors
 * as a group. Each survivor carries its case's key and a sequence number, and the number gives the
 * order in which it is listed. The tests file cases with chosen numbers, including gaps and
 * duplicates, then work by keys or call the routines inside the running program. What counts
 * afterwards is the stored order, the stored numbers and the key each survivor is under.
 */
#include "case/find/find_case.h"
#include "case/save/save_case.h"
#include "case/survivors/survivor_check.h"
#include "case/survivors/survivor_file.h"
#include "fixture.h"

namespace qv::cases {
namespace {

class survivors : public case_test {
protected:
    // Files a case and its survivors with exactly the numbers given, so a caller can set up gaps
    // and duplicates. The funeral number is the same for every call, so two cases in one test must
    // differ in name.
    case_key add_case_with(const std::vector<std::pair<std::string, int>>& named,
                           std::string_view case_name = "DOE, JANE") {
        const case_key key =
            office.add_case(case_name, "26-001", [](case_record& head, case_detail_record&) {
                head.death_date = {26, 12, 2026};
            });
        for (const auto& [name, sequence] : named) {
            survivor_record survivor{};
            survivor.owner = key;
            survivor.sequence = static_cast<std::uint8_t>(sequence);
            survivor.name = text<35>::padded(name);
            // The lists show this date as 12/26/26 at the end of a line, by which the tests see
            // that lines are not cut off.
            survivor.death_date = {26, 12, 2026};
            office.records.insert(survivor);
        }
        return key;
    }
};

// Two survivors that change places take each other's numbers when these are next to each other;
// over a gap, or where two share a number, that would not keep the order shown, and the list is
// numbered afresh.
TEST_F(survivors, a_move_stores_the_order_shown) {
    // One row of the table: the survivors as filed, the keys that move one of them, and the names
    // and numbers expected in the file afterwards.
    struct move {
        std::vector<std::pair<std::string, int>> listed;
        std::string keys;
        std::vector<std::string> order;
        std::vector<int> numbers;
    };
    // DOE 3 and ROE 4 are neighbours and trade numbers, so ANN keeps 1 and no other record
    // changes. Between BEN 4 and CAL 9 there is a gap, and BEN and CAL sharing 2 have nothing to
    // trade; both lists end as 1, 2, 3.
    const std::vector<move> moves = {
        {{{"ANN", 1}, {"DOE", 3}, {"ROE", 4}}, "<Down>2", {"ANN", "ROE", "DOE"}, {1, 3, 4}},
        {{{"DOE", 2}, {"ROE", 3}}, "2", {"ROE", "DOE"}, {2, 3}},
        {{{"ANN", 1}, {"BEN", 4}, {"CAL", 9}}, "<Ctrl-End>8", {"ANN", "CAL", "BEN"}, {1, 2, 3}},
        {{{"ANN", 1}, {"BEN", 2}, {"CAL", 2}},
         "<Ctrl-End><Shift-Up>",
         {"ANN", "CAL", "BEN"},
         {1, 2, 3}},
    };
    for (std::size_t row = 0; row < moves.size(); ++row) {
        const move& each = moves[row];
        SCOPED_TRACE(each.keys);
        // The search types only the first five characters, CASE0 to CASE3, so each row finds its
        // own case among those the earlier rows left.
        const std::string case_name = format("CASE%zu, JANE", row);
        const case_key key = add_case_with(each.listed, case_name);
        run_case_program("<F2>f", case_name.substr(0, 5) + "<Enter>", "<Enter>", "<PgUp>",
                         each.keys, "<F3>");
        EXPECT_EQ(survivors_of(key), each.order);
        std::vector<int> numbers;
        for (const survivor_record& survivor : office.records.all<survivor_record>(0, key)) {
            numbers.push_back(survivor.sequence);
        }
        EXPECT_EQ(numbers, each.numbers);
    }
    // Two moves in one visit: the first renumbers the list to 1, 2, 3, and the second must work
    // from those numbers. CAL therefore ends with 3, not with the 9 it was filed under.
    const case_key key = add_case_with({{"ANN", 1}, {"BEN", 4}, {"CAL", 9}}, "ROE, JANE");
    run_case_program("<F2>f", "ROE<Enter>", "<Enter>", "<PgUp>", "<Ctrl-End><Shift-Up>",
                     row_shows(5, "CAL"), "<Down>8", row_shows(4, "ANN"), row_shows(5, "BEN"),
                     "<F3>");
    EXPECT_THAT(survivors_of(key), ::testing::ElementsAre("ANN", "BEN", "CAL"));
    EXPECT_EQ(office.records.all<survivor_record>(0, key).at(2).sequence, 3);
}

// F10 in a survivor's name copies the surname of the one listed above it, whatever the numbers
// say after a delete, and nothing on the first of the list.
TEST_F(survivors, the_repeat_copies_from_the_survivor_listed_above) {
    // Deleting number 1 leaves JIM first with number 2 and ANN below him with number 3. On ANN,
    // F10 must bring DOE from JIM; on JIM there is nobody above, so his name stays as it is.
    add_case_with({{"DOE, JANE/SMITH", 1}, {"DOE, JIM", 2}, {"ROE, ANN", 3}});
    run_case_program(
        "<F2>f", "DOE<Enter>", "<Enter>", "<PgUp>", "<Del>", shows("delete this"), "Y",
        row_shows(4, "DOE, JIM"), row_shows(5, "ROE, ANN"), "<Down><Enter>",
        shows("Modify a Survivor Record"), "<Up><F10>",
        [](const screen_text& screen) {
            EXPECT_EQ(screen.at({7, 23}, 9), "DOE,·····");
        },
        "<F3>Y", "<Ctrl-Home><Enter>", "<Up><F10>",
        [](const screen_text& screen) {
            EXPECT_EQ(screen.at({7, 23}, 9), "DOE,·JIM·");
        },
        "<F3>Y", "<F3>");
}

// The line that a new survivor will take is marked, below the last, scrolled into sight.
TEST_F(survivors, an_insert_marks_the_free_line_after_a_long_list) {
    // Thirty-six survivors do not fit in the window. S36 must scroll up to row 19 so that the mark
    // can stand on the free row 20, and leaving the insert must bring S01 back to row 4.
    std::vector<std::pair<std::string, int>> many;
    for (int number = 1; number <= 36; ++number) {
        many.emplace_back(format("S%02d, A", number), number);
    }
    add_case_with(many);
    run_case_program(
        "<F2>f", "DOE<Enter>", "<Enter>", "<PgUp>", row_shows(4, "S01, A"), "<Ins>",
        shows("Insert a Survivor Record"), row_shows(19, "S36, A"),
        [](const screen_text& screen) {
            EXPECT_EQ(screen.at({20, 0}, 1), "►");
            EXPECT_EQ(screen.at({19, 0}, 1), "║");
        },
        "<F3>Y", row_shows(4, "S01, A"), "<F3>");
}

// Sixty survivors are more than the window holds, so a move that worked from the listed lines
// would leave some under the old key. INVEMP is not installed for this class, hence the message,
// and the survivors move all the same.
TEST_F(survivors, a_rename_takes_every_survivor_along_not_only_those_listed) {
    std::vector<std::pair<std::string, int>> many;
    for (int number = 1; number <= 60; ++number) {
        many.emplace_back(format("KIN %02d", number), number);
    }
    const case_key key = add_case_with(many);
    run_piece(
        [&](case_program& app) {
            load(app, key);
            app.current_case.key.name = text<30>::padded("DOE, JANET");
            save_case(app, KEY_F1);
        },
        shows("Can't execute INVEMP"), " ");
    EXPECT_EQ(survivors_of(key_of("DOE, JANET", "26-001")).size(), 60U);
    EXPECT_THAT(survivors_of(key), ::testing::IsEmpty());
}

TEST_F(survivors, the_check_shows_whole_lines_and_marks_the_survivor_chosen) {
    const case_key key = add_case_with({{"DOE, JANE", 1}}, "DOE, JANE");
    run_piece(
        [&](case_program& app) {
            // The window works from the key alone, so the case is not loaded here. D then writes
            // the mark straight into the survivor's stored record.
            app.current_case.key = key;
            check_survivors(app);
        },
        shows("Check Survivor"), row_shows(8, "12/26/26"), "D", "<F3>");
    EXPECT_EQ(office.records.all<survivor_record>(0, key).at(0).deceased_mark, 'D');
}

// A mark with no line under the bar marks nothing: in a file without survivors, and after a
// letter past the last name.
TEST_F(survivors, the_check_takes_a_mark_on_an_empty_window_as_nothing) {
    const case_key key = add_case_with({{"DOE, JANE", 1}}, "DOE, JANE");
    // The first key has no survivors at all. The second has one, but the letter z moves past the
    // last name and empties the window. In both, the movement keys and the marks in either case
    // must do nothing, and F3 must still end with 0.
    for (const case_key& checked : {key_of("ROE, NOBODY", ""), key}) {
        SCOPED_TRACE(checked.name.str());
        EXPECT_EQ(run_piece(
                      [&](case_program& app) {
                          app.current_case.key = checked;
                          check_survivors(app);
                      },
                      "z", "<Up><Down><PgUp><PgDn>", "YDnd", row_shows(8, "│"), "<F3>"),
                  0);
    }
    EXPECT_EQ(office.records.all<survivor_record>(0, key).at(0).deceased_mark, '\0');
}

TEST_F(survivors, a_case_is_found_through_one_of_its_survivors_listed_whole) {
    // The survivor's surname differs from that of the case, so SMI can lead to DOE, JANE only
    // through the survivor.
    add_case_with({{"SMITH, ANN", 1}});
    run_case_program("<F2>s", "SMI<Enter>", shows("Case through a Survivor"),
                     row_shows(8, "12/26/26"), "<Enter>", row_shows(2, "DOE, JANE"), "<F3>");
}

TEST_F(survivors, one_that_another_workstation_holds_is_told_and_the_others_go_on) {
    // One routine to try: the case to build, the call itself, the message expected for the held
    // survivor, and the names that should be found under the new key.
    struct walk {
        std::string case_name;
        std::function<void(case_program&, survivor_file&, const case_key&)> run;
        std::string told;
        std::vector<std::string> moved;
    };
    const case_key renamed = key_of("ROE, JANET", "26-001");
    // The order matters. The deletion comes first and expects nothing under the renamed key; after
    // the second walk BEN and CAL are there.
    const std::vector<walk> walks = {
        {"POE, JANE",
         [](case_program& app, survivor_file& file, const case_key& key) {
             delete_all_survivors(file, key, app.reporter());
         },
         "Can't delete survivor record - 84",
         {}},
        {"DOE, JANE",
         [&](case_program& app, survivor_file& file, const case_key& key) {
             // rekey_survivors gets the old key as an argument and the new one from the current
             // case, so that has to be set first.
             app.current_case.key = renamed;
             rekey_survivors(file, key, app.current_case, app.reporter());
         },
         "Error writing survivor record - 84",
         {"BEN", "CAL"}},
    };
    for (const walk& each : walks) {
        SCOPED_TRACE(each.told);
        const case_key key = add_case_with({{"ANN", 1}, {"BEN", 2}, {"CAL", 3}}, each.case_name);
        auto held = office.records.files().open<survivor_record>();
        survivor_record first{};
        // Locks ANN, the first under the key, from a separate handle. Each routine meets the
        // locked record at the very start, so one that stopped at the error would leave BEN and
        // CAL behind as well.
        ASSERT_EQ(held.btrv_get(GET_GREATER_OR_EQUAL + NO_WAIT_LOCK, SURVIVOR_BY_CASE, key, first),
                  BTRV_OK);
        run_piece(
            [&](case_program& app) {
                app.with_file<survivor_record>(
                    [&](survivor_file& file) { each.run(app, file, key); });
            },
            shows(each.told), " ");
        EXPECT_EQ(held.btrv_close(), BTRV_OK);
        EXPECT_THAT(survivors_of(key), ::testing::ElementsAre("ANN"));
        EXPECT_EQ(survivors_of(renamed), each.moved);
    }
}

}  // namespace
}  // namespace qv::cases
