/*
 * Reads a help book's text into topics and chooses the one to show. parse_help_book opens a topic
 * at each heading line and gives it the lines up to the next heading; best_topic then searches
 * that list by number.
 */
#include "companions/helper/help_book.h"

#include "platform/base/strings.h"
#include "platform/files/file_system.h"

namespace qv::companions {

std::string help_book_path(std::string_view book) {
    return platform::join_path(platform::SUITE_DIRECTORY,
                               upper_case(platform::split_path(book).name) + ".HLP");
}

std::vector<help_topic> parse_help_book(std::string_view contents) {
    std::vector<help_topic> book;
    for (const std::string_view line : split_lines(contents)) {
        // An '@' without a digit behind it is ordinary text. Lines ahead of the first heading are
        // dropped.
        if (line.size() > 1 && line[0] == '@' && is_digit(line[1])) {
            // Without a blank, find gives npos, on which substr would throw; the size gives an
            // empty title instead.
            const std::string_view title = line.substr(std::min(line.find(' '), line.size()));
            book.push_back({leading_int(line.substr(1)), std::string(trim(title)), {}});
        } else if (!book.empty()) {
            book.back().lines.emplace_back(trim_right(line));
        }
    }
    for (help_topic& topic : book) {
        while (!topic.lines.empty() && topic.lines.back().empty()) {
            topic.lines.pop_back();
        }
    }
    return book;
}

const help_topic* best_topic(const std::vector<help_topic>& book, int topic, int function) {
    // For topic 12 and function 3 it looks for 12, then 1003, then 1000. The pointer returned goes
    // into the book and lasts only as long as it does.
    for (const int wanted : {topic, FIRST_KEYS_TOPIC + function, FIRST_KEYS_TOPIC}) {
        for (const help_topic& candidate : book) {
            if (candidate.number == wanted && !candidate.lines.empty()) {
                return &candidate;
            }
        }
    }
    return nullptr;
}

}  // namespace qv::companions
