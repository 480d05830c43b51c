// Sources made of sections:
//
//   # a comment
//   [title]
//   name = value
#pragma once

#include <string_view>
#include <vector>

namespace qv::datagen {

struct setting {
    std::string_view name;
    std::string_view value;
};

struct section {
    std::string_view title;
    std::vector<setting> settings;
};

// The result points into the source.
std::vector<section> parse_sections(std::string_view source);

// Stops the build, quoting the piece of the source that is at fault.
[[noreturn]] void reject(std::string_view fault, std::string_view piece);

}  // namespace qv::datagen
