/*
 * Takes one backup set from the first question to the exit in a terminal session, waiting for each
 * screen before the next key, then looks for the copied data on disk.
 */
#include <gmock/gmock.h>

#include "support/test_office.h"
#include "support/tmux_session.h"

namespace qv::testing {
namespace {

namespace fs = std::filesystem;

TEST(backup_in_a_real_terminal, a_set_runs_through_backup_and_the_list_comes_back) {
    const test_office office;
    tmux_session user(office, "QVBACKER");
    user.sees("Continue with QVBACKER? (Y/N): Y").types("y").sees("Backup Selection List");
    user.types("<Enter>").sees("Backup \"QUARROW\" (DATA & PROGRAMS) to the A: drive in 1 sets.");
    user.types("x").sees("SET: 1  DISK: nnn").sees("Strike any key when drive A: is ready...");
    user.types("x").sees("files copied to A:\\BACKUP-").sees("Set 1 is finished");
    user.types("x").sees("Backup Selection List").types("<F3>").sees("[exit 0]");
    // Only the start of the folder's name, BACKUP-, is known, so the first entry is taken; the
    // assertion keeps an empty drive folder from being dereferenced.
    const fs::directory_iterator folders(office.path() / "a");
    ASSERT_NE(folders, fs::directory_iterator());
    EXPECT_TRUE(fs::exists(folders->path() / "c" / "qv" / "qv1"));
}

}  // namespace
}  // namespace qv::testing
