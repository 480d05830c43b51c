/*
 * Converts between one-byte code page characters and UTF-8, and tests whether bytes are valid
 * UTF-8.
 */
#include "platform/base/code_page.h"

namespace qv {

bool is_utf8(std::string_view bytes) {
    while (take_utf8(bytes)) {
    }
    // Bytes left over mean that decoding stopped early; an empty text passes.
    return bytes.empty();
}

std::string to_utf8(std::string_view characters) {
    std::string utf8;
    for (const char byte : characters) {
        const char32_t glyph = glyph_of(byte);
        if (glyph < 0x80) {
            utf8 += static_cast<char>(glyph);
            continue;
        }
        // Glyph 0xE9 becomes the bytes C3 A9. There is no four-byte form, so glyphs must stay
        // below 0x10000.
        if (glyph < 0x800) {
            utf8 += static_cast<char>(0xC0 | glyph >> 6);
        } else {
            utf8 += static_cast<char>(0xE0 | glyph >> 12);
            utf8 += static_cast<char>(0x80 | (glyph >> 6 & 0x3F));
        }
        utf8 += static_cast<char>(0x80 | (glyph & 0x3F));
    }
    return utf8;
}

std::optional<std::string> from_utf8(std::string_view utf8) {
    std::string characters;
    while (!utf8.empty()) {
        const std::optional<char32_t> character = take_utf8(utf8);
        const std::optional<char> byte = character ? byte_for(*character) : std::nullopt;
        // One character that cannot be decoded or mapped fails the whole text, and the part
        // already converted is discarded.
        if (!byte) {
            return std::nullopt;
        }
        characters += *byte;
    }
    return characters;
}

}  // namespace qv
