// What a test's user does, step by step: keys to type and things to look at in between.
//
//   pc.run(case_main, {"1"}, "<F2>FDOE<Enter>", shows("Find a Case"), "<Enter>", [&] { ... });
//
// The user types only when the program needs a key, and a check runs when the program needs the
// key after it. Besides the names of key_names.h a script knows "<Wait 61>" (seconds) and
// "<Ahead>", after which one key is typed without waiting to be asked. When the script runs out,
// the terminal is lost.
#pragma once

#include <concepts>
#include <deque>
#include <functional>
#include <source_location>
#include <string>
#include <string_view>
#include <variant>

#include "platform/base/keys.h"
#include "platform/clock.h"
#include "support/screen_text.h"

namespace qv::testing {

using screen_check = std::function<void(const screen_text&)>;

screen_check shows(std::string wanted, std::source_location = std::source_location::current());
screen_check lacks(std::string unwanted, std::source_location = std::source_location::current());
screen_check row_shows(int row, std::string wanted,
                       std::source_location = std::source_location::current());
screen_check cursor_at(platform::position place,
                       std::source_location = std::source_location::current());

struct typed_key {
    key_code code;
    bool ahead = false;
};

class script {
public:
    using step = std::variant<typed_key, platform::milliseconds, screen_check>;

    template <class... Steps>
    explicit script(const Steps&... given) {
        (add(given), ...);
    }

    void add(std::string_view keys);
    void add(typed_key key) { steps.emplace_back(key); }
    void add(const screen_check& check) { steps.emplace_back(check); }
    void add(const std::function<void()>& action);
    void add(const script& more);

    std::deque<step> steps;
};

}  // namespace qv::testing
