// What the user can back up, and the sets that a choice turns into: one directory or drive each,
// handed to BACKUP one after the other.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "office/records/config_record.h"
#include "office/records/info_area.h"
#include "platform/environment.h"
#include "platform/files/file_system.h"
#include "platform/programs/host_process.h"

namespace qv::backup {

enum selection : int {
    ITEM_SUITE,
    ITEM_WORD_PROCESSING,
    ITEM_BOOKKEEPING,
    ITEM_SPREADSHEET,
    ITEM_DRIVES
};
inline constexpr int SELECTION_COUNT = ITEM_DRIVES + 1;

inline constexpr std::string_view NOT_INSTALLED = "-- OPTION NOT INSTALLED --";
inline constexpr std::string_view INVALID_DIRECTORY = "-- INVALID DIRECTORY --";

// The directories of the suite, in the order they are compared: QVREST, QVINFO, QVDATA, QVARPT,
// QVSURV, QVXTRA, QVIVTY, then the program directory.
inline constexpr int PROGRAM_DIRECTORY = 7;
using backup_dirs = std::array<std::string, PROGRAM_DIRECTORY + 1>;

// Those that a variable does not name are QVREST's, which is C:\QV on the current drive.
backup_dirs read_backup_dirs(const platform::environment& variables,
                             const platform::file_system& files);

struct selection_item {
    std::string_view label;
    std::string_view name;  // in the summary and on the labels
    std::string path;       // what the list shows; one that begins with '-' cannot be chosen
};

std::array<selection_item, SELECTION_COUNT> selection_items(const backup_dirs& directories,
                                                            const office::user_settings& station,
                                                            const platform::file_system& files);

// "(DATA & PROGRAMS) " for 0 and "(DATA ONLY) " for 1.
std::string_view option_text(int data_only);

// A backup set as BACKUP takes it, and the command line that shows it.
struct backup_command {
    std::string path;  // "C:\QV\*."
    platform::arguments words{};
    std::string shown{};  // "BACKUP C:\QV\*. A:"
};

// The sets of an item; for ITEM_DRIVES one for each marked drive letter.
std::vector<backup_command> backup_commands(selection item, const selection_item& chosen,
                                            const backup_dirs& directories,
                                            const office::backup_options& options,
                                            std::string_view marked_drives);

}  // namespace qv::backup
