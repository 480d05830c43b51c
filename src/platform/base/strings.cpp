#include "platform/base/strings.h"

#include <algorithm>
#include <charconv>
#include <cstdarg>
#include <cstdio>
#include <limits>

namespace qv {
namespace {

// What std::from_chars can read of a number written with leading blanks or a plus sign.
std::string_view without_lead_in(std::string_view number) {
    number.remove_prefix(std::min(number.size(), number.find_first_not_of(" \t")));
    if (number.starts_with('+')) {
        number.remove_prefix(1);
    }
    return number;
}

}  // namespace

std::string format(const char* pattern, ...) {
    constexpr std::size_t USUAL_LENGTH = 127;
    std::string result(USUAL_LENGTH, '\0');
    for (;;) {
        std::va_list values;
        va_start(values, pattern);
        const int needed = std::vsnprintf(result.data(), result.size() + 1, pattern, values);
        va_end(values);
        const auto length = static_cast<std::size_t>(std::max(needed, 0));
        const bool fitted = length <= result.size();
        result.resize(length);
        if (fitted) {
            return result;
        }
    }
}

std::string upper_case(std::string_view characters) {
    std::string result(characters);
    std::ranges::transform(result, result.begin(), to_upper<char>);
    return result;
}

std::string lower_case(std::string_view characters) {
    std::string result(characters);
    std::ranges::transform(result, result.begin(), to_lower<char>);
    return result;
}

bool equal_ignoring_case(std::string_view left, std::string_view right) {
    return std::ranges::equal(left, right, {}, to_upper<char>, to_upper<char>);
}

std::string fit(std::string_view characters, int width) {
    std::string result(characters);
    result.resize(std::max(width, 0), ' ');
    return result;
}

std::string centered(std::string_view characters, int width) {
    const std::string_view kept = trim_right(characters);
    return repeated((width - static_cast<int>(kept.size())) / 2, ' ').append(kept);
}

std::string repeated(int count, char character) {
    return std::string(std::max(count, 0), character);
}

std::vector<std::string_view> split(std::string_view characters, char separator) {
    std::vector<std::string_view> pieces;
    for (;;) {
        const std::size_t end = characters.find(separator);
        pieces.push_back(characters.substr(0, end));
        if (end == std::string_view::npos) {
            return pieces;
        }
        characters.remove_prefix(end + 1);
    }
}

std::vector<std::string> split_words(std::string_view characters) {
    std::vector<std::string> words;
    for (const std::string_view piece : split(characters, ' ')) {
        if (!piece.empty()) {
            words.emplace_back(piece);
        }
    }
    return words;
}

std::vector<std::string_view> split_lines(std::string_view contents) {
    std::vector<std::string_view> lines = split(contents, '\n');
    if (lines.back().empty()) {
        lines.pop_back();
    }
    for (std::string_view& line : lines) {
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
    }
    return lines;
}

int leading_int(std::string_view characters) {
    using limits = std::numeric_limits<int>;
    return static_cast<int>(
        std::clamp<std::int64_t>(leading_int64(characters), limits::min(), limits::max()));
}

std::int64_t leading_int64(std::string_view characters) {
    using limits = std::numeric_limits<std::int64_t>;
    const std::string_view digits = without_lead_in(characters);
    std::int64_t number = 0;
    if (std::from_chars(digits.begin(), digits.end(), number).ec ==
        std::errc::result_out_of_range) {
        return digits.starts_with('-') ? limits::min() : limits::max();
    }
    return number;
}

double leading_double(std::string_view characters) {
    std::string_view digits = without_lead_in(characters);
    digits = digits.substr(0, digits.find_first_not_of("-.0123456789"));
    double number = 0;
    std::from_chars(digits.begin(), digits.end(), number, std::chars_format::fixed);
    return number;
}

}  // namespace qv
