// The menus of the inventory and the road from the command line to them and back.
#pragma once

#include <span>
#include <string_view>

#include "inventory/inventory.h"

namespace qv::inventory {

struct popup_menu {
    std::span<const std::string_view> items;
    std::span<const std::string_view> help_lines;
    std::string_view title;
};

// The chosen item, counted from 1, or 0 for F3. `current` counts from 0.
int run_popup_menu(inventory& program, int left, int top, const popup_menu& menu, int current);

}  // namespace qv::inventory
