/*
 * Sorts the command's words between two child programs, prepares the office's home and runs the
 * children one after the other. start_main refuses a wrong word first and a wrong workstation
 * number next, so furnish_home is reached only when both are right. QVINITIALIZER needs the
 * furnished home, and QV runs only when QVINITIALIZER returned 0. The children share this console,
 * and the last one to run gives the command its exit code.
 */
#include "shell/start/start.h"

#include "office/files/data_directories.h"
#include "shell/initializer/run_settings.h"
#include "shell/menu/launcher.h"
#include "shell/start/furnish.h"

namespace qv::shell {
namespace {

// Differs from the 1 of the other failures found here, though a child's own exit code may be 2 as
// well.
constexpr int EXIT_USAGE = 2;

// A raw string, so the backslash of \QV stands for itself and the lines print as they are laid
// out. Nothing ties this list to the words that start_main accepts, so a new word must be added
// here by hand.
constexpr std::string_view HELP = R"(usage: quarrow [WORD...]

Checks the office's files, creates those that are missing and opens the menu.
It needs a terminal of at least 80 columns and 25 rows.

Words for the start-up checks, in any case:
  NOANIM        show the banner without its animation
  NOMEMY        skip the memory check
  NODISK        skip the disk space check
  NOCFIG        skip the CONFIG.SYS check
  NOIVTY        neither check nor create the inventory files
  DBLEVEL=1     only see that the record files exist (2, the default, opens them)
Words for the menu:
  NOSWAP        run the menu's commands through sh
  NOEMS         start them directly, which is the default

Environment:
  QUARROW_HOME  the office's folder (default ~/.local/share/quarrow, or below
                XDG_DATA_HOME); its c/ is drive C:
  QVUSER        this workstation's number, 0 to 99 (default 0)
  QVSAFE        when set, only level 1 may leave the menu
  QVTERM        1 for a monochrome screen, 0 for colour
  QVREST        the directory of the record files (default \QV), unless moved by:
    QVDATA      cases, folders and QVCFG
    QVSURV      survivors
    QVARPT      accounts receivable and preneed
    QVXTRA      notecards and to-do lists
    QVINFO      locations and workstations' settings
    QVIVTY      inventory
                A directory without a drive is on C:. One that begins with / is a
                path of this computer, such as a share's /srv/office/qv, and the
                files go exactly there.
  VESKALD       when set, statement reminders go by the days since the last payment
  QVTEST        when set, posting to the bookkeeping files is logged in DEBUG.QVT
)";

// The exit code that the start command passes on.
int run_stage(platform::machine& pc, const char* name, const platform::arguments& words) {
    const platform::child_result result = pc.children.run_on_console(name, words);
    if (!result.started()) {
        pc.screen.print(format("quarrow: cannot start %s (error %d).\n", name, result.error));
        return 1;
    }
    // Tested before exit_code is used: a child ended by a signal counts as a failure with code 1,
    // which keeps start_main from going on to the menu.
    if (result.signal != 0) {
        pc.screen.print(format("quarrow: %s was ended by signal %d.\n", name, result.signal));
        return 1;
    }
    return result.exit_code;
}

}  // namespace

std::string_view start_help() {
    return HELP;
}

int start_main(platform::machine& pc, const platform::arguments& words) {
    platform::arguments for_initializer;
    platform::arguments for_menu;
    for (const std::string& word : words) {
        // The temporary run_settings only tells whether the word is known; what it took is
        // dropped, and the child gets the word itself. A word that both sides knew would go to the
        // initializer alone.
        if (run_settings().take(word)) {
            for_initializer.push_back(word);
        } else if (launch_mode_for(word)) {
            for_menu.push_back(word);
        } else {
            pc.screen.print(
                format("quarrow: unknown word %s. Try quarrow --help.\n", word.c_str()));
            return EXIT_USAGE;
        }
    }
    const int workstation = office::data_directories(pc.variables).workstation();
    if (workstation < 0 || workstation > office::LAST_WORKSTATION) {
        pc.screen.print(format("quarrow: QVUSER is %d; a workstation's number is 0 to %d.\n",
                               workstation, office::LAST_WORKSTATION));
        return 1;
    }
    if (const std::optional<furnish_failure> failure =
            furnish_home(pc.files, pc.installation.data_directory())) {
        // The step completes the sentence, as in "cannot write /home/... (error 5)".
        pc.screen.print(
            format("quarrow: cannot %s (error %d).\n", failure->step.c_str(), failure->error));
        return 1;
    }
    const int exit_code = run_stage(pc, "QVINITIALIZER", for_initializer);
    return exit_code != 0 ? exit_code : run_stage(pc, "QV", for_menu);
}

}  // namespace qv::shell
