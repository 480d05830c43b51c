// The one-line entries of the selection prompts: a text in capitals and a whole amount.
#pragma once

#include <optional>
#include <string>

#include "reclib/toolkit/console.h"

namespace qv::ar {

// At the cursor, over `width` fill dots. Nothing after F3.
std::optional<std::string> input_upper_text(reclib::console& ui, int width);
// In the nine places from row 24, column 40, typed from the right. Nothing after F3.
std::optional<double> input_whole_amount(reclib::console& ui);

}  // namespace qv::ar
