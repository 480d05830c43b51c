/*
 * Drives lookup_list by key presses and reads its state off the screen. A second station fills the
 * file and deletes from it, look_up opens the list at a starting key and returns the name chosen,
 * and lists boils the rows down to a string such as "A[B]CDEFGHIJ". The last test calls
 * lookup_list directly, on the case file and without an editor.
 */
#include "reclib/lookup/lookup_list.h"

#include "fixture.h"
#include "office/records/notecards.h"
#include "support/record_files.h"

namespace qv::reclib {
namespace {

// Left, top, right and bottom. Rows 8 to 17 hold ten lines, and the title stands above them on row
// 7.
constexpr box AREA = {17, 8, 59, 17};

class lookup_list_test : public reclib_test {
protected:
    void SetUp() override { create_record_files(home); }

    // Each is named by one letter.
    void add_doctors(std::string_view initials) {
        for (const char initial : initials) {
            doctor_record doctor;
            doctor.name = text<30>::padded(std::string(1, initial));
            other.insert(doctor);
        }
    }

    // Deletes behind the back of the list on the screen, which goes on showing the line.
    void delete_doctor(char initial) {
        EXPECT_EQ(other.files().open(FILE_DOCTORS).delete_run(DOCTOR_BY_NAME, initial), BTRV_OK);
    }

    // The name chosen. The editor renames a card to `new_name`.
    template <class... Steps>
    std::string look_up(std::string_view start, const Steps&... steps) {
        std::string chosen;
        run(
            [&](record_program& app) {
                auto file = app.files.open<doctor_record>();
                doctor_record card;
                // Both modes put new_name in the card that the list shares; an add then inserts it
                // and a change updates the record the file stands on. False tells the list that
                // the write failed.
                const auto editor = [&](edit_mode mode) {
                    card.name = text<30>::padded(new_name);
                    return (mode == edit_mode::add ? file.btrv_insert(card)
                                                   : file.btrv_update(card)) == BTRV_OK;
                };
                // The list leaves its choice in card. When it answers false, chosen stays empty,
                // which is how the tests see that nothing was chosen.
                if (lookup_list(app, file, card,
                                {DOCTOR_BY_NAME,
                                 as_bytes(start),
                                 AREA,
                                 "Certifier",
                                 {card.name, card.office.phone},
                                 editor})) {
                    chosen = card.name.trimmed();
                }
                // This column held the frame, so a blank here means that the list has cleared
                // itself away before returning.
                EXPECT_EQ(app.pc.screen.at({AREA.top, AREA.left - 1}).character, ' ');
            },
            steps...);
        return chosen;
    }

    // The first letters of the lines, the selected one in brackets.
    static screen_check lists(const std::string& expected) {
        // Copies expected, because the check runs long after lists has returned.
        return [=](const screen_text& screen) {
            std::string letters;
            for (int row = AREA.top; row <= AREA.bottom; ++row) {
                const std::string letter = screen.at({row, AREA.left}, 1);
                // Colour alone marks the selected line, and it is read at the right edge, so the
                // bar must reach across the whole area.
                letters +=
                    screen.colour_at({row, AREA.right}) == 0x17 ? "[" + letter + "]" : letter;
            }
            // Rows below a short list are blank and are trimmed off. An empty list still gives "[
            // ]", since its selected row is blank but bracketed.
            EXPECT_EQ(trim_right(letters), expected);
        };
    }

    record_station other{home};
    std::string new_name = "NEW";
};

TEST_F(lookup_list_test, moving_through_the_file) {
    // Twenty-three names make more than two pages of ten. From A, eleven Downs reach L, two rows
    // beyond the tenth, so the window starts at C. PgDn goes first to the bottom row, J, and only
    // the next press moves on a page, to T. A typed letter starts the list at that letter, and
    // "z", beyond the last name, empties it.
    add_doctors("ABCDEFGHIJKLMNOPQRSTUVW");
    // clang-format off
    const std::array<std::string, 3> cases[] = {
        {"",  "<Up><PgUp><End>",       "[A]BCDEFGHIJ"},
        {"C", "<Down*2><Up>",          "C[D]EFGHIJKL"},
        {"C", "<Up>",                  "[B]CDEFGHIJK"},
        {"",  "<Down*11>",             "CDEFGHIJK[L]"},
        {"",  "<Down*3><PgDn>",        "ABCDEFGHI[J]"},
        {"",  "<PgDn*2>",              "KLMNOPQRS[T]"},
        {"",  "<PgDn*3><Down>",        "NOPQRSTUV[W]"},
        {"M", "<Down><PgUp*2>",        "[C]DEFGHIJKL"},
        {"",  "<Down>t<PgDn*2><Down>", "TUV[W]"},
        {"V", "<Up*2><PgDn>",          "TUV[W]"},
        {"",  "z<Up><PgUp><PgDn><Del><F2>", "[ ]"},
    };
    // clang-format on
    for (const auto& [start, keys, listed] : cases) {
        SCOPED_TRACE(keys);
        // The bracketed letter is also what Enter must choose: "C[D]EFGHIJKL" wants "D". For "[ ]"
        // the blank trims to "", as an empty list has nothing to choose.
        EXPECT_EQ(look_up(start, keys, lists(listed), "<Enter>"),
                  trim(listed.substr(listed.find('[') + 1, 1)));
    }
    EXPECT_EQ(look_up("", row_shows(7, "╒╡ Find a Certifier ╞══════════╤════════════╕"),
                      row_shows(8, "│A                             │            │"),
                      row_shows(22, "NOTECARD lookup..."), "<F3>"),
              "");
}

TEST_F(lookup_list_test, cards_are_added_changed_and_deleted_in_place) {
    add_doctors("ABCDEFGHIJKZ");
    // Enter at the question is not a yes, so B stays until the second Del. The added card becomes
    // the first line, with Z after it, and deleting the last line moves the selection back to the
    // one before.
    look_up("", "<Down><Del>", shows("DELETE NOTECARD, Are you sure? (Y/N)"), "<Enter>",
            lists("A[B]CDEFGHIJ"), "<Del>y", lists("A[C]DEFGHIJK"), shows("Press Ins to add"),
            "<Ins>", lists("[N]Z"), "<Down><Del>Y", lists("[N]"), "<Del>Y", lists("[ ]"), "<F3>");
    EXPECT_TRUE(station.ever_showed("Not deleted"));
    // Twelve cards, less B, Z and the added one that was deleted again, plus that one: 12 + 1 - 3
    // = 10.
    EXPECT_EQ(other.all<doctor_record>().size(), 10);
    // The renamed card stays selected, so Enter chooses it by its new name.
    EXPECT_EQ(look_up("D", "<F2><Enter>"), "NEW");
}

TEST_F(lookup_list_test, a_record_that_another_workstation_deletes_is_not_chosen) {
    add_doctors("ABCDE");
    const screen_check complains = shows("error finding position in \\qv\\docs - 82");
    // The line for A outlives its record, and both F2 and Del find that out. The list stays open
    // after each complaint, so Down still reaches B.
    EXPECT_EQ(look_up(
                  "", [&] { delete_doctor('A'); }, "<F2>", complains, " <Del>", complains,
                  " <Down><Enter>"),
              "B");
    // A is gone by now, so the list opens on B. Choosing a line whose record has vanished chooses
    // nothing.
    EXPECT_EQ(look_up(
                  "", [&] { delete_doctor('B'); }, "<Enter>", complains, " "),
              "");
    // Moving off a vanished line needs its position too, so Up fails just as Enter does.
    EXPECT_EQ(look_up(
                  "D", [&] { delete_doctor('D'); }, "<Up>", complains, " "),
              "");
}

// By status, the list opens at the first model, and the cases of later letters follow it.
TEST_F(lookup_list_test, the_list_of_models_opens_at_the_first_model_and_changes_none) {
    for (const auto& [status, name] :
         {std::pair{'A', "ABLE"}, {'M', "MODEL"}, {'R', "DOE"}, {'S', "CAL"}}) {
        case_record stored;
        stored.status = status;
        stored.key.name = text<30>::padded(name);
        stored.death_date = {25, 12, 1995};
        other.insert(stored);
    }
    run(
        [](record_program& app) {
            ASSERT_TRUE(app.open_db());
            case_record& found = app.current_case;
            // With no editor given, Ins, Del and F2 leave the list as it was. By status the names
            // run MODEL, DOE, CAL from the first model on; typing "a" goes over to the order of
            // names, which gives ABLE, CAL, DOE, MODEL. The 6 cuts the name column to "MODEL" and
            // one blank.
            EXPECT_FALSE(lookup_list(app, app.case_file, found,
                                     {CASE_BY_STATUS,
                                      STATUS_MODEL,
                                      AREA,
                                      "Model",
                                      {{found.key.name, 6}, found.death_date}}));
            // Leaving by F3 must hand back the record untouched, although the list has read
            // several cases by then.
            EXPECT_TRUE(same_bytes(found, case_record{}));
        },
        shows("ARRANGEMENT lookup..."), shows("MODEL │12/25/95"), "<Ins><Del><F2>", lists("[M]DC"),
        "<Down*2>", lists("MD[C]"), "a", lists("[A]CDM"), "<F3>");
}

}  // namespace
}  // namespace qv::reclib
