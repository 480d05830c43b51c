#include "reclib/record_program.h"

#include <cstdlib>

#include "office/settings.h"

namespace qv::reclib {

using namespace office;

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

bool record_program::read_info() {
    const std::optional<settings_failure> failure = read_info_area(pc.files, files, info);
    if (!failure) {
        return true;
    }
    const char* const path = failure->path.c_str();
    if (failure->step == settings_step::open) {
        show_message(format("Error opening %s - %d", path, failure->code));
    } else if (failure->step == settings_step::close) {
        show_message(format("Error closing %s - %d", path, failure->code));
    } else if (failure->in_record_file) {
        show_message(
            format("Error reading %s - %d, please run INFO and try again", path, failure->code));
    } else {
        show_message(format("Error reading %s - %d", path, failure->code));
    }
    return false;
}

bool record_program::load_location(int number) {
    // Read each time: another workstation may have changed the location in INFO meanwhile.
    const std::optional<settings_failure> failure =
        read_location(files, std::abs(number), info.location);
    if (!failure) {
        return true;
    }
    const char* const path = failure->path.c_str();
    if (failure->step == settings_step::open) {
        show_message(format("Error opening [INFODB]:%s - %d", path, failure->code));
    } else if (failure->step == settings_step::close) {
        show_message(format("Error closing %s - %d", path, failure->code));
    } else if (number >= 0) {
        show_message(format("No location %d found in %s - %d", number + 1, path, failure->code));
    }
    return false;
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
