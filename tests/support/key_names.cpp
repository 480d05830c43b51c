/*
 * Names the keys that tests may type and cuts a line of test input into keystrokes. A fixed table
 * holds the hand-written names; the modified function keys that it leaves out are worked out from
 * it, and the joined list is built on the first call and then kept. Lookups by name walk that list
 * from the front. Splitting never consults the list: it only marks what stood in angle brackets as
 * a name, so an unknown name is noticed when someone looks it up.
 */
#include "support/key_names.h"

#include <algorithm>
#include <deque>
#include <stdexcept>

#include "platform/base/code_page.h"
#include "platform/base/strings.h"

namespace qv::testing {

namespace {

// Two names may share one code: both "F1" and "Alt-1" give KEY_F1. The plain names stand first, so
// a search by code from the front meets "F1" before "Alt-1".
std::vector<named_key> table_of_names() {
    return {
        {"Enter", KEY_ENTER, "Enter"},
        {"Esc", KEY_ESC, "Escape"},
        {"Tab", KEY_TAB, "Tab"},
        {"Shift-Tab", KEY_SHIFT_TAB, "BTab"},
        {"Backspace", KEY_BACKSPACE, "BSpace"},
        {"Ctrl-Backspace", KEY_CTRL_BACKSPACE, "C-h"},
        {"Ctrl-C", KEY_CTRL_C, "C-c"},
        {"Alt-P", KEY_ALT_P, "M-p"},
        {"Less", '<', "<"},
        {"Up", KEY_UP, "Up"},
        {"Down", KEY_DOWN, "Down"},
        {"Left", KEY_LEFT, "Left"},
        {"Right", KEY_RIGHT, "Right"},
        {"Home", KEY_HOME, "Home"},
        {"End", KEY_END, "End"},
        {"PgUp", KEY_PGUP, "PPage"},
        {"PgDn", KEY_PGDN, "NPage"},
        {"Ins", KEY_INS, "IC"},
        {"Del", KEY_DEL, "DC"},
        {"F1", KEY_F1, "F1"},
        {"F2", KEY_F2, "F2"},
        {"F3", KEY_F3, "F3"},
        {"F4", KEY_F4, "F4"},
        {"F5", KEY_F5, "F5"},
        {"F6", KEY_F6, "F6"},
        {"F7", KEY_F7, "F7"},
        {"F8", KEY_F8, "F8"},
        {"F9", KEY_F9, "F9"},
        {"F10", KEY_F10, "F10"},
        {"F11", KEY_F11, "F11"},
        {"F12", KEY_F12, "F12"},
        {"Shift-Up", KEY_SHIFT_UP, "S-Up"},
        {"Shift-Down", KEY_SHIFT_DOWN, "S-Down"},
        {"Shift-F8", KEY_SHIFT_F8, "S-F8"},
        {"Shift-F9", KEY_SHIFT_F9, "S-F9"},
        {"Ctrl-F1", KEY_CTRL_F1, "C-F1"},
        {"Ctrl-F2", KEY_CTRL_F2, "C-F2"},
        {"Ctrl-F5", KEY_CTRL_F5, "C-F5"},
        {"Alt-F1", KEY_ALT_F1, "M-F1"},
        {"Alt-F2", KEY_ALT_F2, "M-F2"},
        {"Ctrl-Left", KEY_CTRL_LEFT, "C-Left"},
        {"Ctrl-Right", KEY_CTRL_RIGHT, "C-Right"},
        {"Ctrl-Home", KEY_CTRL_HOME, "C-Home"},
        {"Ctrl-End", KEY_CTRL_END, "C-End"},
        {"Ctrl-PgUp", KEY_CTRL_PGUP, "C-PPage"},
        {"Ctrl-PgDn", KEY_CTRL_PGDN, "C-NPage"},
        // The forms of the function keys for a desktop that keeps those for itself.
        {"Alt-1", KEY_F1, "M-1"},
        {"Alt-2", KEY_F2, "M-2"},
        {"Alt-3", KEY_F3, "M-3"},
        {"Alt-4", KEY_F4, "M-4"},
        {"Alt-5", KEY_F5, "M-5"},
        {"Alt-6", KEY_F6, "M-6"},
        {"Alt-7", KEY_F7, "M-7"},
        {"Alt-8", KEY_F8, "M-8"},
        {"Alt-9", KEY_F9, "M-9"},
        {"Alt-0", KEY_F10, "M-0"},
        {"Alt-Minus", KEY_F11, "M--"},
        {"Alt-Equals", KEY_F12, "M-="},
    };
}

// The Shift, Ctrl and Alt forms of F1 to F10 that the table above does not name, in the PC's
// codes: runs of ten from Shift-F1. The keyboard knows no such forms of F11 and F12.
std::vector<named_key> function_key_forms(const std::vector<named_key>& named) {
    struct form {
        std::string_view name;
        std::string_view tmux;
    };
    constexpr form FORMS[] = {{"Shift", "S"}, {"Ctrl", "C"}, {"Alt", "M"}};
    constexpr int FUNCTION_KEYS = 10;
    // A deque, because push_back leaves its existing elements where they are. In a vector a
    // reallocation would move the strings and leave the views dangling. Static, because the views
    // outlive this call.
    static std::deque<std::string> names;  // the views below point into these
    std::vector<named_key> forms;
    // The code is never set back between the forms, so it counts on from Shift-F10 to Ctrl-F1.
    // Ctrl-F3, for example, is KEY_SHIFT_F1 + 12.
    key_code code = KEY_SHIFT_F1;
    for (const form& each : FORMS) {
        for (int number = 1; number <= FUNCTION_KEYS; ++number, ++code) {
            const std::string name = format("%s-F%d", std::string(each.name).c_str(), number);
            // Keeps every name unique. A name found in the table, such as Shift-F8, is passed
            // over, but the loop still advances the code, so Shift-F10 keeps its place in the run.
            if (std::ranges::none_of(named,
                                     [&](const named_key& key) { return key.name == name; })) {
                names.push_back(name);
                names.push_back(format("%s-F%d", std::string(each.tmux).c_str(), number));
                forms.push_back({names[names.size() - 2], code, names.back()});
            }
        }
    }
    return forms;
}

}  // namespace

const std::vector<named_key>& named_keys() {
    // Built once; the references that callers get stay valid because the list never changes
    // afterwards. The forms are worked out before the insertion, from the hand-written table
    // alone.
    static const std::vector<named_key> KEYS = [] {
        std::vector<named_key> keys = table_of_names();
        const std::vector<named_key> forms = function_key_forms(keys);
        keys.insert(keys.end(), forms.begin(), forms.end());
        return keys;
    }();
    return KEYS;
}

// The match is exact, capitals included: "enter" finds nothing.
const named_key& key_named(std::string_view name) {
    for (const named_key& key : named_keys()) {
        if (key.name == name) {
            return key;
        }
    }
    throw std::invalid_argument("no key is named " + std::string(name));
}

std::vector<keystroke> split_keystrokes(std::string_view keys) {
    std::vector<keystroke> strokes;
    while (!keys.empty()) {
        // At least one byte, so that the loop moves on whatever the first byte is.
        std::size_t length = std::max<std::size_t>(utf8_length(keys[0]), 1);
        if (keys[0] == '<') {
            // For "<Down*3>" the '>' is at 7, so the length is 8 and the part between the brackets
            // is the 6 characters "Down*3".
            length = std::min(keys.find('>'), keys.size() - 1) + 1;
            const std::vector<std::string_view> parts = split(keys.substr(1, length - 2), '*');
            // The count goes to insert(), which puts in that many equal strokes: three for
            // "<Down*3>", one where there is no '*'.
            strokes.insert(strokes.end(), parts.size() > 1 ? leading_int(parts[1]) : 1,
                           {std::string(parts[0]), true});
        } else {
            strokes.push_back({std::string(keys.substr(0, length)), false});
        }
        keys.remove_prefix(length);
    }
    return strokes;
}

}  // namespace qv::testing
