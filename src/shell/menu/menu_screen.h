// What the main menu and the option menus share: the frame, the lettered cells and the key wait.
#pragma once

#include <string>
#include <vector>

#include "shell/menu/menu_grid.h"
#include "shell/menu/menu_shell.h"

namespace qv::shell {

// Thrown by a menu that has waited the workstation's idle minutes for a key.
struct idle_time_out {};

class menu_screen {
public:
    menu_screen(menu_shell& shell, const menu_grid& grid)
        : shell_(shell), ui_(shell.ui), grid_(grid) {}

    // Clears the screen first.
    void draw_header(std::string_view title, std::string_view key_line);
    void draw_key_line(std::string_view key_line);
    // One label for each cell.
    void draw_cells(const std::vector<std::string_view>& labels);

    int highlighted() const { return highlighted_; }
    void highlight(int cell);

    // Waits for a key that the menu itself has to act on: the arrows and F10 are served here. A
    // cell that is chosen becomes the highlighted one and is drawn as chosen; the key is then
    // Enter.
    key_code menu_get_key();

    // The tone for a key or a choice that the menu does not take.
    void refuse() { ui_.tone(300); }

private:
    void draw_menu_cell(int cell, winlib::colour index);
    key_code wait_with_clock();
    void show_clock(const platform::local_time& now);

    menu_shell& shell_;
    winlib::desktop& ui_;
    menu_grid grid_;
    int highlighted_ = 0;
};

}  // namespace qv::shell
