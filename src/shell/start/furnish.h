// Gives an office's home whatever it lacks of the shipped files. What is there stays as it is.
#pragma once

#include <optional>

#include "platform/files/file_system.h"

namespace qv::shell {

struct furnish_failure {
    std::string step;  // "write /home/..."
    platform::dos_error error;
};

// Makes the home too, when this is its first use.
[[nodiscard]] std::optional<furnish_failure> furnish_home(const platform::file_system& files,
                                                          const std::filesystem::path& shipped);

}  // namespace qv::shell
