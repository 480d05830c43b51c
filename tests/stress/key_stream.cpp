/*
 * Draws keys from a weighted table with a generator that the seed alone sets up, and writes a key
 * sequence back as script text. random_keys() spends one number on a row of the table and one on a
 * key within the row, so a shorter stream is the start of a longer one with the same seed. The
 * table and the lists taken from the named keys are built at first use and then kept. Reordering
 * or reweighting rows changes what a seed gives.
 */
#include "stress/key_stream.h"

#include <array>
#include <random>
#include <span>
#include <string_view>

#include "platform/base/code_page.h"
#include "support/key_names.h"

namespace qv::stress {
namespace {

constexpr std::string_view UPPER = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::string_view LOWER = "abcdefghijklmnopqrstuvwxyz";
constexpr std::string_view DIGITS = "0123456789";
constexpr std::string_view PUNCTUATION = ",.-/'&#:*?()+<";
constexpr std::string_view LETTERS_437 = "\x82\xA5\x81\x87";  // é Ñ ü ç

constexpr std::string_view ANSWERS = "YNyn";  // to the questions that the programs ask

constexpr std::array CURSOR = {KEY_UP, KEY_DOWN, KEY_LEFT, KEY_RIGHT};
constexpr std::array MOVES = {KEY_TAB, KEY_SHIFT_TAB, KEY_PGUP, KEY_PGDN, KEY_HOME, KEY_END};
constexpr std::array EDITS = {KEY_BACKSPACE, KEY_DEL, KEY_INS, KEY_CTRL_BACKSPACE};
// F3 and Esc leave most screens; they have weights of their own.
constexpr std::array FUNCTIONS = {KEY_F1, KEY_F2, KEY_F4,  KEY_F5,  KEY_F6, KEY_F7,
                                  KEY_F8, KEY_F9, KEY_F10, KEY_F11, KEY_F12};

// A row fills either keys or characters; when keys is empty, random_keys() draws from characters.
// With both empty the row's size, a divisor there, would be zero. The views own nothing, so what
// they point at must outlive the table.
struct choice {
    int weight;
    std::span<const key_code> keys;
    std::string_view characters;
};

constexpr key_code ENTER[] = {KEY_ENTER};
constexpr key_code SPACE[] = {' '};
constexpr key_code F3[] = {KEY_F3};
constexpr key_code ESC[] = {KEY_ESC};
constexpr key_code CTRL_C[] = {KEY_CTRL_C};

bool is_function_key_form(const testing::named_key& key) {
    // Plain F1 has no hyphen and does not match; Shift-F9 does.
    return key.name.find("-F") != std::string_view::npos;
}

// The Shift, Ctrl and Alt forms of the function keys.
const std::vector<key_code>& function_key_forms() {
    static const std::vector<key_code> KEYS = [] {
        std::vector<key_code> keys;
        for (const testing::named_key& key : testing::named_keys()) {
            if (is_function_key_form(key)) {
                keys.push_back(key.code);
            }
        }
        return keys;
    }();
    return KEYS;
}

// Every other key that has a name: Ctrl with a cursor key, Shift with an arrow, Alt-P.
const std::vector<key_code>& other_named_keys() {
    static const std::vector<key_code> KEYS = [] {
        std::vector<key_code> keys;
        for (const testing::named_key& key : testing::named_keys()) {
            // The four counts add up to 0 just when no table above holds the key, so a key with a
            // row of its own is not drawn from here too.
            if (!is_printable(key.code) && key.code > KEY_EXT && !is_function_key_form(key) &&
                std::ranges::count(CURSOR, key.code) + std::ranges::count(MOVES, key.code) +
                        std::ranges::count(EDITS, key.code) +
                        std::ranges::count(FUNCTIONS, key.code) ==
                    0 &&
                key.code != KEY_F3) {
                keys.push_back(key.code);
            }
        }
        return keys;
    }();
    return KEYS;
}

// In thousandths: what people press most where the work is.
const std::vector<choice>& choices() {
    // The weights add up to 1000. Rows may overlap: Y gets 170/26 from UPPER and 50/4 from
    // ANSWERS, about 19 in a thousand.
    static const std::vector<choice> CHOICES = {
        {150, ENTER, {}},
        {170, {}, UPPER},
        {30, {}, LOWER},
        {110, {}, DIGITS},
        {50, {}, ANSWERS},
        {40, SPACE, {}},
        {30, {}, PUNCTUATION},
        {10, {}, LETTERS_437},
        {100, CURSOR, {}},
        {70, MOVES, {}},
        {50, EDITS, {}},
        {80, FUNCTIONS, {}},
        {50, function_key_forms(), {}},
        {20, F3, {}},
        {20, ESC, {}},
        {5, CTRL_C, {}},
        {15, other_named_keys(), {}},
    };
    return CHOICES;
}

}  // namespace

std::vector<key_code> random_keys(std::uint32_t seed, std::size_t count) {
    std::mt19937 generator(seed);  // its sequence is fixed by the standard; distributions are not
    int total = 0;
    for (const choice& each : choices()) {
        total += each.weight;
    }
    std::vector<key_code> keys;
    while (keys.size() < count) {
        // A pick of 400 falls to 250, 80 and 50 and turns negative at the digits' 110, so a digit
        // is drawn. As pick starts below total, some row always takes it.
        int pick = static_cast<int>(generator() % static_cast<unsigned>(total));
        for (const choice& each : choices()) {
            if ((pick -= each.weight) < 0) {
                const std::size_t size =
                    each.keys.empty() ? each.characters.size() : each.keys.size();
                // Drawn even for a row of one key, so that each key uses up two numbers.
                const std::size_t index = generator() % size;
                keys.push_back(each.keys.empty() ? key_for(each.characters[index])
                                                 : each.keys[index]);
                break;
            }
        }
    }
    return keys;
}

std::string as_script(const std::vector<key_code>& keys) {
    std::string script;
    for (const key_code key : keys) {
        // A '<' opens a key's name in a script, so it is looked up by name although it is
        // printable; other printable keys stand for themselves.
        const auto named = std::ranges::find_if(testing::named_keys(), [&](const auto& each) {
            return each.code == key && (key == '<' || !is_printable(key));
        });
        script += named != testing::named_keys().end()
                      ? "<" + std::string(named->name) + ">"
                      : to_utf8(std::string(1, static_cast<char>(key)));
    }
    return script;
}

}  // namespace qv::stress
