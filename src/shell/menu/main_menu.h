// The main menu of twelve cells, A to L.
#pragma once

#include "shell/menu/menu_screen.h"

namespace qv::shell {

class main_menu {
public:
    enum class outcome { carry_on, sign_off, leave };

    explicit main_menu(menu_shell& shell) : shell_(shell), screen_(shell, MAIN_GRID) {}

    // Until a program has run, the colours have changed or the user is done. The highlight stays
    // where it is for the next call.
    outcome run();

private:
    void draw();
    bool run_chosen_entry();
    void choose_colour_set();
    outcome exit_to_dos();

    menu_shell& shell_;
    menu_screen screen_;
};

}  // namespace qv::shell
