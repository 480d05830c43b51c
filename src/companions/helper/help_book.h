// A help book is a text file of topics. Each starts with a line "@<number> <title>"; in a pick
// topic every further line is a code, a tab and the code's meaning.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qv::companions {

// The keys of a screen are the topic with this number plus the screen's function word. The number
// itself is for the screens that have none.
inline constexpr int FIRST_KEYS_TOPIC = 1000;

// What a window has room for.
inline constexpr int LONGEST_HELP_LINE = 70;

struct help_topic {
    int number = 0;
    std::string title;
    std::vector<std::string> lines;
};

std::string help_book_path(std::string_view book);
std::vector<help_topic> parse_help_book(std::string_view contents);

// The topic itself if it has a text, else the keys of the screen; null when the book has neither.
const help_topic* best_topic(const std::vector<help_topic>& book, int topic, int function);

}  // namespace qv::companions
