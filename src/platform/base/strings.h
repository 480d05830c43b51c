// Text helpers. Inside the programs every string is code page 437, one byte per screen cell;
// letters and digits here mean those of ASCII, whatever the locale.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// printf into a string.
[[gnu::format(printf, 1, 2)]] std::string format(const char* pattern, ...);

// These take an int so that they serve for key codes too.
constexpr bool is_digit(int character) {
    return character >= '0' && character <= '9';
}
constexpr bool is_lower(int character) {
    return character >= 'a' && character <= 'z';
}
constexpr bool is_upper(int character) {
    return character >= 'A' && character <= 'Z';
}
constexpr bool is_letter(int character) {
    return is_lower(character) || is_upper(character);
}

template <class Character>
constexpr Character to_upper(Character character) {
    return is_lower(character) ? static_cast<Character>(character - 'a' + 'A') : character;
}
template <class Character>
constexpr Character to_lower(Character character) {
    return is_upper(character) ? static_cast<Character>(character - 'A' + 'a') : character;
}

std::string upper_case(std::string_view characters);
std::string lower_case(std::string_view characters);
bool equal_ignoring_case(std::string_view left, std::string_view right);

constexpr std::string_view until_zero(std::string_view characters) {
    return characters.substr(0, characters.find('\0'));
}
constexpr std::string_view trim_right(std::string_view characters) {
    return characters.substr(0, characters.find_last_not_of(' ') + 1);
}
constexpr std::string_view trim(std::string_view characters) {
    while (characters.starts_with(' ')) {
        characters.remove_prefix(1);
    }
    return trim_right(characters);
}

// Exactly `width` characters: cut, or filled up with blanks on the right.
std::string fit(std::string_view characters, int width);
// The text without trailing blanks, behind the blanks that centre it in `width`.
std::string centered(std::string_view characters, int width);
// `count` copies of a character; none for a negative count.
std::string repeated(int count, char character);

// The pieces between separators, empty ones included.
std::vector<std::string_view> split(std::string_view characters, char separator);
// The runs of characters between blanks.
std::vector<std::string> split_words(std::string_view characters);
// The lines of a text file without their LF or CR LF.
std::vector<std::string_view> split_lines(std::string_view contents);

// The number that a text begins with after any blanks: 0 when there is none, and the nearest
// limit when it is too large.
int leading_int(std::string_view characters);
std::int64_t leading_int64(std::string_view characters);
// The same for digits with a decimal point.
double leading_double(std::string_view characters);

}  // namespace qv
