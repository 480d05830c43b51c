/*
 * Checks how bytes from a terminal become key codes, for several terminal types, erase characters
 * and encodings. Bytes are gathered into a stroke until the decoder no longer calls it incomplete;
 * then the stroke is decoded as a whole and gives one key or none. The tests compare complete
 * lists of keys, so a leftover byte of a dropped sequence would show up as an extra key.
 */
#include "platform/terminal/key_decoder.h"

#include <gmock/gmock.h>

namespace qv::platform {
namespace {

std::vector<key_code> keys_in(const key_decoder& decoder, std::string_view input) {
    std::vector<key_code> keys;
    std::string stroke;
    for (std::size_t next = 0; next < input.size(); ++next) {
        stroke += input[next];
        // The end of the input also closes a stroke. That is how a lone escape becomes KEY_ESC
        // although it could begin a longer sequence.
        if (next + 1 == input.size() || !decoder.is_incomplete(stroke)) {
            // The exchange empties the stroke even when no key comes of it, so dropped bytes
            // cannot leak into the next one.
            if (const std::optional<key_code> key = decoder.decode(std::exchange(stroke, {}))) {
                keys.push_back(*key);
            }
        }
    }
    return keys;
}

TEST(key_decoding, follows_the_database_then_the_common_forms_and_drops_the_rest_whole) {
    // Letters stand between the unknown sequences to show where each ends: in "\x1b[?1;2cc" the
    // first c closes the sequence and the second is a key. In the UTF-8 row, Ñ becomes 0xA5, its
    // place in code page 437, while €, ♪ and the stray 0xFF give nothing.
    const struct {
        const char* type;
        std::string_view input;
        std::vector<key_code> keys;
    } cases[] = {
        {"linux", "\x1b[[A\x1b[[Ea", {KEY_F1, KEY_F5, 'a'}},
        {"linux", "\x1b[34~", {KEY_SHIFT_F8}},
        {"screen", "\x1b[H\x1bOF\x1b[7~\x1b[11~", {KEY_HOME, KEY_END, KEY_HOME, KEY_F1}},
        {"screen", "\x1b\x1b[11~\x1bO5Q", {KEY_ALT_F1, KEY_CTRL_F2}},
        {"screen", "\x1bOM\x1bOq\x1bOn", {KEY_ENTER, '1', '.'}},
        {"screen", "a\x1b[200~b\x1b[?1;2cc\x1b[1;7Pd\x1bxe\x1bé", {'a', 'b', 'c', 'd', 'e'}},
        {"screen", "Ñ€♪\xff.", {0xA5, '.'}},
        {"screen", "\x1b", {KEY_ESC}},
    };
    for (const auto& [type, input, keys] : cases) {
        const key_decoder decoder(terminfo::load(type).value(), '\x7f', true);
        EXPECT_EQ(keys_in(decoder, input), keys) << ::testing::PrintToString(input);
    }
}

TEST(key_decoding, the_erase_character_is_backspace_and_the_other_is_ctrl_backspace) {
    // With false as the last argument a byte is a whole character: 0xE9 is é in Latin-1 and
    // becomes 0x82 in code page 437.
    const key_decoder decoder(terminfo::load("screen").value(), '\b', false);
    EXPECT_THAT(keys_in(decoder, "\b\x7f\xe9"),
                ::testing::ElementsAre(KEY_BACKSPACE, KEY_CTRL_BACKSPACE, 0x82));
}

}  // namespace
}  // namespace qv::platform
