// The lettered cells of a menu: where each lies and how keys lead from one to another. The
// letters run down the columns, and a cell's number is its letter's distance from A.
#pragma once

#include <optional>

#include "platform/base/keys.h"
#include "platform/screen/screen.h"

namespace qv::shell {

struct menu_grid {
    int columns;
    int rows;
    platform::position first_cell;

    constexpr int size() const { return columns * rows; }
    platform::box interior(int cell) const;

    // The cell that Enter or a letter chooses.
    std::optional<int> chosen_by(key_code key, int highlighted) const;
    // The cell that an arrow leads to. Every arrow passes through all cells and wraps around.
    std::optional<int> reached_by(key_code key, int highlighted) const;
};

inline constexpr menu_grid MAIN_GRID = {.columns = 3, .rows = 4, .first_cell = {6, 11}};
inline constexpr menu_grid OPTION_GRID = {.columns = 4, .rows = 5, .first_cell = {2, 1}};

}  // namespace qv::shell
