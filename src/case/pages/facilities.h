// Esc in the location of a case: the funeral home's locations, nine to a page, to pick from.
#pragma once

#include <optional>

#include "case/case_program.h"

namespace qv::cases {

// The location chosen, from 0; nothing after F3 or when the locations cannot be read. The
// location that the program has loaded stays loaded.
std::optional<int> select_facility(case_program& app);

}  // namespace qv::cases
