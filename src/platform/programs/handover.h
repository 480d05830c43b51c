// What passes between a program and a child of the suite besides the arguments: the screen on
// the way in, and the screen and any unread console text on the way out.
#pragma once

#include <string_view>

#include "platform/files/file.h"
#include "platform/screen/screen.h"

namespace qv::platform {

// Environment variables that a program sets for its children.
inline constexpr std::string_view HOME_VARIABLE = "QUARROW_HOME";
inline constexpr std::string_view DIRECTORY_VARIABLE = "QUARROW_DIRECTORY";
inline constexpr std::string_view HANDOVER_VARIABLE = "QUARROW_HANDOVER";

struct handover {
    screen_image image;
    std::string unread_text;
};

dos_error write_handover(file& memory, const handover& contents);
std::optional<handover> read_handover(const file& memory);

}  // namespace qv::platform
