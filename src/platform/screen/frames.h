// The border and shadow of a window, as both toolkits draw them. They lie outside the interior.
#pragma once

#include "platform/screen/screen.h"

namespace qv::platform {

enum class frame_style {
    double_sides,           // ╓─╖
    double_top_and_bottom,  // ╒═╕
    double_all,             // ╔═╗
};

void draw_border(screen& display, const box& interior, frame_style style, attribute colour);

// The shadow falls to the left of the border and below it.
void draw_shadow(screen& display, const box& interior, attribute colour);

}  // namespace qv::platform
