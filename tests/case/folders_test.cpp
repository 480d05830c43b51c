#include "companions/ted/ted.h"
#include "fixture.h"
#include "office/files/catalogue.h"

namespace qv::cases {
namespace {

class folders : public case_test {
protected:
    void SetUp() override { station.install("ted", companions::ted_main); }

    bool has_folder(int index, const case_key& owner) const {
        folder_file file(office.records.files().open(FILE_FOLDERS));
        std::string body;
        return file.btrv_get(GET_EQUAL, {static_cast<std::uint16_t>(index), owner}, body) ==
               BTRV_OK;
    }
};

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

}  // namespace
}  // namespace qv::cases
