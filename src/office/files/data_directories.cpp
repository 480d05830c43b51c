/*
 * Settles all the directories once, at construction, with QVREST filling the gaps; the path
 * methods then only join names to that set.
 */
#include "office/files/data_directories.h"

#include "platform/base/strings.h"
#include "platform/environment.h"
#include "platform/files/paths.h"

namespace qv::office {
namespace {

// In the order of data_directory, whose values index both this array and paths_.
constexpr std::array VARIABLES = {"QVREST", "QVDATA", "QVSURV", "QVARPT",
                                  "QVXTRA", "QVINFO", "QVIVTY"};

}  // namespace

data_directories::data_directories(const platform::environment& variables,
                                   std::string_view default_root)
    : workstation_(leading_int(variables.get("QVUSER").value_or(""))) {
    // Must precede the loop, whose first turn is QVREST itself: if unset it keeps this default,
    // and later directories fall back on the result.
    paths_[QVREST] = default_root;
    for (std::size_t directory = 0; directory < paths_.size(); ++directory) {
        const std::string value = variables.get(VARIABLES[directory]).value_or("");
        paths_[directory] = value.empty() ? paths_[QVREST] : value;
    }
}

data_directories data_directories::on_drive(char letter) const {
    data_directories completed = *this;
    for (std::string& directory : completed.paths_) {
        if (!platform::has_drive(directory)) {
            // For the letter c, \qv becomes C:\QV.
            directory = upper_case(format("%c:%s", letter, directory.c_str()));
        }
    }
    return completed;
}

std::string data_directories::path(data_directory directory, std::string_view name) const {
    return platform::join_path(paths_[directory], name);
}

std::string data_directories::station_path() const {
    // Workstation 7 gets info.007.
    return path(QVINFO, format("info.%03d", workstation_));
}

}  // namespace qv::office
