// What the case, accounts-receivable and export programs have in common, as the one object that
// their modules pass around: the console, the files, the settings and the case in hand. A program
// with more state derives from it.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "office/access_rights.h"
#include "office/files/file_table.h"
#include "office/records/case_detail_record.h"
#include "office/records/case_record.h"
#include "office/records/info_area.h"
#include "reclib/entry/screen_files.h"
#include "reclib/toolkit/console.h"

namespace qv::reclib {

// What a program offers on every entry screen. One that is left empty does nothing.
struct screen_hooks {
    // F12 and Alt-F2.
    std::function<void()> todo_screen;
    // Esc in a location field: the location chosen, from 0.
    std::function<std::optional<int>()> select_facility;
};

class record_program : public console {
public:
    explicit record_program(platform::machine& machine, office::access_rights rights = {});

    // A member that returns false has told the user why.

    // Opens the two case files, which stay open. Every other file is opened for one use.
    [[nodiscard]] bool open_db(btrv_open_mode mode = OPEN_NORMAL);
    // Closes all files, which gives up their locks.
    void close_db();
    // Fills `info` from the station file and the first location.
    [[nodiscard]] bool read_info();
    // Puts a location, counted from 0, into `info`. Under a negative number it may be missing
    // without a message.
    [[nodiscard]] bool load_location(int number);

    // Opens a side file, calls `use` with its record_file<Record>& and closes it. False when it
    // would not open.
    template <class Record, class Use>
    bool with_file(Use use) {
        office::record_file<Record> file = files.file<Record>();
        if (!open_side_file(file)) {
            return false;
        }
        use(file);
        close_side_file(file);
        return true;
    }
    // Its two halves, for a file that stays open over several steps.
    [[nodiscard]] bool open_side_file(office::btrv_file& file);
    void close_side_file(office::btrv_file& file);

    // Shows "<what> <path> - <status>" as show_message() does.
    bool show_file_error(std::string_view what, const office::btrv_file& file);

    office::access_rights access_level;
    office::file_table files;
    office::record_file<office::case_record> case_file;
    office::record_file<office::case_detail_record> detail_file;
    office::info_area info{};

    office::case_record current_case{};
    office::case_detail_record case_detail{};
    bool case_loaded = false;  // the two hold a stored case, not a new one

    screen_files screens{*this};
    screen_hooks hooks;
};

}  // namespace qv::reclib
