// Code page 437, the character set of the screen and of every stored text.
//
// Sources are UTF-8. A literal with anything beyond ASCII takes the suffix _cp, which converts
// it while compiling: "Use ↓↑ to move"_cp is a string_view, U'═'_cp a char.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace qv {

// What each byte looks like on the screen. The control bytes are pictures too.
inline constexpr std::u32string_view GLYPHS =
    U" ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼"
    U" !\"#$%&'()*+,-./0123456789:;<=>?"
    U"@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_"
    U"`abcdefghijklmnopqrstuvwxyz{|}~⌂"
    U"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒ"
    U"áíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
    U"└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
    U"αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0";
static_assert(GLYPHS.size() == 256);

constexpr char32_t glyph_of(char byte) {
    return GLYPHS[static_cast<unsigned char>(byte)];
}

// The byte for a Unicode character, if the code page has one. ASCII stands for itself.
constexpr std::optional<char> byte_for(char32_t character) {
    const std::size_t index = character < 0x80 ? character : GLYPHS.find(character);
    if (index == std::u32string_view::npos) {
        return std::nullopt;
    }
    return static_cast<char>(index);
}

// How many bytes the UTF-8 sequence with this first byte has; 0 when none begins so.
constexpr std::size_t utf8_length(char first) {
    const auto byte = static_cast<unsigned char>(first);
    return byte < 0x80   ? 1
           : byte < 0xC2 ? 0
           : byte < 0xE0 ? 2
           : byte < 0xF0 ? 3
           : byte < 0xF5 ? 4
                         : 0;
}

// Takes the first character off a UTF-8 text; nothing when the text does not begin with one.
constexpr std::optional<char32_t> take_utf8(std::string_view& utf8) {
    const std::size_t length = utf8.empty() ? 0 : utf8_length(utf8[0]);
    if (length == 0 || length > utf8.size()) {
        return std::nullopt;
    }
    char32_t character =
        static_cast<unsigned char>(utf8[0]) & (length == 1 ? 0x7F : 0x7F >> length);
    for (const char byte : utf8.substr(1, length - 1)) {
        if ((byte & 0xC0) != 0x80) {
            return std::nullopt;
        }
        character = character << 6 | (byte & 0x3F);
    }
    utf8.remove_prefix(length);
    return character;
}

bool is_utf8(std::string_view bytes);
// The glyphs of the bytes as UTF-8; the result never holds a control character.
std::string to_utf8(std::string_view characters);
// Nothing when the text is not UTF-8 or has a character that the code page lacks.
std::optional<std::string> from_utf8(std::string_view utf8);

// A converted literal. A character that the code page lacks stops the compiler.
template <std::size_t N>
struct code_page_literal {
    constexpr code_page_literal(const char (&source)[N]) {
        for (std::string_view rest(source, N - 1); !rest.empty();) {
            bytes[length++] = byte_for(take_utf8(rest).value()).value();
        }
    }

    std::array<char, N> bytes{};
    std::size_t length = 0;
};

template <code_page_literal Literal>
constexpr std::string_view operator""_cp() {
    return {Literal.bytes.data(), Literal.length};
}

constexpr char operator""_cp(char32_t character) {
    return byte_for(character).value();
}

}  // namespace qv
