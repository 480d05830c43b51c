/*
 * Drives a report from the main menu to the viewer and back, over a single case put straight into
 * the record files. A first session creates the office and has to end before the case is inserted
 * and a second session opens the report.
 */
#include <gmock/gmock.h>

#include "office/records/case_record.h"
#include "support/record_files.h"
#include "support/terminal_steps.h"

namespace qv::testing {
namespace {

TEST(reports_in_a_real_terminal, the_case_register_goes_from_the_menu_to_the_viewer_and_back) {
    const temporary_home home;
    {
        tmux_session user(home, "quarrow NOANIM");
        create_the_office(user);
        user.types("<F3>").sees("[exit 0]");
    }
    office::case_record jane{};
    jane.status = office::STATUS_AT_NEED;
    jane.key = {text<30>::padded("DOE, JANE"), text<9>::padded("26-001")};
    jane.death_date = {20, 12, 2026};
    const record_station records(home);
    records.insert(jane);

    tmux_session user(home, "quarrow");
    user.sees("Select an Option").types("C").sees("Select a Report").sees("Case Register");
    user.types("<Enter>").sees("Your current printer is:").sees("Send output to (S)creen");
    user.types("S").sees("CASE REGISTER").sees("26-001     DOE, JANE").sees("Lines 1-5 of 5");
    // Three steps to the right hide three columns, so "26-001" shows as "-001".
    user.types("<Right*3>").sees("-001     DOE, JANE").types("<F3>");
    user.sees("Would you like to re-run report? (Y/N):").types("N").sees("Select a Report");
    user.types("<F3>").sees("Select an Option").types("<F3>").sees("[exit 0]");
    // The run file must be gone once the program has ended.
    EXPECT_FALSE(home.files().exists("C:\\QV\\QVR1.RUN"));
}

}  // namespace
}  // namespace qv::testing
