// The initializer's six checks. One that finds that the suite cannot run says why and ends the
// program; one that only has a doubt warns and goes on.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "office/files/file_table.h"
#include "platform/host_memory.h"
#include "shell/initializer/run_settings.h"
#include "winlib/desktop.h"

namespace qv::shell {

enum class check_result { passed, failed, marginal, skipped };

struct measured_drive {
    std::string name;                        // "C:", or a directory of the host
    std::optional<std::int64_t> free_bytes;  // nothing when it cannot be measured
};

// That of QVREST and, when it is another directory, that of QVDATA.
std::vector<measured_drive> measure_drives(const platform::file_system& files,
                                           const office::data_directories& directories);

check_result check_clock(winlib::desktop& ui);
check_result check_memory(winlib::desktop& ui, const platform::memory_figures& memory);
check_result check_disk(winlib::desktop& ui, const std::vector<measured_drive>& drives);

check_result check_config_sys(winlib::desktop& ui);
// Writes sizes.scr when it is missing.
check_result check_screen_files(winlib::desktop& ui);
// Makes the master file and the station file when they are missing, and offers to create the
// missing record files.
check_result check_databases(winlib::desktop& ui, const office::file_table& files,
                             const run_settings& settings);

}  // namespace qv::shell
