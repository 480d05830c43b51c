#include "shell/menu/menu_grid.h"

#include "platform/base/strings.h"

namespace qv::shell {

platform::box menu_grid::interior(int cell) const {
    constexpr int WIDTH = 18;
    constexpr int HEIGHT = 2;
    constexpr int FRAME = 2;
    const int left = first_cell.column + cell / rows * (WIDTH + FRAME);
    const int top = first_cell.row + cell % rows * (HEIGHT + FRAME);
    return {left, top, left + WIDTH - 1, top + HEIGHT - 1};
}

std::optional<int> menu_grid::chosen_by(key_code key, int highlighted) const {
    if (key == KEY_ENTER) {
        return highlighted;
    }
    const int cell = to_upper(key) - 'A';
    return cell >= 0 && cell < size() ? std::optional(cell) : std::nullopt;
}

std::optional<int> menu_grid::reached_by(key_code key, int highlighted) const {
    const auto wrapped = [&](int count) { return (count + size()) % size(); };
    const auto across = [&](int step) {
        const int in_reading_order =
            wrapped(highlighted % rows * columns + highlighted / rows + step);
        return in_reading_order % columns * rows + in_reading_order / columns;
    };
    switch (key) {
        case KEY_DOWN: return wrapped(highlighted + 1);
        case KEY_UP: return wrapped(highlighted - 1);
        case KEY_RIGHT: return across(1);
        case KEY_LEFT: return across(-1);
        default: return std::nullopt;
    }
}

}  // namespace qv::shell
