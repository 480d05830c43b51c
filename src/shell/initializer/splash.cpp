#include "shell/initializer/splash.h"

#include "winlib/big_font.h"

namespace qv::shell {
namespace {

using namespace winlib;

constexpr box WINDOW = {9, 5, 70, 16};
constexpr platform::attribute BRIGHT = 0x0F;
constexpr std::string_view BYLINE = "Quarrow Project";
constexpr int BYLINE_COLUMN = 55;
constexpr int STAY_MS = 2000;

// Draws frames 0 to count - 1 with a pause after each; false when a key stops it.
template <class Draw>
bool animate(desktop& ui, int count, int pause_ms, Draw draw_frame) {
    for (int frame = 0; frame < count; ++frame) {
        if (ui.key_pending()) {
            return false;
        }
        draw_frame(frame);
        ui.pc.pause(milliseconds(pause_ms));
    }
    return true;
}

void draw_banner(desktop& ui, const big_font& font) {
    ui.fill_area(WINDOW, BLUE);
    font.draw_big_text(ui.pc.screen, {7, 10}, BANNER_TEXTS[0], BRIGHT);
    font.draw_big_text(ui.pc.screen, {10, 10}, BANNER_TEXTS[1], BRIGHT);
}

// The upper text comes in from the left and the lower from the right. Each stops
// one character short, at a blank.
bool slide_in_banner(desktop& ui, const big_font& font) {
    const std::string_view upper = BANNER_TEXTS[0];
    const std::string_view lower = BANNER_TEXTS[1];
    const int length = static_cast<int>(lower.size());
    return animate(ui, length, 50, [&](int shown) {
        font.draw_big_text(ui.pc.screen, {8, 11}, upper.substr(length - shown), BRIGHT);
        font.draw_big_text(ui.pc.screen, {11, 61 - 10 * shown}, lower.substr(0, shown), BRIGHT);
    });
}

bool slide_in_byline(desktop& ui) {
    constexpr int FIRST_COLUMN = 10;
    return animate(ui, BYLINE_COLUMN - FIRST_COLUMN, 10, [&](int step) {
        ui.put_text(WINDOW.bottom, FIRST_COLUMN + step, ' ' + std::string(BYLINE), WHITE);
    });
}

void wipe(desktop& ui) {
    constexpr int HALF = WINDOW.height() / 2;
    animate(ui, HALF, 70, [&](int) {
        ui.scroll_area(scroll_direction::up,
                       {WINDOW.left, WINDOW.top, WINDOW.right, WINDOW.top + HALF - 1}, WHITE);
        ui.scroll_area(scroll_direction::down,
                       {WINDOW.left, WINDOW.top + HALF, WINDOW.right, WINDOW.bottom}, WHITE);
    });
}

}  // namespace

void show_splash(desktop& ui, bool animated) {
    const platform::saved_screen behind = ui.save_screen();
    ui.draw_border(WINDOW, frame_style::double_sides, BLUE);
    ui.fill_area(WINDOW, BLUE);
    const std::optional<big_font> font = big_font::load(ui.pc.files, font_size::large);
    if (!font) {
        ui.pc.refresh();
    } else if (animated && slide_in_banner(ui, *font) && slide_in_byline(ui)) {
        ui.wait_key_ms(STAY_MS);
        wipe(ui);
    } else {
        draw_banner(ui, *font);
        ui.put_text(WINDOW.bottom, BYLINE_COLUMN, BYLINE, WHITE);
        ui.wait_key_ms(STAY_MS);
    }
    ui.flush_keys();
}

}  // namespace qv::shell
