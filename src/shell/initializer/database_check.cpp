/*
 * Inspects the record files and creates the missing ones, stopping the program at a fault that it
 * cannot get past. check_databases either settles for a test that the files exist, or makes the
 * master and station files and then opens the wanted record files group by group. What a group
 * lacks goes to offer_to_create, which lists the files, asks once and creates them in order. The
 * create_window is opened at the first need and shared by the later groups. Failures go to the
 * fatal functions, which do not return.
 */
#include "office/files/file_creation.h"
#include "office/settings.h"
#include "platform/base/code_page.h"
#include "shell/initializer/checks.h"
#include "shell/initializer/notices.h"
#include "winlib/backdrop.h"

namespace qv::shell {
namespace {

using namespace winlib;
using office::file_id;
using office::file_table;

// The window in which files are offered and created, with a text area that scrolls.
class create_window {
public:
    // The member initializers run before the body, so behind_ takes the screen before the window
    // is drawn over it.
    explicit create_window(desktop& ui)
        : ui_(ui), behind_(ui.pc.screen), cursor_(ui.pc.screen, cursor_shape::normal) {
        open_titled_window(ui, WINDOW, " CREATE DATABASES ");
        ui.put_text(WINDOW.top + 1, WINDOW.left, repeated(WINDOW.width(), U'─'_cp), CYAN);
        ui.set_cursor(TEXT_AREA.top, TEXT_AREA.left);
    }

    void print(std::string_view characters) {
        constexpr platform::attribute TEXT_COLOUR = 0x03;
        ui_.pc.screen.print(characters, TEXT_COLOUR, TEXT_AREA);
        ui_.pc.screen.take_unread_text();  // it goes with the window, not to the user's terminal
        ui_.pc.refresh();
    }

private:
    // The sides are left, top, right and bottom. The text area begins on row 5, under the rule
    // that the constructor draws on row 4, so that scrolling text leaves the rule alone.
    static constexpr box WINDOW = {3, 3, 77, 20};
    static constexpr box TEXT_AREA = {WINDOW.left, WINDOW.top + 2, WINDOW.right, WINDOW.bottom};

    desktop& ui_;
    platform::saved_screen behind_;
    platform::scoped_cursor_shape cursor_;
};

std::string shown_path(const file_table& files, file_id id) {
    return platform::upper_case_path(files.path(id));
}

[[noreturn]] void fatal_status(desktop& ui, btrv_status status, std::string_view message,
                               std::string_view path) {
    fatal_error(ui, format("B%d", status), message, path);
}

// Returns only when the status is BTRV_OK. Otherwise the step that failed picks the message, and
// the program ends.
void require_created(desktop& ui, const file_table& files, file_id id,
                     office::creation_result result) {
    if (result.status == BTRV_OK) {
        return;
    }
    using enum office::creation_step;
    const std::string path = shown_path(files, id);
    switch (result.failed_step) {
        case create: fatal_status(ui, result.status, "Create file failure.", path);
        case open: fatal_status(ui, result.status, "Open file failure.", path);
        case find: fatal_status(ui, result.status, "Find record failure.", path);
        // This step pads the number: status 5 is shown as B05 here and as B5 for the other steps.
        case insert:
            fatal_error(ui, format("B%02d", result.status), "Insert record failure.", path);
    }
}

// The first open only tests for the file. One that exists but cannot be opened for update fails
// again at create_new, and once more at the second open, so it ends in the fatal error and is not
// overwritten.
void create_if_missing(desktop& ui, const std::string& path, const_byte_span contents) {
    if (ui.pc.files.open(path, platform::file_mode::update)) {
        return;
    }
    auto created = ui.pc.files.open(path, platform::file_mode::create_new);
    // Another workstation that starts at the same moment has just made it.
    if (!created && created.error() == platform::DOS_FILE_EXISTS &&
        ui.pc.files.open(path, platform::file_mode::update)) {
        return;
    }
    if (!created) {
        fatal_error(ui, created.error(), "Create file failure.", path);
    }
    // The sync runs only after a good write, and its error counts as a failed write, so that
    // contents which never reached the disk are not taken for a finished file.
    platform::dos_error error = created->write_at(0, contents);
    error = error != platform::DOS_OK ? error : created->sync();
    if (error != platform::DOS_OK) {
        // Half a file would pass for a whole one at the next start. The first error is the news.
        static_cast<void>(ui.pc.files.remove(path));
        fatal_error(ui, error, "Write record failure.", path);
    }
}

void init_master_files(desktop& ui, const office::data_directories& directories) {
    create_if_missing(ui, master_path(directories), bytes_of(office::new_master_record()));
    create_if_missing(ui, directories.station_path(), bytes_of(office::new_station_file()));
}

// False when the file is missing; anything else that is wrong with it is fatal.
bool inspect(desktop& ui, const file_table& files, file_id id) {
    const std::string path = shown_path(files, id);
    office::btrv_file file = files.open(id);
    if (file.status() == BTRV_FILE_NOT_FOUND) {
        return false;
    }
    // A file to which access is denied counts as present. Its record length is not looked at, and
    // it is not offered for creation.
    if (file.status() == BTRV_PERMISSION_DENIED) {
        return true;
    }
    if (!file.is_open()) {
        fatal_status(ui, file.status(), "Open file failure.", path);
    }
    platform::file_spec found;
    if (file.btrv_stat(found) != BTRV_OK) {
        fatal_status(ui, file.status(), "Status retrieval failure.", path);
    }
    // A file with another record length than the catalogue's is not taken for a missing one: the
    // program ends, and the file stays as it is.
    if (found.header.record_length != office::record_file_catalogue[id].record_length) {
        fatal_error(ui, "A20", "Record length mismatch. Possible conversion failure.", path);
    }
    // A run that was cut off may have left the file without its first location.
    if (id == office::FILE_INFO) {
        require_created(ui, files, id, office::ensure_first_location(files));
    }
    return true;
}

// One answer covers the whole list. Any key but Y or Enter ends the program, and files made for
// earlier groups stay.
void offer_to_create(desktop& ui, create_window& window, const file_table& files,
                     std::string_view title, const std::vector<file_id>& missing) {
    window.print("\r\n" + std::string(title) + "\r\n\n");
    for (const file_id id : missing) {
        window.print(format("  %s\r\n", shown_path(files, id).c_str()));
    }
    // The backspace puts the cursor back on the Y that is offered, which Enter accepts.
    window.print("\r\nPress 'Y' to create files or 'N' to quit: Y\b");
    if (!accepts_yes(ui)) {
        fatal_exit(ui);
    }
    window.print("\r\n\n");
    for (const file_id id : missing) {
        window.print(format("Creating %s...", shown_path(files, id).c_str()));
        // The result is kept while inspect looks at a file that turned up meanwhile. If inspect
        // finds it gone again, this first result still says that the creation failed, and
        // require_created ends the program with it.
        const office::creation_result created = office::create_file(files, id);
        // Another workstation that starts at the same moment has made it since it was found
        // missing: it is checked as a file that was there.
        if (created.status == BTRV_FILE_EXISTS &&
            created.failed_step == office::creation_step::create && inspect(ui, files, id)) {
            window.print("...Made at another workstation\r\n");
            continue;
        }
        require_created(ui, files, id, created);
        window.print("...Created\r\n");
        if (id == office::FILE_GL_CODES) {
            window.print("   Initializing GL CODE database...Database initialized\r\n");
        }
    }
}

// The files of a group that are wanted and fail a test.
template <class Test>
std::vector<file_id> missing_of(const office::creation_group& group, const run_settings& settings,
                                Test is_there) {
    std::vector<file_id> missing;
    for (const file_id id : group.files) {
        // The inventory setting is looked at before the test, so an unwanted inventory file is not
        // even opened. That matters with inspect as the test, since it can end the program.
        if ((settings.inventory || !is_inventory_file(id)) && !is_there(id)) {
            missing.push_back(id);
        }
    }
    return missing;
}

// Asks only whether the paths exist and opens nothing. It stops at the first group that lacks a
// file.
bool all_exist(const platform::file_system& drives, const file_table& files,
               const run_settings& settings) {
    return std::ranges::all_of(office::creation_groups, [&](const office::creation_group& group) {
        return missing_of(group, settings,
                          [&](file_id id) { return drives.exists(files.path(id)); })
            .empty();
    });
}

}  // namespace

check_result check_databases(desktop& ui, const file_table& files, const run_settings& settings) {
    // With the files in place this returns before anything is opened or made. If one is missing,
    // the setting is overridden: the notice appears and the full check follows.
    if (settings.db_level == check_depth::existence) {
        if (all_exist(ui.pc.files, files, settings)) {
            return check_result::passed;
        }
        ui.put_text(24, 11, "LEVEL 1 OVERRIDE!", BAR_COLOUR);
    }
    init_master_files(ui, files.directories());

    // Empty until a group lacks a file. After the loop, a window here means that files were
    // offered and the user agreed.
    std::optional<create_window> window;
    for (const office::creation_group& group : office::creation_groups) {
        // A group is inspected only once the missing files of the groups before it are there, so
        // the order of creation_groups is also the order of creation.
        const std::vector<file_id> missing =
            missing_of(group, settings, [&](file_id id) { return inspect(ui, files, id); });
        if (!missing.empty()) {
            offer_to_create(ui, window ? *window : window.emplace(ui), files, group.title, missing);
        }
    }
    if (window) {
        window->print("\r\n\nDatabase files created successfully.");
        ui.pc.pause(milliseconds(1500));
    }
    return check_result::passed;
}

}  // namespace qv::shell
