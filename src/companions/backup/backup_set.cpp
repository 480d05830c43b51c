/*
 * Turns the words of the command line into a backup_set and decides which file names belong to it.
 * Names and patterns are both split at their last dot, and the halves are compared separately by a
 * recursive matcher that ignores case.
 */
#include "companions/backup/backup_set.h"

#include <algorithm>
#include <array>

#include "platform/base/strings.h"

namespace qv::companions {
namespace {

// A piece of a name against a piece of a pattern.
bool matches_piece(std::string_view piece, std::string_view pattern) {
    if (pattern.empty()) {
        return piece.empty();
    }
    // Lets the star take nothing, then one character more each time, up to the whole piece. For
    // "*1" against "qv1" it succeeds once "qv" is skipped.
    if (pattern.front() == '*') {
        for (std::size_t skipped = 0; skipped <= piece.size(); ++skipped) {
            if (matches_piece(piece.substr(skipped), pattern.substr(1))) {
                return true;
            }
        }
        return false;
    }
    // The test for an empty piece must come first, as front() needs a character. So "qv?" matches
    // "qv1" but not "qv".
    return !piece.empty() &&
           (pattern.front() == '?' || to_upper(pattern.front()) == to_upper(piece.front())) &&
           matches_piece(piece.substr(1), pattern.substr(1));
}

// Views into the name passed to divided(), valid only while that text lives.
struct name_and_extension {
    std::string_view name;
    std::string_view extension;
    bool has_dot;
};

name_and_extension divided(std::string_view name) {
    const std::size_t dot = name.rfind('.');
    // Only the last dot divides: "a.b.c" gives "a.b" and "c". A name whose only dot comes first,
    // such as ".profile", is all name and has no extension.
    if (dot == std::string_view::npos || dot == 0) {
        return {name, {}, false};
    }
    return {name.substr(0, dot), name.substr(dot + 1), true};
}

bool is_drive(std::string_view word) {
    return word.size() == 2 && is_letter(word[0]) && word[1] == ':';
}

}  // namespace

std::optional<backup_set> parse_backup_set(const platform::arguments& words) {
    if (words.size() < 2 || words.size() > 3 || !is_drive(words[1])) {
        return std::nullopt;
    }
    if (words.size() == 3 && !equal_ignoring_case(words[2], "/s")) {
        return std::nullopt;
    }
    const std::string_view path = words[0];
    const std::size_t separator = path.find_last_of("\\/");
    // A separator is required, with a pattern after it: "C:\QV\" names no files and is refused.
    if (separator == std::string_view::npos || separator + 1 == path.size()) {
        return std::nullopt;
    }
    std::string directory(path.substr(0, separator));
    // Cutting "C:\*.*" at its separator leaves "C:", which DOS takes as the drive's current
    // directory; the backslash makes it the root.
    if (directory.ends_with(':')) {
        directory += '\\';
    }
    return backup_set{.directory = std::move(directory),
                      .pattern = std::string(path.substr(separator + 1)),
                      .destination = to_upper(words[1][0]),
                      .subdirectories = words.size() == 3};
}

bool matches_pattern(std::string_view name, std::string_view pattern) {
    const name_and_extension file = divided(name);
    const name_and_extension wanted = divided(pattern);
    if (pattern.ends_with('.')) {  // "*.": no extension at all
        return !file.has_dot && matches_piece(file.name, pattern.substr(0, pattern.size() - 1));
    }
    // A pattern without a dot matches only names without one, so "*" takes "qv1" but not
    // "qv1.dat".
    if (!wanted.has_dot) {
        return matches_piece(file.name, wanted.name) && !file.has_dot;
    }
    // A name without a dot has an empty extension, which "*" accepts; "*.*" therefore matches
    // "qv1" as well.
    return matches_piece(file.name, wanted.name) && matches_piece(file.extension, wanted.extension);
}

bool is_left_out(std::string_view name) {
    constexpr std::array<std::string_view, 4> MOMENTARY = {"-journal", "-wal", "-shm", ".lck"};
    return std::ranges::any_of(MOMENTARY, [&](std::string_view ending) {
        // The name must be longer than the ending, so "QV1.LCK" is left out while a file called
        // just ".lck" is kept.
        return name.size() > ending.size() &&
               equal_ignoring_case(name.substr(name.size() - ending.size()), ending);
    });
}

}  // namespace qv::companions
