/*
 * Follows one casket through the programs from a single terminal session: it is reserved on a
 * case, the case is renamed and then deleted, and the inventory is read at the end. The steps
 * build on each other, since each finds the case or the stock as the one before left it.
 */
#include <gmock/gmock.h>

#include "support/terminal_steps.h"

namespace qv::testing {
namespace {

TEST(casket, a_casket_reserved_for_a_case_follows_it_and_comes_back_when_it_is_deleted) {
    const temporary_home home;
    tmux_session user(home, "quarrow NOANIM");
    create_the_office(user);
    stock_the_oak_casket(user);

    user.types("A")
        .sees("Add/Change a record - pg 1")
        .types("26-001<Enter><Enter>DOE, JANE<Enter>");
    go_to_field(user, "Date of death");
    user.types("122826<Enter><F7>").sees("Select an entry screen").types("4");
    user.sees("Add/Change a record - pg 4");
    go_to_field(user, "Code of the merchandise");
    reserve_the_oak_casket(user);
    user.types("<F1>").sees("Save this arrangement? (Y/N)").types("Y");
    user.sees("Check SURVIVORS").types("N").sees("Status A");

    user.types("<F2>").sees("Enter F(ind)").types("F").sees("Enter Deceased's Name:");
    user.types("DOE<Enter>").sees("Find a Case by Name").types("<Enter>").sees("DOE, JANE");
    // The rename comes between reserving and deleting, so the deletion has to find the casket
    // under the new name.
    user.types("<Up>").sees("Name of the deceased").types("<Home>SMITH, JANE<Enter>");
    // The notice must be gone before F1 is typed, or the key could reach the notice and not the
    // page.
    user.sees("Deceased Name Changed").types("C").no_longer_sees("Deceased Name Changed");
    user.types("<F1>").sees("LAST, FIRST (deceased)");

    user.types("<F2>").sees("Enter F(ind)").types("D").sees("Enter Deceased's Name:");
    user.types("SMITH<Enter>").sees("SMITH, JANE").types("<Enter>");
    user.sees("Are you sure you want to delete this case? (Y/N)").types("Y");
    user.sees("The funeral number of this case").types("<F3>").sees("Select an Option");

    user.types("I").sees(" Main Menu ").types("1").sees(" Categories ");
    // The count at the end of the row must be 1 after the deletion, and the serial number below
    // shows that it is the same casket.
    user.sees("OAK CASKET                 │ S │       1");
    user.types("<Enter>").sees("OAK-1").types("<F3><F3>").sees(" Main Menu ").types("<F3>");
    user.sees("Select an Option");
}

}  // namespace
}  // namespace qv::testing
