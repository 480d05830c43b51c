/*
 * Cuts a text into titled sections, line by line and in source order, and throws through reject at
 * the first line that fits neither form.
 */
#include "datagen/sections.h"

#include <stdexcept>
#include <string>

#include "platform/base/strings.h"

namespace qv::datagen {

std::vector<section> parse_sections(std::string_view source) {
    std::vector<section> sections;
    for (std::string_view line : split_lines(source)) {
        line = trim(line);
        if (line.empty() || line.starts_with('#')) {
            continue;
        }
        const std::size_t equals = line.find('=');
        // Brackets are tested before the equals sign, so "[a=b]" is a title.
        if (line.starts_with('[') && line.ends_with(']')) {
            sections.push_back({line.substr(1, line.size() - 2), {}});
        } else if (equals != std::string_view::npos && !sections.empty()) {
            // The first equals sign divides the line: "a = b = c" gives the value "b = c".
            sections.back().settings.push_back(
                {trim(line.substr(0, equals)), trim(line.substr(equals + 1))});
        } else {
            reject("neither a title nor a setting below one", line);
        }
    }
    return sections;
}

void reject(std::string_view fault, std::string_view piece) {
    throw std::runtime_error(std::string(fault) + ": " + std::string(piece));
}

}  // namespace qv::datagen
