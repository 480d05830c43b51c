/*
 * Checks what a model case hands over to the case in hand, and how the to-do list is filed. Most
 * tests call apply_model directly on a case with a few values typed in, then compare the case in
 * memory and the survivors or folders on file. Those dependents are written under the key of the
 * new case at once, so the program has to remember them as unsaved until the case is stored. The
 * last two tests go through the whole program by key.
 */
#include "case/folders/folder_records.h"
#include "case/model/model_case.h"
#include "fixture.h"
#include "office/files/catalogue.h"
#include "office/files/folder_file.h"
#include "office/records/todo_record.h"

namespace qv::cases {
namespace {

class model_case : public case_test {
protected:
    void SetUp() override {
        office.add_case("FUNERAL, FULL", "", [](case_record& head, case_detail_record& detail) {
            head.status = STATUS_MODEL;
            head.location = 2;
            head.residence.city_state = text<27>::padded("Springfield, IL");
            detail.funeral_place = text<30>::padded("Grace Chapel");
            detail.funeral_address = text<30>::padded("1 Church St");
            detail.services[0] = {4010, text<26>::padded("Basic services"), 2195};
            detail.services[1] = {4030, text<26>::padded("Embalming"), 795};
            detail.merchandise[0].cost = 800;
            detail.hospital = {text<30>::padded("MERCY"), 7};
        });
        // Read back from the files, so the tests pass apply_model the records as they are stored.
        // The model is the only case there, hence record 0.
        model = office.records.all<case_record>().at(0);
        model_detail = office.records.all<case_detail_record>().at(0);
        survivor_record survivor{};
        survivor.owner = model.key;
        // Sequence 0 would not do, since survivors_of() leaves such records out.
        survivor.sequence = 1;
        survivor.name = text<35>::padded("FUNERAL, SPOUSE");
        office.records.insert(survivor);
    }

    // The case in hand: a name, a social security number and a little typed already.
    static void type_case(case_program& app) {
        app.current_case.key = key_of("DOE, JANE", "26-001");
        app.current_case.ssn = text<11>("123-45-6789");
        app.case_detail.funeral_address = text<30>::padded("12 Elm St");
        app.case_detail.services[1].amount = 650;
        app.case_detail.hospital = {text<30>::padded("MERCY"), 0};
    }

    case_record model{};
    case_detail_record model_detail{};
};

// Typed values win and gaps are filled one by one: the amount 650 stays although the model has
// 795, while the empty first service takes code 4010 and 2195. The hospital keeps its name and
// gains id 7. The status stays at-need, so the case does not become a model itself.
TEST_F(model_case, fills_only_what_is_empty_and_leaves_the_key_alone) {
    run_piece([&](case_program& app) {
        type_case(app);
        apply_model(app, model, model_detail, /*replaces=*/false, /*brings_survivors=*/false);
        const case_record& head = app.current_case;
        const case_detail_record& detail = app.case_detail;
        EXPECT_EQ(head.key, key_of("DOE, JANE", "26-001"));
        EXPECT_EQ(head.status, STATUS_AT_NEED);
        EXPECT_EQ(head.ssn, text<11>("123-45-6789"));
        EXPECT_EQ(head.location, 2);
        EXPECT_EQ(head.residence.city_state.trimmed(), "Springfield, IL");
        EXPECT_EQ(detail.funeral_place.trimmed(), "Grace Chapel");
        EXPECT_EQ(detail.funeral_address.trimmed(), "12 Elm St");
        EXPECT_EQ(detail.services[0].code, 4010);
        EXPECT_EQ(detail.services[0].amount, 2195.0F);
        EXPECT_EQ(detail.services[1].amount, 650.0F);
        EXPECT_EQ(detail.merchandise[0].cost, 800.0F);
        EXPECT_EQ(detail.hospital.id, 7);
        // Neither survivors nor folders were copied, so there is nothing to take back if the case
        // is given up.
        EXPECT_TRUE(app.unsaved_dependents.none());
    });
    EXPECT_THAT(survivors_of(key_of("DOE, JANE", "26-001")), ::testing::IsEmpty());
}

// With replacing on, the typed 650 gives way to the model's 795. The spouse is already on file
// under the new key before the case is, and is flagged as unsaved for that reason.
TEST_F(model_case, replacing_takes_the_models_amounts_and_one_found_among_all_its_survivors) {
    run_piece([&](case_program& app) {
        type_case(app);
        apply_model(app, model, model_detail, /*replaces=*/true, /*brings_survivors=*/true);
        EXPECT_EQ(app.case_detail.services[1].amount, 795.0F);
        EXPECT_EQ(app.case_detail.funeral_place, text<30>{});  // page 2 is not touched
        EXPECT_TRUE(app.has_unsaved(dependent::survivors));
    });
    EXPECT_THAT(survivors_of(key_of("DOE, JANE", "26-001")),
                ::testing::ElementsAre("FUNERAL, SPOUSE"));
}

// The folders copied from the model hold a case that was never saved as its survivors do.
TEST_F(model_case, folders_taken_from_the_model_hold_a_new_case) {
    folder_file folders(office.records.files().open(FILE_FOLDERS));
    ASSERT_EQ(folders.btrv_insert({.folder_index = 3, .owner = model.key}, "Flowers"), BTRV_OK);
    // Set only in the copy held by the test, which is the one passed to apply_model; the folder
    // itself was stored under the model's key just above.
    model_detail.folder_marks[3] = 1;
    run_piece([&](case_program& app) {
        type_case(app);
        // Folders come along even though survivors are declined.
        apply_model(app, model, model_detail, /*replaces=*/false, /*brings_survivors=*/false);
        EXPECT_TRUE(app.has_unsaved(dependent::folder));
    });
    EXPECT_EQ(find_folders(folders, key_of("DOE, JANE", "26-001")), std::vector<int>{3});
}

// FUN is just the beginning of a name and opens the list at the model. That it was applied shows
// on the next page, where its funeral place appears.
TEST_F(model_case, f8_offers_the_models_by_name) {
    run_case_program("<Enter><Enter>DOE, JANE<Enter>", "<F8>", shows("Enter name of model: "),
                     "FUN<Enter>", shows("Find a Model"), row_shows(8, "│M "), "<Enter>", "<PgDn>",
                     shows("Grace Chapel"), "<F3>", "Y");
}

TEST_F(model_case, the_todo_list_is_kept_under_the_case) {
    // Used in mid-script, after the list has been stored a second time; a single record proves
    // that the second store replaced the first. The owner has a blank funeral number, as the case
    // has none yet.
    const auto filed = [&] {
        const std::vector<todo_record> lists = office.records.all<todo_record>();
        ASSERT_EQ(lists.size(), 1U);
        EXPECT_EQ(lists[0].owner, key_of("DOE, JANE", ""));
        EXPECT_EQ(lists[0].needed[0], 1);
        EXPECT_EQ(lists[0].needed[1], 0);
        EXPECT_EQ(lists[0].needed[2], 1);
    };
    run_case_program("<Enter><Enter>DOE, JANE<Enter>", "<F12>", shows("Select TODO's with +/-"),
                     "+<Down>+", "<F1>", "<F12>", shows("F1:SAVE to store TODO list"), "<F1>",
                     std::function<void()>(filed), "<F3>", "Y",
                     shows("SAVE this arrangement first"), " ");
}

}  // namespace
}  // namespace qv::cases
