// What a printer puts on paper for the bytes it gets, as text: line feeds go down, a carriage
// return goes back to the left edge, a form feed starts a new sheet and blanks do not erase.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qv::testing {

using sheet = std::vector<std::string>;

std::vector<sheet> sheets_of(std::string_view bytes);
// The sheets one after another, each line without trailing blanks and each sheet closed by a
// line of its own: "--- form feed".
std::string paper_text(std::string_view bytes);

}  // namespace qv::testing
