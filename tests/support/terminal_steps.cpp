/*
 * Drives the programs by typing keys and waiting for the text that shows that a step has taken
 * effect. Keys sent before their screen is up could land in the wrong place, so the sees() calls
 * between them must stay.
 */
#include "support/terminal_steps.h"

namespace qv::testing {

void create_the_office(tmux_session& user) {
    constexpr int FILE_GROUPS = 6;
    for (int group = 0; group < FILE_GROUPS; ++group) {
        user.sees("Press 'Y' to create files or 'N' to quit: Y").types("y");
    }
    user.sees("Database files created successfully.").sees("Select an Option");
}

void stock_the_oak_casket(tmux_session& user) {
    user.types("I").sees(" Main Menu ").types("1").sees(" Categories ");
    user.types("<Ins>").sees(" Category Entry ").types("C1<Enter><Enter>4710<Enter>");
    user.sees("Style:").types("OAK CASKET<Enter><Enter><Enter>1500<Enter>3000<Enter>");
    // A price of 3000 on a cost of 1500 is a markup of 100%, which shows that both amounts were
    // taken.
    user.sees("Markup      100%").types("<F1>").sees("OAK CASKET").types("<Enter>");
    user.sees(" Serialized Stock ").types("<Ins>").sees(" Stock Entry ").types("OAK-1<F1>");
    user.sees("OAK-1").types("<F3>").no_longer_sees(" Serialized Stock ").types("<F3>");
    user.sees(" Main Menu ").types("<F3>").sees("Select an Option");
}

void reserve_the_oak_casket(tmux_session& user) {
    user.types("4710<Enter><F2>").sees(" Merchandise 4710 ").sees("OAK CASKET").types("<Enter>");
    user.sees(" In Stock ").sees("OAK-1").types("<Enter>").sees("OAK CASKET              ");
    user.sees("3000.00");
}

std::string help_line(const tmux_session& user) {
    constexpr int HELP_ROW = 22;
    std::string screen = user.screen();
    std::size_t start = 0;
    // Skips 22 line ends, which puts `start` at the beginning of the 23rd row.
    for (int row = 0; row < HELP_ROW; ++row) {
        start = screen.find('\n', start) + 1;
    }
    return screen.substr(start, screen.find('\n', start) - start);
}

void go_to_field(tmux_session& user, std::string_view help, std::string_view key) {
    constexpr int MOST_FIELDS = 60;
    // The limit ends the search when no field matches; sees() below then waits in vain and throws
    // with the screen.
    for (int moves = 0; moves < MOST_FIELDS && help_line(user).find(help) == std::string::npos;
         ++moves) {
        // Waiting for a change keeps the next comparison from reading the old field's line.
        // Neighbouring fields need different help lines, or the wait runs out.
        const std::string before = help_line(user);
        user.types(key).waits_until("the next field", [&] { return help_line(user) != before; });
    }
    user.sees(help);
}

}  // namespace qv::testing
