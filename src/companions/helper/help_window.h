// The window in which a help topic is read, or one of its codes is picked.
#pragma once

#include <optional>
#include <string>

#include "companions/helper/help_book.h"
#include "reclib/toolkit/display.h"

namespace qv::companions {

// Keeps clear of the row of the field in question where it can. Returns the code picked.
std::optional<std::string> show_topic(reclib::display& ui, const help_topic& topic, int field_row);

}  // namespace qv::companions
