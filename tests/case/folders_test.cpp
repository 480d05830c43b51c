/*
 * Checks that a case's folders, and the marks that show which of them exist, agree with what the
 * folder editor did. The case program starts the editor as a child program called ted, which is
 * the real one here unless a test replaces it. Folders are filed under the key of the case, even
 * before the case itself is saved.
 */
#include "companions/ted/ted.h"
#include "fixture.h"
#include "office/files/catalogue.h"

namespace qv::cases {
namespace {

class folders : public case_test {
protected:
    void SetUp() override { station.install("ted", companions::ted_main); }

    // True only when a folder with this index and exactly this owner is found; any other status,
    // an error included, counts as no folder. The text that is read is dropped.
    bool has_folder(int index, const case_key& owner) const {
        folder_file file(office.records.files().open(FILE_FOLDERS));
        std::string body;
        return file.btrv_get(GET_EQUAL, {static_cast<std::uint16_t>(index), owner}, body) ==
               BTRV_OK;
    }
};

// The folder is written while the case is still called DOE, JAN, and the name is corrected before
// the save. Nothing may remain under the old key, where no case would ever lead to it.
TEST_F(folders, a_folder_of_a_new_case_follows_the_name_it_is_saved_under) {
    run_case_program("<Enter><Enter>DOE, JAN<Enter><PgDn><Down*26>", "0",
                     shows("Folder Explanations of DOE, JAN"), "Call the family<F1>",
                     row_shows(6, "[+]"), "Z", shows("Folder Z does not exist"), " ", "<PgUp>",
                     "<Down*2><Home>DOE, JANE<Enter>", shows("Deceased Name Changed"), "C",
                     "<Down*16>122626<Enter>", "<F1>", shows("Save this arrangement"), "Y", "N",
                     "<F3>");
    EXPECT_TRUE(has_folder(0, key_of("DOE, JANE", "")));
    EXPECT_FALSE(has_folder(0, key_of("DOE, JAN", "")));
    EXPECT_EQ(office.records.all<case_detail_record>().at(0).folder_marks[0], 1);
}

// A mark changes only when the editor ran to its end and answered: one that could not open the
// folders, or that ended without an answer, leaves both marks as they were.
TEST_F(folders, an_editor_that_fails_leaves_the_marks_alone) {
    struct failure {
        std::string case_name;
        std::function<void()> break_editor;
        script told;
    };
    const auto folders_file = office.path() / "c" / "qv" / "folders";
    // The order matters: the second failure leaves a directory in place of the folder file, so no
    // example that needs working folders can follow it.
    const std::vector<failure> failures = {
        {"DOE, JAN",
         [&] {
             station.install("ted",
                             [](platform::machine&, const platform::arguments&) { return 3; });
         },
         script(shows("Error returned from TED subsystem - 3, 0"), " ")},
        {"ROE, JAN",
         [&] {
             std::filesystem::remove(folders_file);
             std::filesystem::create_directory(folders_file);
         },
         script(shows("error opening \\qv\\folders"), " ",
                shows("Error returned from TED subsystem - 1, "), " ")},
    };
    for (const failure& each : failures) {
        SCOPED_TRACE(each.case_name);
        // The pass before may have left a failing ted installed. Each pass needs the real one for
        // its first edit, which sets mark 0, and breaks it only in mid-script.
        station.install("ted", companions::ted_main);
        run_case_program(
            "<Enter><Enter>" + each.case_name + "<Enter><Down*16>122626<Enter>", "<PgDn><Down*26>0",
            "Call the family<F1>", row_shows(6, "[+]"), each.break_editor, "0", each.told,
            row_shows(6, "[+]"), "<Down><Enter>", each.told,
            [](const screen_text& screen) {
                // The failed attempt on the second folder must not show a mark, just as the failed
                // one on the first must not remove it.
                EXPECT_EQ(screen.at({7, 59}, 3), "[ ]");
            },
            "<F1>", shows("Save this arrangement"), "Y", "N", "<F3>");
        const std::vector<case_detail_record> stored =
            office.records.all<case_detail_record>(0, key_of(each.case_name, ""));
        ASSERT_EQ(stored.size(), 1U);
        EXPECT_EQ(stored[0].folder_marks[0], 1);
        EXPECT_EQ(stored[0].folder_marks[1], 0);
    }
}

}  // namespace
}  // namespace qv::cases
