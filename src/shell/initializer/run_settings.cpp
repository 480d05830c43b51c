/*
 * Turns command words into settings, one word per call. A switch can only turn a setting off.
 */
#include "shell/initializer/run_settings.h"

#include "platform/base/strings.h"

namespace qv::shell {
namespace {

struct off_switch {
    std::string_view word;
    // Names the member to clear, so a new switch needs only a table row.
    bool run_settings::*setting;
};

// clang-format off
constexpr off_switch OFF_SWITCHES[] = {
    {"NOANIM", &run_settings::animation},
    {"NOCFIG", &run_settings::config_sys_check},
    {"NOMEMY", &run_settings::memory_check},
    {"NODISK", &run_settings::disk_check},
    {"NOIVTY", &run_settings::inventory},
};
// clang-format on

}  // namespace

bool run_settings::take(std::string_view word) {
    const std::string capitals = upper_case(word);
    if (capitals.starts_with("DBLEVEL")) {
        if (const std::size_t equals = word.find('='); equals != std::string_view::npos) {
            const int level = leading_int(word.substr(equals + 1));
            // DBLEVEL=0 and DBLEVEL=1 ask for existence only, DBLEVEL=2 for full checks. Without
            // '=' the level stays.
            db_level = level == 0 || level == 1 ? check_depth::existence : check_depth::full;
        }
        return true;
    }
    for (const auto& [name, setting] : OFF_SWITCHES) {
        // The whole word must match, unlike DBLEVEL above.
        if (capitals == name) {
            this->*setting = false;
            return true;
        }
    }
    return false;
}

}  // namespace qv::shell
