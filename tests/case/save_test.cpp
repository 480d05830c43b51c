/*
 * Follows a case and the records filed under its key (survivors, transactions, to-do list, folder
 * and reservation) through saving, renaming, deleting and giving up. These dependents carry the
 * case's key as their owner, so a change of name or funeral number has to move them, and the
 * inventory is told through the child program INVEMP. A new case has dependents before it has a
 * record of its own; filed_key remembers the key they are under until the first save. The tests
 * count dependents under the old and new key, and open files a second time to act as another
 * workstation. A script that runs out of keys ends the program as a lost terminal, which some
 * tests use on purpose.
 */
#include "case/find/find_case.h"
#include "case/save/dependents.h"
#include "case/save/save_case.h"
#include "companions/ted/ted.h"
#include "fixture.h"
#include "office/files/catalogue.h"
#include "office/records/ar_transaction.h"
#include "office/records/parameter_blocks.h"
#include "office/records/todo_record.h"
#include "platform/programs/parameter_block.h"

namespace qv::cases {
namespace {

class saving : public case_test {
protected:
    // Renaming or deleting a case starts INVEMP, so it has to be installed for the runs here to
    // find it and for station.children() to list its command lines.
    void SetUp() override { install_inventory(); }

    // A case with one of every kind of dependent.
    case_key add_full_case(std::string_view name, std::string_view funeral_number) {
        // The returned key is the owner of everything inserted below, and the handle by which the
        // tests count it afterwards.
        const case_key key =
            office.add_case(name, funeral_number, [](case_record& head, case_detail_record&) {
                head.status = STATUS_RECEIVABLE;  // it has a transaction
                head.death_date = {26, 12, 2026};
            });
        survivor_record survivor{};
        survivor.owner = key;
        survivor.sequence = 1;
        survivor.name = text<35>::padded("DOE, JOHN");
        office.records.insert(survivor);
        ar_transaction line{};
        line.owner = key;
        line.amount = 100;
        line.code = 4010;
        office.records.insert(line);
        todo_record list{};
        list.owner = key;
        office.records.insert(list);
        folder_file folders(office.records.files().open(FILE_FOLDERS));
        // The folder is filed under the pair of 3 and the case key; count_under has to ask with
        // the same pair to find it.
        EXPECT_EQ(folders.btrv_insert({3, key}, "Service at ten."), BTRV_OK);
        return key;
    }

    // Adds up the survivors, transactions and to-do lists under the key, and one more if a folder
    // is there. A case from add_full_case gives 1 + 1 + 1 + 1 = 4, so a complete move shows as 0
    // under the old key and 4 under the new one. The case record itself is not counted.
    std::size_t count_under(const case_key& key) const {
        std::size_t count = survivors_of(key).size();
        count += office.records.all<ar_transaction>(AR_BY_CASE, key).size();
        count += office.records.all<todo_record>(TODO_BY_CASE, key).size();
        folder_file folders(office.records.files().open(FILE_FOLDERS));
        std::string body;
        count += folders.btrv_get(GET_EQUAL, {3, key}, body) == BTRV_OK ? 1 : 0;
        return count;
    }
};

TEST_F(saving, a_typed_case_is_stored_and_found_again) {
    run_case_program("26-001<Enter><Enter>DOE, JANE<Enter><Down*16>122626<Enter>", "<F1>", "Y",
                     shows("Check SURVIVORS"), "N", "<F2>", "F", "DO<Enter>", shows("DOE, JANE"),
                     "<Enter>", row_shows(2, "DOE, JANE"), "<F3>");
    const std::vector<case_record> stored = office.records.all<case_record>();
    ASSERT_EQ(stored.size(), 1U);
    EXPECT_EQ(stored[0].key, key_of("DOE, JANE", "26-001"));
    // The script types the date of death but no case date; the save fills the second from the
    // first.
    EXPECT_EQ(stored[0].case_date, stored[0].death_date);
    EXPECT_EQ(office.records.all<case_detail_record>().at(0).key, stored[0].key);
}

TEST_F(saving, a_renamed_case_takes_every_kind_of_dependent_along) {
    const case_key old_key = add_full_case("DOE, JANE", "26-001");
    run_piece([&](case_program& app) {
        load(app, old_key);
        // After load, filed_key still holds the old key, so changing the number in current_case is
        // what makes this save a rename.
        app.current_case.key.funeral_number = text<9>::padded("26-002");
        save_case(app, KEY_F1);
        // A save that succeeds lets the case go. The refused rename further down checks the
        // opposite.
        EXPECT_FALSE(app.case_loaded);
    });
    const case_key new_key = key_of("DOE, JANE", "26-002");
    EXPECT_EQ(count_under(old_key), 0U);
    EXPECT_EQ(count_under(new_key), 4U);
    // INVEMP gets the old key and then the new one. Blanks are passed as = signs, so the name
    // padded to 30 places and the number padded to 9 each stay a single word on the command line.
    EXPECT_THAT(station.children(),
                ::testing::Contains("INVEMP MOD DOE,=JANE===================== 26-001=== "
                                    "DOE,=JANE===================== 26-002==="));
}

// Transactions hold their own copy of the payor number, so it has to be written into them even
// though the key stays the same. With no change of key the inventory has nothing to move, and
// INVEMP MOD must not be run.
TEST_F(saving, a_new_payor_number_is_carried_into_the_transactions_and_nothing_else_moves) {
    const case_key key = add_full_case("DOE, JANE", "26-001");
    run_piece([&](case_program& app) {
        load(app, key);
        app.current_case.payor_number = text<9>::padded("P123");
        save_case(app, KEY_F1);
    });
    const std::vector<ar_transaction> lines = office.records.all<ar_transaction>(AR_BY_CASE, key);
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_EQ(lines[0].payor_number, text<9>::padded("P123"));
    EXPECT_EQ(count_under(key), 4U);
    EXPECT_THAT(station.children(),
                ::testing::Not(::testing::Contains(::testing::StartsWith("INVEMP MOD"))));
}

TEST_F(saving, a_transaction_that_another_workstation_holds_is_told_and_the_others_follow) {
    const case_key old_key = add_full_case("DOE, JANE", "26-001");
    // Together with the line from add_full_case this makes three transactions under the old key,
    // of which one will be held and two must move.
    for (const float amount : {-20.0F, -30.0F}) {
        ar_transaction line{};
        line.owner = old_key;
        line.amount = amount;
        line.code = 1160;
        office.records.insert(line);
    }
    auto held = office.records.files().open<ar_transaction>();
    ar_transaction first{};
    // This locks the first of the three through a file handle of its own, as another workstation
    // would. The program then gets status 84 for that record, must report it and has to go on with
    // the next.
    ASSERT_EQ(held.btrv_get(GET_GREATER_OR_EQUAL + NO_WAIT_LOCK, AR_BY_CASE, old_key, first),
              BTRV_OK);
    run_piece(
        [&](case_program& app) {
            load(app, old_key);
            app.current_case.key.funeral_number = text<9>::padded("26-002");
            save_case(app, KEY_F1);
        },
        shows("Error writing A/R record - 84"), " ");
    // The handle stays open until the run is over, so the lock covers the whole save.
    EXPECT_EQ(held.btrv_close(), BTRV_OK);
    EXPECT_EQ(office.records.all<ar_transaction>(AR_BY_CASE, old_key).size(), 1U);
    EXPECT_EQ(office.records.all<ar_transaction>(AR_BY_CASE, key_of("DOE, JANE", "26-002")).size(),
              2U);
}

// Between load and save the detail disappears. The save must report that the record it read is no
// longer there, and must not put it back as a new one.
TEST_F(saving, a_record_deleted_at_another_workstation_before_the_save_is_not_written_again) {
    const case_key key = office.add_case("DOE, JANE", "26-001", [](case_record& head, auto&) {
        head.death_date = {26, 12, 2026};
    });
    run_piece(
        [&](case_program& app) {
            load(app, key);
            {
                // The case itself is held by this workstation; its second half is not.
                auto details = office.records.files().open<case_detail_record>();
                case_detail_record gone{};
                // The get has to come first, because btrv_delete removes the record the file is
                // positioned on.
                ASSERT_EQ(details.btrv_get(GET_EQUAL, DETAIL_BY_CASE, key, gone), BTRV_OK);
                ASSERT_EQ(details.btrv_delete(), BTRV_OK);
            }
            // This change gives the save something to write in the detail record.
            app.case_detail.bill_to.name = text<30>::padded("DOE, JOHN");
            save_case(app, KEY_F1);
        },
        shows("Error finding original version"), " ");
    EXPECT_THAT(office.records.all<case_detail_record>(), ::testing::IsEmpty());
}

// The case has to be written before its dependents move. In the other order the refusal would come
// too late, with the four dependents already under 26-002, a key that belongs to another case.
// After the refusal the case stays loaded under its old filed key.
TEST_F(saving, a_rename_refused_as_a_duplicate_moves_nothing) {
    const case_key first = add_full_case("DOE, JANE", "26-001");
    office.add_case("DOE, JANE", "26-002", [](case_record& head, case_detail_record&) {
        head.death_date = {26, 12, 2026};
    });
    run_piece(
        [&](case_program& app) {
            load(app, first);
            app.current_case.key.funeral_number = text<9>::padded("26-002");
            save_case(app, KEY_F1);
            EXPECT_TRUE(app.case_loaded);
            EXPECT_EQ(app.filed_key, first);
        },
        shows("Can't save this record"), " ");
    EXPECT_EQ(count_under(first), 4U);
    EXPECT_EQ(count_under(key_of("DOE, JANE", "26-002")), 0U);
}

TEST_F(saving, dependents_filed_before_the_first_save_follow_a_new_name) {
    run_piece(
        [&](case_program& app) {
            app.current_case.key = key_of("DOE, JAN", "");
            app.current_case.death_date = {26, 12, 2026};
            survivor_record survivor{};
            // The owner is taken while the name is still DOE, JAN, so the survivor starts under a
            // key that the case will not be saved under.
            survivor.owner = app.dependents_key();
            survivor.sequence = 1;
            survivor.name = text<35>::padded("DOE, JOHN");
            office.records.insert(survivor);
            // note_filed copies the current key into filed_key, so it must be called before the
            // name changes. The save then knows that the survivor has to move from DOE, JAN to
            // DOE, JANE.
            app.note_filed(dependent::survivors);
            app.current_case.key.name = text<30>::padded("DOE, JANE");
            save_case(app, KEY_F1);
        },
        "Y", "N");
    EXPECT_THAT(survivors_of(key_of("DOE, JANE", "")), ::testing::ElementsAre("DOE, JOHN"));
    EXPECT_THAT(survivors_of(key_of("DOE, JAN", "")), ::testing::IsEmpty());
}

TEST_F(saving, a_deleted_case_leaves_nothing_behind) {
    const case_key key = add_full_case("DOE, JANE", "26-001");
    run_case_program("<F2>", "D", "DOE<Enter>", "<Enter>", shows("delete this case?"), "Y", "<F3>");
    // DONE may be gone from the screen by the end of the run, so the question is whether it was
    // shown at any time.
    EXPECT_TRUE(station.ever_showed("DONE"));
    EXPECT_THAT(office.records.all<case_record>(), ::testing::IsEmpty());
    EXPECT_THAT(office.records.all<case_detail_record>(), ::testing::IsEmpty());
    EXPECT_EQ(count_under(key), 0U);
    EXPECT_THAT(station.children(), ::testing::Contains(::testing::StartsWith("INVEMP DELCASE")));
}

// A to-do list filed for a case that was never saved holds the case like its survivors do, and
// goes with it when the terminal is lost, since nobody can then save or find that case.
TEST_F(saving, a_to_do_list_of_a_case_never_saved_goes_with_the_case) {
    // The count inside the script proves that the list was stored. The script has no keys after
    // it, so the terminal is lost there, and the checks after the run show what that removes.
    run_case_program("<Enter><Enter>DOE, JANE<Enter><Alt-F2>", shows("Select TODO's"), "<F1>",
                     "<F3>", "Y",
                     shows("SAVE this arrangement first, then FIND it for DELETE if not wanted."),
                     " ", [&] { EXPECT_EQ(office.records.all<todo_record>().size(), 1U); });
    EXPECT_THAT(office.records.all<todo_record>(), ::testing::IsEmpty());
    EXPECT_THAT(office.records.all<case_record>(), ::testing::IsEmpty());
}

// Opening a folder, the to-do list or a survivor's window and leaving without storing files
// nothing: the new case keeps no filed key, so a rename is no change of key and F3 just ends.
TEST_F(saving, a_new_case_that_stored_nothing_has_nothing_filed) {
    // The first way opens the folder text in the program ted, so it has to be installed for that
    // script.
    station.install("ted", companions::ted_main);
    const std::vector<script> ways = {
        script("<PgDn><Down*26>0", shows("Folder Explanations of DOE, JAN"), "hello<F3>",
               shows("Drop the changes"), "Y"),
        script("<Alt-F2>", shows("Select TODO's"), "<F3>", shows("QUIT the TODO list"), "Y"),
        script("<PgUp><Ins>", shows("Insert a Survivor Record"), "DOE, JOHN<F3>",
               shows("leave this survivor without saving"), "Y"),
    };
    for (const auto& way : ways) {
        // Exit code 0 means that F3 and Y really ended the program. Had something been noted as
        // filed, the notice would have kept the case, and the run would have ended for want of
        // keys with another code.
        EXPECT_EQ(run_case_program("<Enter><Enter>DOE, JAN<Enter>", way, "<F7>1",
                                   "<Down*2><Home>DOE, JANE<Enter>", "<F3>",
                                   shows("Return to menu without saving"), "Y"),
                  0);
        EXPECT_FALSE(station.ever_showed("Deceased Name Changed"));
        EXPECT_FALSE(station.ever_showed("added to this new case"));
    }
    EXPECT_EQ(count_under(key_of("DOE, JAN", "")), 0U);
}

// Every way out of a new case whose survivors are filed meets the notice; a lost terminal, after
// which nobody can save or find the case, takes them away.
TEST_F(saving, a_new_case_with_survivors_cannot_be_left_without_saving) {
    // This stored case is the target of the last way out: renaming the new case to its name offers
    // to recall it, and R would replace the case on the screen.
    office.add_case("ORPHAN, TESTER", "");
    const screen_check notice = shows("Survivors have been added to this new case.");
    // The ways out tried here are F2, Ctrl-F2, F3 with Y, and recalling another case. After each
    // the notice must appear and the new case remain. The check at the end of the script finds the
    // survivor still under the name it was filed with, although row 2 already shows the other
    // name.
    const int ended =
        run_case_program("<Enter><Enter>ORPHAN, TEST<Enter>", "<PgUp><Ins>ORPHAN, KID<F1>",
                         row_shows(4, "ORPHAN, KID"), "<PgDn><Down*2>", "<F2>", notice, " ",
                         row_shows(2, "ORPHAN, TEST"), "<Ctrl-F2>", notice, " ", "<F2>", notice,
                         " ", "<F3>", shows("Return to menu without saving"), "Y", notice, " ",
                         "<Down*2><Home>ORPHAN, TESTER<Enter>", shows("already exists"), "R",
                         notice, " ", row_shows(2, "ORPHAN,·TESTER"), [&] {
                             EXPECT_THAT(survivors_of(key_of("ORPHAN, TEST", "")),
                                         ::testing::ElementsAre("ORPHAN, KID"));
                         });
    EXPECT_EQ(ended, EXIT_TERMINAL_LOST);
    EXPECT_THAT(survivors_of(key_of("ORPHAN, TEST", "")), ::testing::IsEmpty());
}

// The notice names what was filed.
TEST_F(saving, the_notice_names_what_a_new_case_has_filed) {
    using kinds = std::vector<dependent>;
    // The order in the notice is fixed, whatever the order of filing: survivors, to-do list,
    // folder, reservation, account. As the list grows the sentence gives up words, first "to this
    // new case" at four kinds, then the articles at five.
    const std::vector<std::pair<kinds, std::string>> notices = {
        {{dependent::todo_list}, "A to-do list has been added to this new case."},
        {{dependent::folder}, "A folder has been added to this new case."},
        {{dependent::reservation}, "A reservation has been added to this new case."},
        {{dependent::folder, dependent::survivors},
         "Survivors and a folder have been added to this new case."},
        {{dependent::reservation, dependent::todo_list, dependent::survivors, dependent::folder},
         "Survivors, a to-do list, a folder and a reservation have been added."},
        {{dependent::reservation, dependent::todo_list, dependent::survivors, dependent::folder,
          dependent::account},
         "Survivors, to-do list, folder, reservation and account have been added."},
    };
    for (const auto& [filed, notice] : notices) {
        run_piece(
            [&](case_program& app) {
                // The key has to be set before the first note_filed, which takes it over as
                // filed_key. Until then keeps_unsaved_dependents must answer false.
                app.current_case.key = key_of("DOE, JANE", "");
                EXPECT_FALSE(keeps_unsaved_dependents(app));
                for (const dependent kind : filed) {
                    app.note_filed(kind);
                }
                EXPECT_EQ(app.filed_key, key_of("DOE, JANE", ""));
                EXPECT_TRUE(keeps_unsaved_dependents(app));
            },
            row_shows(22, notice), " ");
    }
}

// A stand-in for the inventory's program, which reserves item 9, an oak casket at 3000.00, for
// the case in the block; it ends without an answer once `answers` is false.
class reserving : public saving {
protected:
    void SetUp() override {
        // The base class installs INVEMP, which the tests below still need beside the reservation
        // program.
        saving::SetUp();
        station.install("invxfce", [&](platform::machine&, const platform::arguments& words) {
            // The second and third words of the command line tell where the shared block is. The
            // request is read from it, and the answer goes back through it.
            auto shared = platform::parameter_block::open(words.at(1), words.at(2));
            std::optional<invxfce_block> block = shared->read<invxfce_block>();
            // Leaving here writes nothing into the block and records no owner, so reserved_for
            // lists only the requests that were answered.
            if (!answers) {
                return 1;
            }
            reserved_for.push_back(block->owner);
            block->reservation = 9;
            // The caller learns from this field that the reservation was made; the fields below
            // fill the line it asked for.
            block->result = RESERVATION_ACCEPTED;
            block->description = text<24>::padded("OAK CASKET");
            block->quantity = 1;
            block->amount = 3000;
            return shared->write(*block) == platform::DOS_OK ? 0 : 1;
        });
    }

    // Goes to the line for merchandise three pages on, enters code 4710 there and asks for the
    // reservation with F2.
    static constexpr std::string_view RESERVE = "<PgDn*3><Down*30>4710<Enter><F2>";
    // The installed program reads this at each call, so a step in a script can switch it between
    // two reservations.
    bool answers = true;
    std::vector<case_key> reserved_for;
};

// A reservation is filed under the case like a survivor: it follows the name the new case is
// saved under, and holds the case as its survivors do.
TEST_F(reserving, a_reservation_of_a_new_case_is_one_of_its_dependents) {
    const std::string reserve(RESERVE);
    // The first run gives the case up and loses the terminal, so the reservation must be cancelled
    // with DELCASE. The second run starts again, renames the case and saves it, so the reservation
    // must be moved with MOD.
    EXPECT_EQ(
        run_case_program("<Enter><Enter>SMITH, JOHN<Enter>", reserve, shows("OAK CASKET"), "<F3>",
                         "Y", shows("A reservation has been added to this new case.")),
        EXIT_TERMINAL_LOST);
    EXPECT_THAT(station.children(),
                ::testing::Contains(::testing::StartsWith("INVEMP DELCASE SMITH,=JOHN=")));
    run_case_program("<Enter><Enter>SMITH, JOHN<Enter>", reserve, shows("OAK CASKET"), "<F7>1",
                     "<Down*2><Home>SMITH, JOHNNY<Enter>", shows("Deceased Name Changed"), "C",
                     "<Down*16>122626<Enter>", "<F1>", shows("Save this arrangement"), "Y", "N",
                     "<F3>");
    // Both runs reserve before any rename, so the inventory knows only SMITH, JOHN.
    EXPECT_THAT(reserved_for, ::testing::Each(key_of("SMITH, JOHN", "")));
    // The = signs after JOHN show that the old name comes first; SMITH, JOHNNY would not match.
    EXPECT_THAT(station.children(),
                ::testing::Contains(::testing::StartsWith("INVEMP MOD SMITH,=JOHN====")));
}

// An inventory that ends without answering leaves the line as it was.
TEST_F(reserving, an_inventory_that_gives_no_answer_changes_nothing) {
    // The first F2 is answered and fills the line. The step in the middle then turns the answers
    // off, and the second F2 must leave the casket and its price standing.
    run_case_program(
        "<Enter><Enter>SMITH, JOHN<Enter>", std::string(RESERVE), shows("3000.00"),
        [&] { answers = false; }, "<Up><F2>", shows("OAK CASKET"), shows("3000.00"), "<F3>", "Y",
        " ");
    EXPECT_TRUE(station.ever_showed("The inventory gave no answer; the line is unchanged."));
    EXPECT_THAT(reserved_for, ::testing::SizeIs(1));
}

}  // namespace
}  // namespace qv::cases

namespace qv::cases {
namespace {

TEST_F(saving, a_case_given_up_for_a_blank_one_is_let_go) {
    const case_key key = office.add_case("DOE, JANE", "26-001");
    // Builds a check for use inside the script. It tries to lock the case through a separate
    // handle without waiting: the status is BTRV_RECORD_LOCKED while the program holds the case,
    // and BTRV_OK once it has let go.
    const auto locks = [&](btrv_status expected) {
        // expected is copied, because the function returned here runs long after the call to locks
        // has ended.
        return [&, expected] {
            case_record held{};
            auto cases = office.records.files().open<case_record>();
            EXPECT_EQ(cases.btrv_get(GET_EQUAL + NO_WAIT_LOCK, CASE_BY_NAME, key, held), expected);
        };
    };
    run_case_program("<F2>f", "DOE<Enter>", "<Enter>", row_shows(2, "DOE, JANE"),
                     std::function<void()>(locks(BTRV_RECORD_LOCKED)), "<F2>", "<F3>",
                     row_shows(2, "LAST, FIRST"), std::function<void()>(locks(BTRV_OK)), "<F3>");
}

}  // namespace
}  // namespace qv::cases
