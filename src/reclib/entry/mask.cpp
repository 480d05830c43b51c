#include "reclib/entry/mask.h"

#include "reclib/toolkit/console.h"

namespace qv::reclib {
namespace {

constexpr std::string_view POSITION_CLASSES = "9AX!";

// The first of these letters have a capital in the code page.
constexpr std::string_view ACCENTED = "çüéäåæöñâàêëèïîìôòûùÿáíóúß"_cp;
constexpr std::string_view ACCENTED_CAPITALS = "ÇÜÉÄÅÆÖÑ"_cp;

bool is_among(std::string_view set, char character) {
    return set.find(character) != std::string_view::npos;
}

char capital_of(char character) {
    const std::size_t index = ACCENTED.find(character);
    return index < ACCENTED_CAPITALS.size() ? ACCENTED_CAPITALS[index] : to_upper(character);
}

bool suits(char position_class, char character) {
    if (character == ' ' || character == MARK_RIGHT || character == MARK_LEFT ||
        character == MARK_SPECIAL) {
        return true;
    }
    switch (position_class) {
        case '9': return is_digit(character) || character == '-' || character == '.';
        case 'A':
            return is_letter(character) || is_among(ACCENTED, character) ||
                   is_among(ACCENTED_CAPITALS, character);
        case 'X': return is_printable(key_for(character));
        default: return true;
    }
}

}  // namespace

bool field_mask::is_literal(int position) const {
    return position >= 0 && position < size() && !is_among(POSITION_CLASSES, mask_chars[position]);
}

std::string field_mask::empty_text() const {
    std::string characters = mask_chars;
    std::ranges::replace_if(
        characters, [](char position) { return is_among(POSITION_CLASSES, position); }, ' ');
    return characters;
}

bool field_mask::check_text(std::string& characters) const {
    for (std::size_t index = 0; index < std::min(characters.size(), mask_chars.size()); ++index) {
        if (!suits(mask_chars[index], characters[index])) {
            return false;
        }
        if (mask_chars[index] == 'A' || mask_chars[index] == '!') {
            characters[index] = capital_of(characters[index]);
        }
    }
    return true;
}

field_mask parse_mask(std::string_view source, int width) {
    field_mask mask;
    const auto take = [&] {
        const char next = source.empty() ? ' ' : source.front();
        source.remove_prefix(source.empty() ? 0 : 1);
        return next;
    };
    while (!source.empty()) {
        switch (const char item = take()) {
            case '&': mask.mask_chars += repeated(width, take()); break;
            case '%': mask.format = static_cast<format_letter>(take()); break;
            case '|': mask.fill = take(); break;
            case '*': mask.audible = true; break;
            case '>': mask.right_justified = true; break;
            case '$': mask.money = mask.right_justified = true; break;
            case '^': mask.auto_advance = true; break;
            case '<': mask.in_place_prompt = true; break;
            case '[': mask.highlighted = true; break;
            case '+': mask.tab_stop = true; break;
            case '#': mask.tab_checks = true; break;
            case '~': mask.key_field = true; break;
            case '@': break;  // reserved
            case '.': mask.decimal_position = mask.size(); [[fallthrough]];
            default: mask.mask_chars += item;
        }
    }
    return mask;
}

}  // namespace qv::reclib
