// Keys as tests write them: "DOE, JANE<Enter><Shift-F8>". "<Down*3>" repeats a key and "<Less>"
// is the character '<'.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/keys.h"

namespace qv::testing {

struct named_key {
    std::string_view name;
    key_code code;
    std::string_view tmux_name;
};

// Every key that has a name.
const std::vector<named_key>& named_keys();
// Throws for a name that no key has.
const named_key& key_named(std::string_view name);

// One character in UTF-8, or what stood between '<' and '>'.
struct keystroke {
    std::string text;
    bool is_name = false;
};

std::vector<keystroke> split_keystrokes(std::string_view keys);

}  // namespace qv::testing
