// What the tests in a real terminal do alike: the first start of an office, and moving through
// an entry screen by the help line that each of its fields shows.
#pragma once

#include <string>
#include <string_view>

#include "support/tmux_session.h"

namespace qv::testing {

// Answers the first start's questions, which create the record files, up to the menu.
void create_the_office(tmux_session& user);

// From the menu, through the inventory and back: category C1, code 4710, "OAK CASKET" at a cost
// of 1500.00 and a price of 3000.00, with one serialized item, OAK-1, in stock.
void stock_the_oak_casket(tmux_session& user);

// On the merchandise code field of a case's page 4: the oak casket, reserved for the case.
void reserve_the_oak_casket(tmux_session& user);

// The line on row 23 of the screen, where the programs explain the field in hand.
std::string help_line(const tmux_session& user);

// Moves through the screen with `key` until the field whose help line holds `help`.
void go_to_field(tmux_session& user, std::string_view help, std::string_view key = "<Down>");

}  // namespace qv::testing
