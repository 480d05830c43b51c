// An option file fills a menu of four pages. It is pairs of lines: a label, then a command line.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace qv::shell {

inline constexpr int OPTION_LABEL_WIDTH = 16;
inline constexpr int OPTIONS_PER_PAGE = 20;
inline constexpr int OPTION_PAGES = 4;

struct option_entry {
    std::string label;
    std::string command;
};

using option_table = std::array<option_entry, OPTIONS_PER_PAGE * OPTION_PAGES>;

// Lines that are too long are cut, and the entries that the file lacks are empty.
option_table parse_option_file(std::string_view contents);

}  // namespace qv::shell
