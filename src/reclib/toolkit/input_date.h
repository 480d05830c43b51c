// Asking for a date on one line, outside an entry screen.
#pragma once

#include <optional>
#include <string_view>

#include "reclib/toolkit/console.h"

namespace qv::reclib {

// Lets the user type over `shown`, a date text that stands at the cursor. Nothing after F3; the
// zero date when the text is blank or no date.
std::optional<office::packed_date> input_date(console& ui, std::string_view shown);
// The same for a stored date, which keeps its century unless its text is changed.
std::optional<office::packed_date> input_date(console& ui, office::packed_date shown);

}  // namespace qv::reclib
