// All that the INFO editor changes, read in one go and written back file by file. Each file is
// replaced whole, so that a program that reads it finds either the old settings or the new.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "office/files/file_table.h"
#include "office/passwords.h"
#include "office/records/config_record.h"
#include "office/records/info_area.h"
#include "office/records/master_record.h"

namespace qv::companions {

// Typed alone in place of a password, it leaves the password blank.
inline constexpr std::string_view REMOVE_PASSWORD = "-";

struct office_settings {
    std::vector<office::location_record> locations;  // by number, from 0
    office::info_area station{};                     // of this workstation
    office::master_record master{};
    office::config_record config{};
    // Typed in place of the master password; blank keeps it, REMOVE_PASSWORD removes it.
    office::password new_master_password = office::password::padded();
};

// A line for the user when something could not be read or written.
using settings_error = std::optional<std::string>;

settings_error load_settings(const platform::file_system& disk, const office::file_table& files,
                             office_settings& settings);

// Writes what differs from `stored`, which then holds what was written.
settings_error save_settings(const platform::file_system& disk, const office::file_table& files,
                             const office_settings& changed, office_settings& stored);

// As the files keep them: the texts of the locations and the menu's commands end in zero bytes,
// where the screen pads them with blanks.
office_settings as_stored(office_settings settings);
// Whether there is anything to save.
bool differ(const office_settings& one, const office_settings& other);

// A copy of a location under the next free number.
office::location_record new_location(const office_settings& settings);

}  // namespace qv::companions
