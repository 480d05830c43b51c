// What the initializer's command words switch.
#pragma once

#include <string_view>

namespace qv::shell {

// How far the record files are checked.
enum class check_depth { existence = 1, full = 2 };

struct run_settings {
    bool animation = true;
    bool memory_check = true;
    bool disk_check = true;
    bool config_sys_check = true;
    bool inventory = true;
    check_depth db_level = check_depth::full;

    // False for a word that is not the initializer's, which changes nothing.
    bool take(std::string_view word);
};

}  // namespace qv::shell
