// QVBACKER: backs up the suite's data, the directories of the office's other programs, or whole
// drives, to the backup drive A: or B:. The user picks what from a list; each choice becomes
// one or more sets, which BACKUP copies one after the other. The options live in QVCFG.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "backup/backup_sets.h"
#include "backup/drive_table.h"
#include "office/files/file_table.h"
#include "office/records/parameter_blocks.h"
#include "winlib/desktop.h"

namespace qv::backup {

int backup_main(platform::machine& pc, const platform::arguments& words);

// What the utility knows while it runs.
class backup_utility {
public:
    explicit backup_utility(platform::machine& pc);

    // The options as QVCFG has them; a file that cannot be read leaves them as they were.
    void read_options();
    // Takes them for this run, and tells the user when QVCFG cannot keep them.
    void save_options(const office::backup_options& changed);

    // Waits for a key and keeps the clock going; Esc shows help on the topic.
    key_code read_key(int topic, int function, int row);

    void selection_list();
    void options_dialog();
    void drive_list();
    void backup_item(selection item);

    winlib::desktop ui;
    office::file_table files;
    backup_dirs directories;
    office::backup_options options{};
    office::info_area station{};
    std::array<selection_item, SELECTION_COUNT> items;
    std::vector<drive_entry> drives;
    office::help_block help{};
};

}  // namespace qv::backup
