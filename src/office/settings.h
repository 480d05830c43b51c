// The settings that programs start with: the workstation's station file, a location's record,
// and the paths of the master file and QVCFG. Each program words a failure in its own way.
#pragma once

#include <optional>
#include <string>

#include "office/files/file_table.h"
#include "office/records/info_area.h"
#include "office/records/master_record.h"
#include "platform/files/file_system.h"

namespace qv::office {

std::string master_path(const data_directories& directories);
std::string config_path(const data_directories& directories);

// What a new office starts with.
master_record new_master_record();
info_area new_station_file();

enum class settings_step { open, read, close };

struct settings_failure {
    settings_step step;
    std::string path;
    int code;  // a record manager's status in a record file, else a DOS error
    bool in_record_file = false;
};

// Fills `contents` from the start of a plain file, which must be that long.
[[nodiscard]] std::optional<settings_failure> read_settings_file(const platform::file_system& disk,
                                                                 const std::string& path,
                                                                 byte_span contents);
// Locations count from 0.
[[nodiscard]] std::optional<settings_failure> read_location(const file_table& files, int number,
                                                            location_record& location);
// The station file, and the first location over its beginning.
[[nodiscard]] std::optional<settings_failure> read_info_area(const platform::file_system& disk,
                                                             const file_table& files,
                                                             info_area& info);

}  // namespace qv::office
