/*
 * Checks a DOS view of drives, paths and errors laid over a temporary directory on the host. DOS
 * paths are resolved against a current directory for each drive, starting at C:\QV, and land in c
 * or d below the home. Paths that begin with a forward slash are host paths instead. The tests
 * write through the home and look through the file system, or the reverse, so both must agree on
 * where a name leads.
 */
#include <gmock/gmock.h>

#include "platform/base/code_page.h"
#include "platform/files/file_system.h"
#include "support/temporary_home.h"

namespace qv::platform {
namespace {

class files_test : public ::testing::Test {
protected:
    testing::temporary_home home;
    // Built from home, so it must stay declared after it.
    file_system files{home.path()};
};

TEST_F(files_test, paths_lead_into_the_home_and_never_out_of_their_drive) {
    // An existing host name is found whatever its case, so MIXED leads to d/Mixed; a name that
    // does not exist yet is made lower case, as New is.
    std::filesystem::create_directories(home.path() / "d/Mixed");
    const struct {
        std::string_view path, below_home;
    } cases[] = {
        {"INFO.000", "c/qv/info.000"},   {"\\QV\\QV1", "c/qv/qv1"},
        {"c:/Qv/./a/../B", "c/qv/b"},    {"C:QV1", "c/qv/qv1"},
        {"D:MIXED\\New", "d/Mixed/new"}, {"..\\..\\..\\etc", "c/etc"},
        {"Peña"_cp, "c/qv/peña"},
    };
    for (const auto& [path, below_home] : cases) {
        EXPECT_EQ(files.host_path(path), home.path() / below_home) << path;
    }
    // A host path keeps its case, and only its backslashes are turned.
    EXPECT_EQ(files.host_path("/no/Such\\File"), "/no/Such/File");
}

TEST_F(files_test, each_drive_keeps_its_current_directory_and_a_scope_puts_them_back) {
    home.write("D:\\books\\ledger", "");
    {
        // The inner block ends this object's life before the checks below, which need the
        // directories put back.
        const saved_directory saved(files);
        ASSERT_EQ(files.change_directory("d:\\books"), DOS_OK);
        EXPECT_EQ(files.current_directory(), "D:\\BOOKS");
        EXPECT_EQ(files.full_path("C:qv1"), "C:\\QV\\QV1");
        EXPECT_TRUE(files.exists("LEDGER"));

        ASSERT_EQ(files.change_directory("/usr/bin"), DOS_OK);
        EXPECT_EQ(files.full_path("Env"), "/usr/bin/Env");
        // A host directory does not change the current drive: a path from the root still means D.
        EXPECT_EQ(files.full_path("\\books"), "D:\\BOOKS");
    }
    EXPECT_EQ(files.current_directory(), "C:\\QV");
    EXPECT_EQ(files.drives(), "CD");
}

TEST_F(files_test, failures_come_as_dos_error_numbers) {
    home.write("short", "abc");
    std::array<std::byte, 4> four{};
    EXPECT_EQ(files.open("none", file_mode::read).error(), DOS_FILE_NOT_FOUND);
    // The missing directory is what fails here; create would have made a missing file.
    EXPECT_EQ(files.open("no\\where", file_mode::create).error(), DOS_PATH_NOT_FOUND);
    EXPECT_EQ(files.open("SHORT", file_mode::create_new).error(), DOS_FILE_EXISTS);
    // Four bytes are asked of a file of three, so a short read counts as an error.
    EXPECT_EQ(files.open("short", file_mode::read)->read_at(0, four), DOS_END_OF_FILE);
    // On Linux, /dev/full opens normally and fails each write for lack of space.
    EXPECT_EQ(files.open("/dev/full", file_mode::append)->write("x"), DOS_DISK_FULL);
    EXPECT_EQ(files.read_file("\\QV").error(), DOS_ACCESS_DENIED);
    EXPECT_EQ(files.change_drive('Q'), DOS_INVALID_DRIVE);
    EXPECT_EQ(files.change_directory("short"), DOS_PATH_NOT_FOUND);
}

TEST_F(files_test, a_replaced_file_is_private_and_leaves_no_draft_behind) {
    home.write("MASTER", "old");
    ASSERT_EQ(files.replace_file("Master", "new"), DOS_OK);
    EXPECT_EQ(home.read("master"), "new");
    // A draft left beside the file would make this two.
    EXPECT_EQ(files.list(".")->size(), 1U);
    using std::filesystem::perms;
    EXPECT_EQ(status(files.host_path("master")).permissions() & perms::others_all, perms::none);
}

}  // namespace
}  // namespace qv::platform
