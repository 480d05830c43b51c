// The drives that a whole-drive backup can take: those of the office's home from C: on.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/files/file_system.h"

namespace qv::backup {

struct drive_entry {
    char letter;
    std::string label;  // "No Label" when the drive has none
    std::int64_t size_bytes;
    std::int64_t used_bytes;
    bool is_remote;
    bool marked = false;
};

std::vector<drive_entry> scan_drives(const platform::file_system& files);

// A size in five columns, as "1234M", and in G or T where megabytes would not fit.
std::string size_text(std::int64_t bytes);

// A line of the drive list.
std::string drive_line(const drive_entry& drive);

}  // namespace qv::backup
