#include "reclib/record_program.h"

#include <cstdlib>

namespace qv::reclib {
namespace {

using namespace office;

btrv_status get_location(record_file<location_record>& file, int number,
                         location_record& location) {
    const le<std::int16_t> key(static_cast<std::int16_t>(number));
    return file.btrv_get(GET_EQUAL, INFO_BY_LOCATION, key, location);
}

}  // namespace

record_program::record_program(platform::machine& machine, access_rights rights)
    : console(machine),
      access_level(rights),
      files(machine.records, data_directories(machine.variables)),
      case_file(files.file<case_record>()),
      detail_file(files.file<case_detail_record>()) {}

bool record_program::open_db(btrv_open_mode mode) {
    const auto opens = [&](file_id id, btrv_file& file) {
        if (file.btrv_open(mode) == BTRV_OK) {
            return true;
        }
        print_row(MESSAGE_ROW,
                  format("Error opening [%d]:%s - %d.", id, file.path().c_str(), file.status()));
        print_row(PROMPT_ROW, "Press any key to return to the Main Menu.");
        pc.keyboard.read();
        close_db();
        return false;
    };
    return opens(FILE_CASES, case_file) && opens(FILE_CASE_DETAILS, detail_file);
}

void record_program::close_db() {
    for (btrv_file* file : std::initializer_list<btrv_file*>{&case_file, &detail_file}) {
        const btrv_status status = file->btrv_close();
        if (status != BTRV_OK && status != BTRV_NOT_OPEN && status != BTRV_NOT_LOADED) {
            pc.screen.print(format("error closing %s - %d\n", file->path().c_str(), status));
        }
    }
    // A record manager that refuses this has stopped, and holds nothing.
    static_cast<void>(btrv_reset(files.manager()));
}

bool record_program::read_station_file() {
    const std::string path = files.directories().station_path();
    const auto station = pc.files.open(path, platform::file_mode::read);
    if (!station) {
        show_message(format("Error opening %s - %d", path.c_str(), station.error()));
        return false;
    }
    const platform::dos_error error = station->read_at(0, writable_bytes_of(info));
    if (error != platform::DOS_OK) {
        show_message(format("Error reading %s - %d\n", path.c_str(), error));
    }
    return error == platform::DOS_OK;
}

bool record_program::read_info() {
    loaded_location_.reset();
    if (!read_station_file()) {
        return false;
    }
    record_file<location_record> file = files.open<location_record>();
    if (!file.is_open()) {
        show_file_error("Error opening", file);
        return false;
    }
    const bool found = get_location(file, 0, info.location) == BTRV_OK;
    if (!found) {
        show_message(format("Error reading %s - %d, please run INFO and try again",
                            file.path().c_str(), file.status()));
    }
    if (file.btrv_close() != BTRV_OK) {
        show_file_error("Error closing", file);
        return false;
    }
    return found;
}

bool record_program::load_location(int number) {
    if (loaded_location_ == std::abs(number)) {
        return true;
    }
    record_file<location_record> file = files.open<location_record>();
    const char* const path = file.path().c_str();
    if (!file.is_open()) {
        show_message(format("Error opening [INFODB]:%s - %d", path, file.status()));
        return false;
    }
    const bool found = get_location(file, std::abs(number), info.location) == BTRV_OK;
    if (found) {
        loaded_location_ = std::abs(number);
    } else if (number >= 0) {
        show_message(format("No location %d found in %s - %d", number + 1, path, file.status()));
    }
    if (file.btrv_close() != BTRV_OK) {
        show_file_error("Error closing", file);
        return false;
    }
    return found;
}

bool record_program::open_side_file(btrv_file& file) {
    if (file.btrv_open() != BTRV_OK) {
        show_file_error("error opening", file);
    }
    return file.is_open();
}

void record_program::close_side_file(btrv_file& file) {
    if (file.btrv_close() != BTRV_OK) {
        show_file_error("error closing", file);
    }
}

bool record_program::show_file_error(std::string_view what, const btrv_file& file) {
    return show_message(std::string(what) + format(" %s - %d", file.path().c_str(), file.status()));
}

}  // namespace qv::reclib
