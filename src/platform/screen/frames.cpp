/*
 * Draws a window's border one cell outside its interior and its shadow one cell beyond that,
 * overwriting what was there. Both go through screen::fill, which drops cells off the screen, so a
 * window may lie at an edge.
 */
#include "platform/screen/frames.h"

#include "platform/base/code_page.h"

namespace qv::platform {
namespace {

// The corners in reading order, then the horizontal and the vertical line.
std::string_view pieces_of(frame_style style) {
    switch (style) {
        case frame_style::double_sides: return "╓╖╙╜─║"_cp;
        case frame_style::double_top_and_bottom: return "╒╕╘╛═│"_cp;
        case frame_style::double_all: break;
    }
    return "╔╗╚╝═║"_cp;
}

}  // namespace

void draw_border(screen& display, const box& interior, frame_style style, attribute colour) {
    enum piece { TOP_LEFT, TOP_RIGHT, BOTTOM_LEFT, BOTTOM_RIGHT, HORIZONTAL, VERTICAL };
    // The enum's values index the characters of pieces_of, one byte each, so the two orders must
    // change together.
    const auto draw = [&](const box& area, piece which) {
        display.fill(area, {pieces_of(style)[which], colour});
    };
    const int left = interior.left - 1;
    const int top = interior.top - 1;
    const int right = interior.right + 1;
    const int bottom = interior.bottom + 1;
    draw({left, top, right, top}, HORIZONTAL);
    draw({left, bottom, right, bottom}, HORIZONTAL);
    draw({left, top, left, bottom}, VERTICAL);
    draw({right, top, right, bottom}, VERTICAL);
    // The lines run through the corner cells, so the corners come last.
    draw({left, top, left, top}, TOP_LEFT);
    draw({right, top, right, top}, TOP_RIGHT);
    draw({left, bottom, left, bottom}, BOTTOM_LEFT);
    draw({right, bottom, right, bottom}, BOTTOM_RIGHT);
}

void draw_shadow(screen& display, const box& interior, attribute colour) {
    // For an interior of columns 10 to 20 and rows 5 to 8, the shadow takes column 8 from row 5 to
    // 9, and row 10 from column 8 to 19.
    const int left = interior.left - 2;
    const int bottom = interior.bottom + 2;
    display.fill({left, interior.top, left, bottom - 1}, {U'▌'_cp, colour});
    display.fill({left, bottom, interior.right - 1, bottom}, {U'▀'_cp, colour});
}

}  // namespace qv::platform
