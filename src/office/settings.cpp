/*
 * Builds the starting contents of the master and station files and reads stored settings back. The
 * readers return nothing on success, otherwise the step that failed with its path and code.
 * read_info_area chains the plain-file reader and the record reader and stops at the first
 * failure.
 */
#include "office/settings.h"

#include "platform/base/code_page.h"

namespace qv::office {

std::string master_path(const data_directories& directories) {
    return directories.path(QVINFO, "master");
}

std::string config_path(const data_directories& directories) {
    return directories.path(QVDATA, "QVCFG");
}

master_record new_master_record() {
    master_record master{};
    // The names are filled up with blanks, so "Services" is stored with five after it. The names
    // not set here stay all zero bytes.
    master.folder_names[0] = text<13>::padded("Explanations");
    master.folder_names[1] = text<13>::padded("Services");
    return master;
}

info_area new_station_file() {
    info_area station{};
    for (printer_slot& slot : station.user.printers) {
        slot.port = text<5>("LPT1:");
        // No dot matches a letter of STYLE_LETTERS, so a slot serves no style until it is given
        // one.
        slot.styles = text<STYLE_COUNT>("····"_cp);
        slot.paper[STYLE_DOCUMENT].feed_mode = FEED_MANUAL;
        slot.paper[STYLE_FORM].feed_mode = FEED_SINGLE_SHEET;
        slot.paper[STYLE_REPORT].feed_mode = FEED_CONTINUOUS;
        slot.paper[STYLE_ENVELOPE].feed_mode = FEED_SINGLE_SHEET;
    }
    // This must follow the loop, which would overwrite it: the first slot takes all four styles.
    station.user.printers[0].styles = text<STYLE_COUNT>(STYLE_LETTERS);
    return station;
}

std::optional<settings_failure> read_settings_file(const platform::file_system& disk,
                                                   const std::string& path, byte_span contents) {
    const auto source = disk.open(path, platform::file_mode::read);
    if (!source) {
        return settings_failure{settings_step::open, path, source.error()};
    }
    if (const platform::dos_error error = source->read_at(0, contents); error != platform::DOS_OK) {
        return settings_failure{settings_step::read, path, error};
    }
    return std::nullopt;
}

std::optional<settings_failure> read_location(const file_table& files, int number,
                                              location_record& location) {
    record_file<location_record> file = files.open<location_record>(OPEN_READ_ONLY);
    const auto failure = [&](settings_step step) {
        return settings_failure{step, file.path(), file.status(), true};
    };
    if (!file.is_open()) {
        return failure(settings_step::open);
    }
    const le<std::int16_t> key(static_cast<std::int16_t>(number));
    if (file.btrv_get(GET_EQUAL, INFO_BY_LOCATION, key, location) != BTRV_OK) {
        return failure(settings_step::read);
    }
    // Closing is explicit so that its status can be reported; the location is already filled when
    // this step fails.
    if (file.btrv_close() != BTRV_OK) {
        return failure(settings_step::close);
    }
    return std::nullopt;
}

std::optional<settings_failure> read_info_area(const platform::file_system& disk,
                                               const file_table& files, info_area& info) {
    // The station file fills the whole of info, location included, so location 0 must be read
    // second or its record would be overwritten.
    std::optional<settings_failure> failure =
        read_settings_file(disk, files.directories().station_path(), writable_bytes_of(info));
    return failure ? failure : read_location(files, 0, info.location);
}

}  // namespace qv::office
