/*
 * Runs export_main with scripted keys in a test office and checks the file that it hands to the
 * forms program, the screen messages and the exit codes. A script stands in for the forms program
 * and keeps a copy of what it received, so a test can tell whether the program was started, in
 * which directory and with which options. The last test checks split_forms_path by itself.
 */
#include "export/case_export.h"

#include <gmock/gmock.h>

#include "export/export_file.h"
#include "office/records/status_record.h"
#include "support/test_office.h"

namespace qv::exporter {
namespace {

using namespace office;
using namespace qv::testing;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Names the script that SetUp writes as forms\formex.exe in the test office.
constexpr std::string_view FORMS_PROGRAM = "C:\\QV\\FORMS\\FORMEX.EXE";

class case_export_test : public ::testing::Test {
protected:
    void SetUp() override {
        // The script uses bare file names, so received.qv appears in forms only if the program was
        // started in its own directory after the export was written.
        office.write_script("forms\\formex.exe",
                            "cp qvformex.qv received.qv\necho \"$@\" > options");
        office.add_case("DOE, JANE", "26-001", [](case_record& head, case_detail_record&) {
            head.case_type = text<2>("SI");
        });
        office.add_case("ROE, RICHARD", "26-002");
    }

    template <class... Steps>
    int run_export(const platform::arguments& words, const Steps&... steps) {
        return station.run(export_main, words, steps...);
    }

    // Reads the export itself by default, which suits runs where the forms program didn't start;
    // pass received.qv to see what the program was given.
    std::vector<std::string> exported_lines(std::string_view path = "forms\\qvformex.qv") const {
        const std::string contents = office.read(path);
        EXPECT_TRUE(contents.ends_with("\r\n"));
        std::vector<std::string> lines;
        for (const std::string_view line : split_lines(contents)) {
            // Copies the text, since the views point into the local contents.
            lines.emplace_back(line);
        }
        return lines;
    }

    test_office office;
    workstation station{office};
};

TEST_F(case_export_test, the_chosen_case_goes_to_the_forms_program_in_its_own_directory) {
    EXPECT_EQ(run_export({std::string(FORMS_PROGRAM), "/QV"}, row_shows(0, "Mod Vers 6.1"),
                         row_shows(22, "Enter Deceased's Name:"), "r<Backspace>do<Enter>",
                         shows("Find a Case"), row_shows(8, "│DOE, JANE"), "<Enter>"),
              0);
    const std::vector<std::string> lines = exported_lines("forms\\received.qv");
    ASSERT_EQ(lines.size(), 1 + EXPORT_VALUE_LINES);
    EXPECT_EQ(lines[1], "JANE DOE");
    EXPECT_EQ(lines[8], "Funeral Director");
    EXPECT_EQ(lines[10], "Ship In");
    // The program gets the option alone, without its own path; the newline comes from echo.
    EXPECT_EQ(office.read("forms\\options"), "/QV\n");
    EXPECT_THAT(office.records.all<status_record>(), ElementsAre(::testing::_));

    // The recall takes the case that this workstation found last.
    office.remove("forms\\received.qv");
    EXPECT_EQ(run_export({std::string(FORMS_PROGRAM), "/QV"}, "<F10>"), 0);
    EXPECT_EQ(exported_lines("forms\\received.qv")[1], "JANE DOE");
}

TEST_F(case_export_test, a_file_that_cannot_be_written_starts_nothing) {
    // Writing a file below this name makes qvformex.qv a directory, so the export can't be created
    // under it.
    office.write("forms\\qvformex.qv\\in the way", "");
    EXPECT_EQ(run_export({std::string(FORMS_PROGRAM), "/QV"}, "ROE<Enter><Enter>",
                         shows("Can't create 'qvformex' - "), " "),
              1);
    EXPECT_FALSE(office.files().exists("forms\\received.qv"));
}

TEST_F(case_export_test, a_path_without_a_directory_writes_nothing) {
    // The directory part is empty, hence nothing between "to" and the colon. Code 3 is path not
    // found, and the program still ends with 0.
    EXPECT_EQ(run_export({"FORMEX.EXE", "/QV"}, "ROE<Enter><Enter>",
                         shows("Error changing directories to : code 3"), " "),
              0);
    EXPECT_FALSE(office.files().exists("qvformex.qv"));
}

TEST_F(case_export_test, the_program_ends_with_1_when_it_cannot_go_on) {
    EXPECT_EQ(
        run_export({std::string(FORMS_PROGRAM)},
                   shows("Invalid command line arguments...Need FORMEX path & /QV option."), " "),
        1);
    // F3 at the name prompt leaves without a case, which also counts as 1.
    EXPECT_EQ(run_export({std::string(FORMS_PROGRAM), "/QV"}, "<F3>"), 1);
    office.remove("forms\\formex.exe");
    // Here the export is already written when the start fails with code 2, file not found. The
    // exit code is 0 and the file stays.
    EXPECT_EQ(run_export({std::string(FORMS_PROGRAM), "/QV"}, "DOE<Enter><Enter>",
                         shows("Error executing FORMEX.EXE - 2"), " "),
              0);
    EXPECT_EQ(exported_lines()[1], "JANE DOE");
}

TEST(forms_path, splits_at_the_last_separator) {
    // clang-format off
    const std::array<std::string_view, 3> paths[] = {
        {"C:\\QV\\FORMS\\FORMEX.EXE", "C:\\QV\\FORMS", "FORMEX.EXE"},
        {"C:\\FORMEX.EXE",            "C:",            "FORMEX.EXE"},
        {"D:/forms/ALongFormsName.exe", "D:/forms",    "ALongFormsNa"},
        {"FORMEX.EXE",                "",              "FORMEX.EXE"},
    };
    // clang-format on
    for (const auto& [path, directory, name] : paths) {
        // Both kinds of slash separate, and the separator itself is dropped, so a file in the root
        // gives "C:". The name is cut to 12 characters, the length of an 8.3 name.
        const forms_program split = split_forms_path(path);
        EXPECT_EQ(split.directory, directory);
        EXPECT_EQ(split.file_name, name);
    }
}

}  // namespace
}  // namespace qv::exporter
