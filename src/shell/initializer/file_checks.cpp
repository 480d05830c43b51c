/*
 * Checks that CONFIG.SYS allows enough open files, and writes the list of screen file sizes when
 * there is none. Both checks either return passed or end the program. check_config_sys works out
 * the path, offers to make the file if it is absent, and otherwise judges the number in its FILES
 * line. check_screen_files opens the screen files one after the other to measure them, so while it
 * builds the list it also finds out whether one is missing.
 */
#include "office/screen_files.h"
#include "platform/program.h"
#include "shell/initializer/checks.h"
#include "shell/initializer/notices.h"

namespace qv::shell {
namespace {

using namespace winlib;
using platform::DOS_OK;

constexpr int REQUIRED_FILES = 20;

// Beside the command interpreter when COMSPEC names one on a drive of the office. The host's
// own shell, which COMSPEC may name as a host path, is not the suite's interpreter: a .BAT runs
// through sh wherever it lies.
std::string config_sys_path(const platform::environment& variables) {
    // Without COMSPEC the empty text has no drive, and the path is C:\CONFIG.SYS. With
    // c:\DOS\COMMAND.COM it is C:\DOS\CONFIG.SYS.
    const std::optional<std::string> interpreter = variables.get("COMSPEC");
    const platform::path_parts parts = platform::split_path(interpreter.value_or(""));
    if (parts.drive.empty()) {
        return "C:\\CONFIG.SYS";
    }
    return upper_case(parts.drive) + parts.directory + "CONFIG.SYS";
}

// The number of the first FILES line, which is 0 without an '='.
std::optional<int> files_statement(std::string_view contents) {
    for (const std::string_view line : split_lines(contents)) {
        // Case does not matter, but the word must open the line, so one with a blank in front is
        // passed over.
        if (upper_case(line).starts_with("FILES")) {
            const std::size_t equals = line.find('=');
            // A bare FILES gives 0, which check_config_sys reports as too low (A06) and not as
            // missing (A05).
            return equals == std::string_view::npos ? 0 : leading_int(line.substr(equals + 1));
        }
    }
    return std::nullopt;
}

// Ends the program after either answer: a new CONFIG.SYS takes effect only when the machine
// restarts.
[[noreturn]] void offer_config_sys(desktop& ui, const std::string& path) {
    constexpr box WINDOW = {16, 3, 67, 6};
    const auto put_line = [&](int line, std::string_view characters) {
        ui.put_text(WINDOW.top + line, WINDOW.left + 1, characters, CYAN);
    };
    open_titled_window(ui, WINDOW, " CONFIG.SYS ");
    put_line(1, "No config.sys file found.");
    put_line(2, "Shall I make one and proceed? (Y/N): Y");
    ui.cursor_move(-1);

    const bool wanted = accepts_yes(ui);
    if (wanted) {
        // The value written just meets REQUIRED_FILES, so the next start gets past this check.
        if (const auto error = ui.pc.files.replace_file(path, "FILES=20\nBUFFERS=20\n");
            error != DOS_OK) {
            fatal_error(ui, error, "File create failure.", path);
        }
    }
    // The question is cleared first, since the prompt that replaces it is shorter and would leave
    // its end showing.
    ui.fill_area(WINDOW, CYAN);
    put_line(1,
             wanted ? "You'll have to restart your machine now." : "You'll have to make one then.");
    put_line(2, "Press a key to continue...");
    wait_keystroke(ui);
    fatal_exit(ui);
}

std::int64_t size_of_screen_file(desktop& ui, std::string_view name) {
    const auto screen_file = ui.pc.files.open(name, platform::file_mode::read);
    if (!screen_file) {
        fatal_error(ui, screen_file.error(), "Open file failure.", name);
    }
    const platform::dos_result<std::int64_t> size = screen_file->size();
    if (!size) {
        fatal_error(ui, size.error(), "Status retrieval failure.", name);
    }
    return *size;
}

}  // namespace

check_result check_config_sys(desktop& ui) {
    const std::string path = config_sys_path(ui.pc.variables);
    if (!ui.pc.files.exists(path)) {
        offer_config_sys(ui, path);
    }
    const platform::dos_result<std::string> contents = ui.pc.files.read_file(path);
    if (!contents) {
        fatal_error(ui, contents.error(), "Open file failure.", path);
    }
    const std::optional<int> files = files_statement(*contents);
    if (!files) {
        fatal_error(ui, "A05", "FILES= statement missing.", path);
    }
    if (*files < REQUIRED_FILES) {
        fatal_error(ui, "A06", "FILES= must be at least 20.", path);
    }
    return check_result::passed;
}

check_result check_screen_files(desktop& ui) {
    constexpr std::string_view SIZES_FILE = "SIZES.SCR";
    if (ui.pc.files.open(SIZES_FILE, platform::file_mode::read)) {
        return check_result::passed;
    }
    // Written only when it is complete, since a file that exists is never looked at again.
    std::string sizes;
    for (const std::string_view name : office::SCREEN_FILES) {
        // The size goes through 16 bits: 32767 is written as it is, but 40000 as -25536.
        sizes += format("%d\n", static_cast<std::int16_t>(size_of_screen_file(ui, name)));
    }
    if (const auto error = ui.pc.files.replace_file(SIZES_FILE, sizes); error != DOS_OK) {
        fatal_error(ui, error, "Create file failure.", SIZES_FILE);
    }
    return check_result::passed;
}

}  // namespace qv::shell
