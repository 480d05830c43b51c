#include <gmock/gmock.h>

#include "support/tmux_session.h"

namespace qv::testing {
namespace {

// The line on row 23 of the screen, where both programs explain the field in hand.
std::string help_line(const tmux_session& user) {
    std::string screen = user.screen();
    std::size_t start = 0;
    for (int row = 0; row < 22; ++row) {
        start = screen.find('\n', start) + 1;
    }
    return screen.substr(start, screen.find('\n', start) - start);
}

// Moves down the page until the field that the help line names.
void go_to_field(tmux_session& user, std::string_view help) {
    for (int moves = 0; moves < 60 && help_line(user).find(help) == std::string::npos; ++moves) {
        const std::string before = help_line(user);
        user.types("<Down>").waits_until("the next field",
                                         [&] { return help_line(user) != before; });
    }
    user.sees(help);
}

TEST(casket, a_casket_reserved_for_a_case_follows_it_and_comes_back_when_it_is_deleted) {
    const temporary_home home;
    tmux_session user(home, "quarrow NOANIM");
    for (int group = 0; group < 6; ++group) {
        user.sees("Press 'Y' to create files or 'N' to quit: Y").types("y");
    }
    user.sees("Select an Option").types("I").sees(" Main Menu ").types("1").sees(" Categories ");
    user.types("<Ins>").sees(" Category Entry ").types("C1<Enter><Enter>4710<Enter>");
    user.sees("Style:").types("OAK CASKET<Enter><Enter><Enter>1500<Enter>3000<Enter>");
    user.sees("Markup      100%").types("<F1>").sees("OAK CASKET").types("<Enter>");
    user.sees(" Serialized Stock ").types("<Ins>").sees(" Stock Entry ").types("OAK-1<F1>");
    user.sees("OAK-1").types("<F3>").no_longer_sees(" Serialized Stock ").types("<F3>");
    user.sees(" Main Menu ").types("<F3>").sees("Select an Option");

    user.types("A")
        .sees("Add/Change a record - pg 1")
        .types("26-001<Enter><Enter>DOE, JANE<Enter>");
    go_to_field(user, "Date of death");
    user.types("122826<Enter><F7>").sees("Select an entry screen").types("4");
    user.sees("Add/Change a record - pg 4");
    go_to_field(user, "Code of the merchandise");
    user.types("4710<Enter><F2>").sees(" Merchandise 4710 ").sees("OAK CASKET").types("<Enter>");
    user.sees(" In Stock ").sees("OAK-1").types("<Enter>").sees("OAK CASKET              ");
    user.sees("3000.00").types("<F1>").sees("Save this arrangement? (Y/N)").types("Y");
    user.sees("Check SURVIVORS").types("N").sees("Status A");

    user.types("<F2>").sees("Enter F(ind)").types("F").sees("Enter Deceased's Name:");
    user.types("DOE<Enter>").sees("Find a Case by Name").types("<Enter>").sees("DOE, JANE");
    user.types("<Up>").sees("Name of the deceased").types("<Home>SMITH, JANE<Enter>");
    user.sees("Deceased Name Changed").types("C").no_longer_sees("Deceased Name Changed");
    user.types("<F1>").sees("LAST, FIRST (deceased)");

    user.types("<F2>").sees("Enter F(ind)").types("D").sees("Enter Deceased's Name:");
    user.types("SMITH<Enter>").sees("SMITH, JANE").types("<Enter>");
    user.sees("Are you sure you want to delete this case? (Y/N)").types("Y");
    user.sees("The funeral number of this case").types("<F3>").sees("Select an Option");

    user.types("I").sees(" Main Menu ").types("1").sees(" Categories ");
    user.sees("OAK CASKET                 │ S │       1");
    user.types("<Enter>").sees("OAK-1").types("<F3><F3>").sees(" Main Menu ").types("<F3>");
    user.sees("Select an Option");
}

}  // namespace
}  // namespace qv::testing
