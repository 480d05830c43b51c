#include "companions/info/office_settings.h"

#include <algorithm>

#include "office/settings.h"

namespace qv::companions {
namespace {

using namespace office;

std::string failure_text(const settings_failure& failure) {
    constexpr const char* STEPS[] = {"opening", "reading", "closing"};
    return format("Error %s %s - %d", STEPS[static_cast<int>(failure.step)], failure.path.c_str(),
                  failure.code);
}

settings_error read_locations(const file_table& files, std::vector<location_record>& locations) {
    record_file<location_record> file = files.open<location_record>(OPEN_READ_ONLY);
    if (!file.is_open()) {
        return failure_text({settings_step::open, file.path(), file.status(), true});
    }
    location_record location{};
    btrv_status status = file.btrv_get(GET_FIRST, INFO_BY_LOCATION, location);
    for (; status == BTRV_OK; status = file.btrv_get(GET_NEXT, INFO_BY_LOCATION, location)) {
        locations.push_back(location);
    }
    if (!is_not_found(status) || locations.empty() || locations.front().number != 0) {
        return failure_text({settings_step::read, file.path(), status, true});
    }
    return std::nullopt;
}

settings_error write_location(record_file<location_record>& file, const location_record& location) {
    location_record found{};
    const le<std::int16_t> key = location.number;
    btrv_status status = file.btrv_get(GET_EQUAL, INFO_BY_LOCATION, key, found);
    if (status == BTRV_OK) {
        status = file.btrv_update(location);
    } else if (is_not_found(status)) {
        status = file.btrv_insert(location);
    }
    return status == BTRV_OK ? settings_error{}
                             : format("Error writing %s - %d", file.path().c_str(), status);
}

template <stored_layout Record>
bool same_bytes(const Record& one, const Record& other) {
    return std::ranges::equal(bytes_of(one), bytes_of(other));
}

template <stored_layout Record>
settings_error replace_if_changed(const platform::file_system& disk, const std::string& path,
                                  const Record& changed, Record& stored) {
    if (same_bytes(changed, stored)) {
        return std::nullopt;
    }
    if (const platform::dos_error error = disk.replace_file(path, as_characters(bytes_of(changed)));
        error != platform::DOS_OK) {
        return format("Error writing %s - %d", path.c_str(), error);
    }
    stored = changed;
    return std::nullopt;
}

// QVCFG is shared with the backup, which may have changed its own bytes meanwhile: only this
// workstation's colour set goes from the editor's copy into the file as it is now.
settings_error write_colour_set(const platform::file_system& disk, const data_directories& where,
                                const office_settings& changed, office_settings& stored) {
    const int user = where.workstation();
    if (user < 0 || user >= WORKSTATION_COUNT ||
        changed.config.colour_set_numbers[user] == stored.config.colour_set_numbers[user]) {
        return std::nullopt;
    }
    config_record now{};
    if (const auto failure = read_settings_file(disk, config_path(where), writable_bytes_of(now))) {
        return failure_text(*failure);
    }
    config_record wanted = now;
    wanted.colour_set_numbers[user] = changed.config.colour_set_numbers[user];
    if (const settings_error error = replace_if_changed(disk, config_path(where), wanted, now)) {
        return error;
    }
    stored.config = wanted;
    return std::nullopt;
}

template <std::size_t... N>
void zero_padded(text<N>&... texts) {
    const auto pad = []<std::size_t Width>(text<Width>& characters) {
        characters = text<Width>(characters.trimmed());
    };
    (pad(texts), ...);
}

// Another workstation's INFO may have saved since this one read the settings; writing this
// editor's copy would put back every value as it was read. What this editor changed must still
// be stored as it read it.
settings_error changed_meanwhile(const platform::file_system& disk, const file_table& files,
                                 const office_settings& changed, const office_settings& stored) {
    const std::string refusal =
        "Another workstation saved the settings meanwhile; reopen INFO to change them.";
    const bool locations_changed =
        !std::ranges::equal(changed.locations, stored.locations, same_bytes<location_record>);
    if (locations_changed) {
        std::vector<location_record> now;
        if (const settings_error error = read_locations(files, now)) {
            return error;
        }
        for (std::size_t index = 0; index < changed.locations.size(); ++index) {
            const bool ours_changed =
                index >= stored.locations.size() ||
                !same_bytes(stored.locations[index], changed.locations[index]);
            const bool theirs_changed =
                index < stored.locations.size()
                    ? index >= now.size() || !same_bytes(stored.locations[index], now[index])
                    : index < now.size();
            if (ours_changed && theirs_changed) {
                return refusal;
            }
        }
    }
    if (!same_bytes(changed.master, stored.master)) {
        master_record now{};
        if (const auto failure = read_settings_file(disk, master_path(files.directories()),
                                                    writable_bytes_of(now))) {
            return failure_text(*failure);
        }
        if (!same_bytes(now, stored.master)) {
            return refusal;
        }
    }
    return std::nullopt;
}

}  // namespace

settings_error load_settings(const platform::file_system& disk, const file_table& files,
                             office_settings& settings) {
    const data_directories& where = files.directories();
    const auto read = [&](const std::string& path, byte_span contents) -> settings_error {
        const auto failure = read_settings_file(disk, path, contents);
        return failure ? settings_error(failure_text(*failure)) : std::nullopt;
    };
    settings_error error = read(where.station_path(), writable_bytes_of(settings.station));
    error = error ? error : read(master_path(where), writable_bytes_of(settings.master));
    error = error ? error : read(config_path(where), writable_bytes_of(settings.config));
    return error ? error : read_locations(files, settings.locations);
}

settings_error save_settings(const platform::file_system& disk, const file_table& files,
                             const office_settings& changed, office_settings& stored) {
    const data_directories& where = files.directories();
    if (const settings_error error = changed_meanwhile(disk, files, changed, stored)) {
        return error;
    }
    if (!std::ranges::equal(changed.locations, stored.locations, same_bytes<location_record>)) {
        record_file<location_record> file = files.open<location_record>();
        if (!file.is_open()) {
            return failure_text({settings_step::open, file.path(), file.status(), true});
        }
        for (std::size_t index = 0; index < changed.locations.size(); ++index) {
            const location_record& location = changed.locations[index];
            if (index < stored.locations.size() && same_bytes(stored.locations[index], location)) {
                continue;
            }
            if (const settings_error error = write_location(file, location)) {
                return error;
            }
        }
        stored.locations = changed.locations;
    }
    settings_error error =
        replace_if_changed(disk, where.station_path(), changed.station, stored.station);
    error =
        error ? error : replace_if_changed(disk, master_path(where), changed.master, stored.master);
    error = error ? error : write_colour_set(disk, where, changed, stored);
    if (const std::string_view typed = changed.new_master_password.trimmed();
        !error && !typed.empty()) {
        const password chosen =
            typed == REMOVE_PASSWORD ? password::padded() : changed.new_master_password;
        if (set_master_password(disk, where, chosen) != platform::DOS_OK) {
            error = "Error writing the master password";
        }
    }
    return error;
}

office_settings as_stored(office_settings settings) {
    for (location_record& place : settings.locations) {
        zero_padded(place.firm_name, place.address, place.city_line, place.phone, place.company_id,
                    place.state_code, place.interest_template, place.veteran_codes);
    }
    user_settings& user = settings.station.user;
    zero_padded(user.word_processing_command, user.bookkeeping_command, user.data_finder_command,
                user.extra_command, user.inventory_command);
    return settings;
}

bool differ(const office_settings& one, const office_settings& other) {
    return !std::ranges::equal(one.locations, other.locations, same_bytes<location_record>) ||
           !same_bytes(one.station, other.station) || !same_bytes(one.master, other.master) ||
           !same_bytes(one.config, other.config) || !one.new_master_password.trimmed().empty();
}

location_record new_location(const office_settings& settings) {
    location_record location = settings.locations.front();
    const auto highest = std::ranges::max(
        settings.locations, {}, [](const location_record& l) { return l.number.value(); });
    location.number = static_cast<std::int16_t>(highest.number.value() + 1);
    location.firm_name = {};
    location.address = {};
    location.city_line = {};
    location.phone = {};
    return location;
}

}  // namespace qv::companions
