// Where this workstation finds the office's files, as its environment variables say.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace qv::platform {
class environment;
}

namespace qv::office {

// Each is named after its variable. Those that are not set lie where QVREST does.
enum data_directory : int {
    QVREST,
    QVDATA,  // cases, folders, status
    QVSURV,  // survivors
    QVARPT,  // accounts receivable and preneed
    QVXTRA,  // notecards and to-do lists
    QVINFO,  // locations, the master file, station files
    QVIVTY,  // inventory
};

// Workstations are numbered from 0 to this; the station files' names have room for no more.
inline constexpr int LAST_WORKSTATION = 99;

class data_directories {
public:
    // `default_root` stands in for QVREST; its spelling shows in messages.
    explicit data_directories(const platform::environment& variables,
                              std::string_view default_root = "\\qv");

    // The same directories, those without a drive on this one and in capitals.
    data_directories on_drive(char letter) const;

    const std::string& operator[](data_directory directory) const { return paths_[directory]; }
    // The path of a file in one of them.
    std::string path(data_directory directory, std::string_view name) const;

    // QVUSER.
    int workstation() const { return workstation_; }
    // This workstation's info.NNN.
    std::string station_path() const;

private:
    std::array<std::string, QVIVTY + 1> paths_;
    int workstation_;
};

}  // namespace qv::office
