/*
 * Starts the backup program, keeps its options and reads its keys. backup_main checks the record
 * manager, reads the station and location, builds the list, reads the options and scans the
 * drives, then hands over to selection_list once the user accepts the warning. These steps share
 * one backup_utility object that the earlier ones fill for the later ones, so their order matters.
 * A failed check of the record manager, station or location ends the program with code 1.
 */
#include "backup/backup_utility.h"

#include "office/files/btrv_file.h"
#include "office/help.h"
#include "office/settings.h"
#include "platform/program.h"
#include "winlib/backdrop.h"

namespace qv::backup {
namespace {

using namespace winlib;
using office::settings_step;

// Only the backup part of the record is read and written, at this offset, so the rest of QVCFG
// stays as it is.
constexpr std::int64_t OPTIONS_OFFSET = offsetof(office::config_record, backup);
constexpr int HELP_COLUMN = 50;

// The exception carries exit code 1 up through backup_main, so the callers need no failure path of
// their own.
[[noreturn]] void fail_to_start(platform::machine& pc, const std::string& message) {
    pc.screen.print(message);
    throw platform::program_exit{1};
}

void read_station_and_location(backup_utility& app) {
    platform::machine& pc = app.ui.pc;
    const std::string station_path = app.files.directories().station_path();
    if (const auto failure =
            office::read_settings_file(pc.files, station_path, writable_bytes_of(app.station))) {
        const char* const path = failure->path.c_str();
        fail_to_start(
            pc,
            failure->step == settings_step::open
                ? format("\nError: Open file failure, %s, DOS Error #%d\n", path, failure->code)
                : format("\nError: Read file failure, %s, DOS Error #%d\n", path, failure->code));
    }
    // The record is dropped when the function returns: what counts is that it can be read, and the
    // program ends here if it cannot.
    office::location_record location{};
    if (const auto failure = office::read_location(app.files, 0, location)) {
        const char* const path = failure->path.c_str();
        fail_to_start(pc, failure->step == settings_step::open
                              ? format("\nError: Open file failure, %s, Btrieve Error #%d\n", path,
                                       failure->code)
                              : format("\nError: Read record failure, %s, Btrieve Error #%d\n",
                                       path, failure->code));
    }
}

void draw_frame(backup_utility& app) {
    draw_backdrop(app.ui);
    draw_program_title(app.ui, "QVBACKER", "Vers 1.01");
    show_clock(app.ui);
}

void scan_the_drives(backup_utility& app) {
    constexpr box WINDOW = {20, 9, 59, 10};
    const platform::saved_screen behind = app.ui.save_screen();
    app.ui.open_window(WINDOW, frame_style::double_top_and_bottom, CYAN);
    app.ui.put_text(WINDOW.top, WINDOW.left, centered("Scanning Drives", WINDOW.width()), WHITE);
    app.ui.put_text(WINDOW.bottom, WINDOW.left, centered("- ONE MOMENT PLEASE -", WINDOW.width()),
                    CYAN);
    // scan_drives gets only the file system and not the screen, so the notice has to be shown
    // before it starts.
    app.ui.pc.refresh();
    app.drives = scan_drives(app.ui.pc.files);
}

// False when the user would rather not go on.
bool heeds_warning(backup_utility& app) {
    constexpr std::array<std::string_view, 5> LINES = {
        " ", "  You should have a  substantial  quantity of  FORMATTED  DISKETTES",
        "prepared before using this program.", " ", "Continue with QVBACKER? (Y/N): Y"};
    constexpr box WINDOW = {6, 5, 74, 5 + static_cast<int>(LINES.size()) - 1};
    const platform::saved_screen behind = app.ui.save_screen();
    app.ui.open_window(WINDOW, frame_style::double_top_and_bottom, CYAN);
    for (std::size_t line = 0; line < LINES.size(); ++line) {
        app.ui.put_text(WINDOW.top + static_cast<int>(line), WINDOW.left, LINES[line], WHITE);
    }
    // The cursor goes on the Y that ends the last line, the answer Enter gives. That line has 32
    // characters and starts in column 6, so the cursor stands in column 37.
    app.ui.set_cursor(WINDOW.bottom, WINDOW.left + static_cast<int>(LINES.back().size()) - 1);
    const auto cursor = app.ui.set_cursor_shape(cursor_shape::normal);
    for (;;) {
        const key_code key = app.ui.wait_keystroke([&] { return show_clock(app.ui); });
        if (key == KEY_ENTER || to_upper(key) == 'Y') {
            return true;
        }
        if (key == KEY_F3 || to_upper(key) == 'N') {
            return false;
        }
    }
}

}  // namespace

backup_utility::backup_utility(platform::machine& pc)
    : ui(pc),
      files(pc.records, office::data_directories(pc.variables)),
      directories(read_backup_dirs(pc.variables, pc.files)) {
    help.book = text<13>("qvhelp");
}

void backup_utility::read_options() {
    const auto config =
        ui.pc.files.open(office::config_path(files.directories()), platform::file_mode::read);
    // Reading into a local keeps a failed read from leaving the options half filled.
    office::backup_options stored{};
    if (config && config->read_at(OPTIONS_OFFSET, writable_bytes_of(stored)) == platform::DOS_OK) {
        options = stored;
    }
}

void backup_utility::save_options(const office::backup_options& changed) {
    // This run uses them even when QVCFG cannot keep them for the next.
    options = changed;
    const std::string path = office::config_path(files.directories());
    auto config = ui.pc.files.open(path, platform::file_mode::update);
    platform::dos_error error = config.error();
    // Each step runs only if the one before worked, so error ends up with the code of the first
    // that failed: open, write or sync.
    if (config &&
        (error = config->write_at(OPTIONS_OFFSET, bytes_of(changed))) == platform::DOS_OK) {
        error = config->sync();
    }
    if (error != platform::DOS_OK) {
        constexpr box WINDOW = {5, 17, 74, 20};
        const platform::saved_screen behind = ui.save_screen();
        ui.open_window(WINDOW, frame_style::double_top_and_bottom, CYAN);
        ui.put_text(WINDOW.top, WINDOW.left + 1,
                    format("The options could not be saved in %s - DOS error %d.",
                           ui.pc.files.full_path(path).c_str(), error),
                    WHITE);
        ui.put_text(WINDOW.top + 1, WINDOW.left + 1, "They hold for this run of QVBACKER only.",
                    WHITE);
        ui.put_text(WINDOW.bottom, WINDOW.left + 1, "Press any key to continue...", WHITE);
        static_cast<void>(ui.get_keystroke());
    }
}

// Esc never reaches the caller: it fills the help block, runs help as a child program and waits
// for the next key. The result of help is ignored, so a failure there just leaves the user at the
// same place.
key_code backup_utility::read_key(int topic, int function, int row) {
    for (;;) {
        const key_code key = ui.wait_keystroke([&] { return show_clock(ui); });
        if (key != KEY_ESC) {
            return key;
        }
        help.topic = static_cast<std::int16_t>(topic);
        help.function = static_cast<std::int16_t>(function);
        help.row = static_cast<std::int16_t>(row);
        help.column = HELP_COLUMN;
        static_cast<void>(office::run_help(ui.pc.children, help));
    }
}

int backup_main(platform::machine& pc, const platform::arguments& /*words*/) {
    pc.screen.clear();
    const platform::scoped_cursor_shape hidden(pc.screen, cursor_shape::hidden);
    backup_utility app(pc);
    // The location is read through the record manager, so this check has to come before
    // read_station_and_location.
    if (platform::record_manager_version version{};
        office::btrv_version(pc.records, version) != BTRV_OK) {
        fail_to_start(pc, "Error obtaining BTRIEVE version\n");
    }
    read_station_and_location(app);
    // The rows take their folders from the station's commands, so the station must have been read
    // by now.
    app.items = selection_items(app.directories, app.station.user, pc.files);
    draw_frame(app);
    app.read_options();
    scan_the_drives(app);
    // Declining returns 1, the same code as a failed start; coming back from the list returns 0.
    if (!heeds_warning(app)) {
        pc.screen.clear();
        return 1;
    }
    app.selection_list();
    pc.screen.clear();
    return 0;
}

}  // namespace qv::backup
