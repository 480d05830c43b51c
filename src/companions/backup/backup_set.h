// What one backup set is: the command line that names it, and the files that belong to it.
//
//   BACKUP C:\QV\*. A:          the files of C:\QV without an extension
//   BACKUP C:\WP\*.* A: /s      all of C:\WP, with its subdirectories
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/programs/host_process.h"

namespace qv::companions {

struct backup_set {
    std::string directory;  // "C:\QV"
    std::string pattern;    // "*."
    char destination = 'A';
    bool subdirectories = false;
};

// Nothing for a command line that names no set.
std::optional<backup_set> parse_backup_set(const platform::arguments& words);

// A name as DOS matches it: '*' and '?' within the name and within the extension, and "*."
// for the names without one.
bool matches_pattern(std::string_view name, std::string_view pattern);

// Journals and lock files belong to the moment, not to the data.
bool is_left_out(std::string_view name);

}  // namespace qv::companions
