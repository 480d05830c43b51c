// The case program in a real terminal, at two workstations of one office.
#include <gmock/gmock.h>

#include <csignal>

#include "support/test_office.h"
#include "support/tmux_session.h"

namespace qv::testing {
namespace {

// Each key waits for text of the screen that should receive it, so a slow redraw cannot send keys
// to the wrong page.
TEST(case_program, a_case_typed_on_five_pages_is_saved_found_and_changed) {
    const test_office office;
    tmux_session user(office, "QVUSER=0 QVNAMES 1");
    user.sees("Add/Change a record - pg 1").sees("Esc:Help F1:Save");
    user.types("26-001<Enter><Enter>DOE, JANE<Enter><Down*16>122626<Enter>");
    user.types("<PgDn>").sees("Add/Change a record - pg 2").types("Grace Chapel<Enter>");
    // Only the code is typed; the program supplies the price. With no merchandise entered, the
    // total two pages on must be the same 2195.00.
    user.types("<PgDn>").sees("[ Service Costs ]").types("4010<Enter>").sees("2195.00");
    user.types("<PgDn>").sees("[ Merchandise ]").types("<PgDn>").sees("TOTAL").sees("2195.00");
    user.types("<PgDn>").sees("Add/Change a record - pg 5").types("<Ins>");
    user.sees("Insert a Survivor Record").types("DOE, JOHN<F1>").sees("DOE, JOHN");
    user.types("<F1>").sees("Save this arrangement? (Y/N)").types("y");
    user.sees("Check SURVIVORS").types("n").sees("LAST, FIRST (deceased)");

    user.types("<F2>").sees("F(ind), D(elete)").types("f").types("DOE<Enter>");
    user.sees("Find a Case by Name").types("<Enter>").sees("26-001").sees("DOE, JANE");
    user.types("<PgDn>").sees("Grace Chapel").types("<Up><Home>St. Mark's<Enter><F1>");
    user.sees("LAST, FIRST (deceased)");
    // The save went back to an empty first page, so finding the case again reads what was stored,
    // not what was left on the screen. The walk to page 5 then shows that changing page 2 kept the
    // total and the survivor.
    user.types("<F2>f").types("DOE<Enter>").types("<Enter>").sees("DOE, JANE");
    user.types("<PgDn>")
        .sees("St. Mark's")
        .types("<PgDn><PgDn><PgDn>")
        .sees("TOTAL")
        .types("<PgDn>")
        .sees("DOE, JOHN");
    user.types("<F3>").sees("[exit 0]");
}

TEST(case_program, a_case_held_at_one_workstation_is_refused_at_another_until_it_is_let_go) {
    const test_office office;
    // The case is filed directly, so the first workstation holds it only by having found it.
    office.add_case("DOE, JANE", "26-001");
    tmux_session first(office, "QVUSER=0 QVNAMES 1");
    first.sees("pg 1").types("<F2>f").types("DOE<Enter>").types("<Enter>").sees("DOE, JANE");
    tmux_session second(office, "QVUSER=1 QVNAMES 1");
    second.sees("pg 1").types("<F2>f").types("DOE<Enter>").types("<Enter>");
    second.sees("being viewed by another work-");
    // SIGKILL leaves the program no chance to let the case go itself; the hold has to end with its
    // process.
    first.signal("QVNAMES", SIGKILL);
    // Waiting for the exit keeps the second workstation from asking while the first still runs. No
    // code is matched, since a killed program does not exit with 0.
    first.sees("[exit");
    second.types(" ").sees("F(ind), D(elete)").types("f").types("DOE<Enter>").types("<Enter>");
    second.no_longer_sees("being viewed");
    second.sees("26-001").types("<F3>").sees("[exit 0]");
}

}  // namespace
}  // namespace qv::testing
