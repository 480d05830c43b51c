/*
 * Reads one keystroke in two steps: the caller adds bytes as long as is_incomplete() holds, then
 * hands them all to decode(). Sequences from the terminal database are collected by the
 * constructor and looked up first; what they do not cover is taken apart by its form, as Alt with
 * a character, a keypad key, or a sequence with numbers and a final byte. Single characters go
 * through the code page instead. Both steps need at least one byte, and they must agree on where a
 * sequence ends.
 */
#include "platform/terminal/key_decoder.h"

#include <algorithm>
#include <array>
#include <vector>

#include "platform/base/code_page.h"
#include "platform/base/strings.h"

namespace qv::platform {
namespace {

constexpr char ESCAPE = '\x1b';
constexpr std::size_t LONGEST_SEQUENCE = 64;

// The bits of xterm's modifier parameter, which is sent plus one.
enum modifier { SHIFT = 1, ALT = 2, CTRL = 4 };

// One row for a key in all its forms. A final_byte of 0 means that there is no such form, and
// zeros in `numbers` match nothing, as a sequence counts as numbered only above 0.
struct editing_key {
    key_code plain;
    const char* capability;
    char final_byte;             // ESC [ x and ESC O x
    std::array<int, 2> numbers;  // ESC [ n ~
    key_code with_shift;
    key_code with_ctrl;
};

// clang-format off
constexpr editing_key EDITING_KEYS[] = {
    {KEY_UP,        "kcuu1", 'A', {},     KEY_SHIFT_UP,   KEY_UP},
    {KEY_DOWN,      "kcud1", 'B', {},     KEY_SHIFT_DOWN, KEY_DOWN},
    {KEY_RIGHT,     "kcuf1", 'C', {},     KEY_RIGHT,      KEY_CTRL_RIGHT},
    {KEY_LEFT,      "kcub1", 'D', {},     KEY_LEFT,       KEY_CTRL_LEFT},
    {KEY_HOME,      "khome", 'H', {1, 7}, KEY_HOME,       KEY_CTRL_HOME},
    {KEY_END,       "kend",  'F', {4, 8}, KEY_END,        KEY_CTRL_END},
    {KEY_INS,       "kich1", 0,   {2},    KEY_INS,        KEY_INS},
    {KEY_DEL,       "kdch1", 0,   {3},    KEY_DEL,        KEY_DEL},
    {KEY_PGUP,      "kpp",   0,   {5},    KEY_PGUP,       KEY_CTRL_PGUP},
    {KEY_PGDN,      "knp",   0,   {6},    KEY_PGDN,       KEY_CTRL_PGDN},
    {KEY_SHIFT_TAB, "kcbt",  'Z', {},     KEY_SHIFT_TAB,  KEY_SHIFT_TAB},
    {KEY_ENTER,     "kent",  0,   {},     KEY_ENTER,      KEY_ENTER},
};
// clang-format on

// ESC [ n ~ for F1 to F12, and on for Shift-F1 to Shift-F8.
constexpr std::array FUNCTION_KEY_NUMBERS = {11, 12, 13, 14, 15, 17, 18, 19, 20, 21,
                                             23, 24, 25, 26, 28, 29, 31, 32, 33, 34};
constexpr int FUNCTION_KEYS = 12;

// Desktop terminals keep some function keys for themselves; these with Alt stand in for them.
constexpr std::string_view FUNCTION_KEY_STAND_INS = "1234567890-=";

// The keypad in application mode sends ESC O and its character plus this.
constexpr int KEYPAD_OFFSET = 0x40;

// `index` counts from F1; the twelve after F12 are the same keys with Shift.
std::optional<key_code> function_key(int index, int modifiers) {
    // kf13 arrives as index 12 and becomes F1 with Shift. Index 22 becomes F11 with Shift, which
    // has no code and gives nothing.
    if (index >= FUNCTION_KEYS) {
        index -= FUNCTION_KEYS;
        modifiers |= SHIFT;
    }
    if (index >= 10) {
        return modifiers == 0 ? std::optional(KEY_F11 + index - 10) : std::nullopt;
    }
    switch (modifiers) {
        case 0: return KEY_F1 + index;
        case SHIFT: return KEY_SHIFT_F1 + index;
        case CTRL: return KEY_CTRL_F1 + index;
        case ALT: return KEY_ALT_F1 + index;
        default: return std::nullopt;
    }
}

// What follows ESC [ or ESC O: numbers separated by ';', and a final byte.
std::optional<key_code> decode_sequence(std::string_view body, int modifiers) {
    // The body must not be empty. As an example, "1;5C" has the final byte C and the last
    // parameter 5; less one that is CTRL, so the key is KEY_CTRL_RIGHT.
    const char final_byte = body.back();
    body.remove_suffix(1);
    if (body.find_first_not_of("0123456789;") != std::string_view::npos) {
        return std::nullopt;
    }
    const std::vector<std::string_view> parameters = split(body, ';');
    const int number = leading_int(parameters.front());
    // A single number before '~' names the key and is no modifier: "5~" is KEY_PGUP, not Ctrl with
    // something.
    if (parameters.size() > 1 || final_byte != '~') {
        modifiers |= std::max(leading_int(parameters.back()) - 1, 0);
    }

    if (final_byte >= 'P' && final_byte <= 'S') {
        return function_key(final_byte - 'P', modifiers);
    }
    const bool numbered = final_byte == '~' && number > 0;
    // The numbers have gaps, so the place in the table counts: 15 stands at index 4 and is F5, 25
    // at index 12 and is Shift-F1.
    if (const auto* found = std::ranges::find(FUNCTION_KEY_NUMBERS, number);
        numbered && found != FUNCTION_KEY_NUMBERS.end()) {
        return function_key(static_cast<int>(found - FUNCTION_KEY_NUMBERS.begin()), modifiers);
    }
    for (const editing_key& key : EDITING_KEYS) {
        if (numbered ? std::ranges::count(key.numbers, number) != 0
                     : final_byte != 0 && final_byte == key.final_byte) {
            // Alt, or several modifiers at once, have no column in the table and fall back to the
            // plain key.
            return modifiers == SHIFT  ? key.with_shift
                   : modifiers == CTRL ? key.with_ctrl
                                       : key.plain;
        }
    }
    return std::nullopt;
}

std::optional<key_code> decode_alt(char character) {
    // The place in the string is the key's index: Alt-1 gives F1, Alt-- gives F11 and Alt-= gives
    // F12.
    if (const std::size_t index = FUNCTION_KEY_STAND_INS.find(character);
        index != std::string_view::npos) {
        return function_key(static_cast<int>(index), 0);
    }
    if (character == ESCAPE) {
        return KEY_ESC;
    }
    return to_upper(character) == 'P' ? std::optional(KEY_ALT_P) : std::nullopt;
}

bool opens_sequence(char character) {
    return character == '[' || character == 'O';
}

}  // namespace

key_decoder::key_decoder(const terminfo& entry, char erase, bool utf8)
    : erase_(erase == KEY_BACKSPACE ? KEY_BACKSPACE : KEY_CTRL_BACKSPACE), utf8_(utf8) {
    // Capabilities of a single byte, or without Esc in front, are left out, since decode()
    // consults the map only for longer sequences that begin with Esc. emplace() keeps the first
    // entry, so if two capabilities share a sequence, the editing keys win over the function keys.
    const auto describe = [&](const std::string& capability, std::optional<key_code> key) {
        const std::string bytes = entry.sequence(capability.c_str());
        if (key && bytes.size() > 1 && bytes[0] == ESCAPE) {
            described_.emplace(bytes, *key);
        }
    };
    for (const editing_key& key : EDITING_KEYS) {
        describe(key.capability, key.plain);
    }
    for (int index = 0; index < 2 * FUNCTION_KEYS; ++index) {
        describe(format("kf%d", index + 1), function_key(index, 0));
    }
}

bool key_decoder::is_incomplete(std::string_view bytes) const {
    if (bytes[0] != ESCAPE) {
        return utf8_ && bytes.size() < utf8_length(bytes[0]);
    }
    // A described sequence is complete at once, even if a longer one begins with it. The limit on
    // length keeps a stream of parameters without a final byte from being collected forever.
    if (described_.contains(bytes) || bytes.size() >= LONGEST_SEQUENCE) {
        return false;
    }
    // The map is sorted, so if any described sequence continues these bytes, the first one after
    // them does.
    if (const auto next = described_.upper_bound(bytes);
        next != described_.end() && next->first.starts_with(bytes)) {
        return true;
    }
    // Some terminals send Alt as one more Esc in front.
    bytes.remove_prefix(bytes.starts_with("\x1b\x1b") ? 2 : 1);
    if (bytes.empty()) {
        return true;
    }
    // Alt with a character of several bytes is collected whole; otherwise its remaining bytes
    // would be read as keystrokes of their own.
    if (!opens_sequence(bytes[0])) {
        return utf8_ && bytes.size() < utf8_length(bytes[0]);
    }
    // ESC [ 1 ; 5 stays open because digits and ';' lie in this range, and the C that follows
    // closes it. '$' lies there too but is taken as an end. After "[[" one more byte is awaited.
    const bool in_parameters = bytes.back() >= ' ' && bytes.back() < '@' && bytes.back() != '$';
    return bytes.size() == 1 || bytes == "[[" || in_parameters;
}

std::optional<key_code> key_decoder::decode(std::string_view bytes) const {
    if (bytes[0] != ESCAPE || bytes.size() == 1) {
        return decode_character(bytes);
    }
    if (const auto found = described_.find(bytes); found != described_.end()) {
        return found->second;
    }
    if (bytes.size() == 2) {
        return decode_alt(bytes[1]);
    }
    const int modifiers = bytes[1] == ESCAPE ? ALT : 0;
    bytes.remove_prefix(modifiers == ALT ? 2 : 1);
    if (bytes.size() < 2 || !opens_sequence(bytes[0])) {
        return std::nullopt;
    }
    // M gives 0x4D - 0x40 = 0x0D, the code of Enter; j gives '*' and y gives '9'. This has to come
    // before decode_sequence(), which knows none of these final bytes.
    if (bytes[0] == 'O' && (bytes[1] == 'M' || (bytes[1] >= 'j' && bytes[1] <= 'y'))) {
        return bytes[1] - KEYPAD_OFFSET;
    }
    return decode_sequence(bytes.substr(1), modifiers);
}

std::optional<key_code> key_decoder::decode_character(std::string_view bytes) const {
    switch (bytes[0]) {
        case '\0': return std::nullopt;
        case '\n': return KEY_ENTER;
        case KEY_BACKSPACE:
        // The terminal's own erase byte is Backspace, whichever of the two it is, and the other
        // one becomes Ctrl-Backspace.
        case KEY_CTRL_BACKSPACE: return bytes[0] == erase_ ? KEY_BACKSPACE : KEY_CTRL_BACKSPACE;
        default: break;
    }
    // Outside UTF-8 a byte is taken as Latin-1.
    const std::optional<char32_t> character = utf8_ ? take_utf8(bytes) : key_for(bytes[0]);
    const std::optional<char> byte = character ? byte_for(*character) : std::nullopt;
    // The pictures on the control bytes cannot be typed: ♪ would act as Enter.
    if (!byte || (*character >= 0x80 && key_for(*byte) < 0x80)) {
        return std::nullopt;
    }
    return key_for(*byte);
}

}  // namespace qv::platform
