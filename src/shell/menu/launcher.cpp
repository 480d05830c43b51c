#include "shell/menu/launcher.h"

namespace qv::shell {
namespace {

using namespace winlib;
using platform::path_parts;
using platform::program_file;

// The high byte of a result word. An exit code has none.
constexpr int ENDED_BY_SIGNAL = 0x100;
constexpr int NOT_STARTED = 0x300;

struct command_line {
    path_parts program;
    std::string arguments;
};

command_line parse_command(std::string_view command) {
    command = trim(command);
    const std::size_t blank = std::min(command.find(' '), command.size());
    return {platform::split_path(command.substr(0, blank)),
            std::string(trim(command.substr(blank)))};
}

// The name to start a program by. An extension that leads nowhere gives way to the usual ones.
std::optional<std::string> locate(const platform::child_programs& children,
                                  const path_parts& program) {
    for (const std::string& name : {program.file_name(), program.name}) {
        if (children.find(program.folder() + name)) {
            return program.folder() + name;
        }
    }
    return std::nullopt;
}

void enter_directory(desktop& ui, const path_parts& program) {
    platform::dos_error error = platform::DOS_OK;
    std::string directory = program.directory;
    if (directory.size() > 1) {
        directory.pop_back();
    }
    if (!program.drive.empty()) {
        error = ui.pc.files.change_drive(program.drive.front());
    }
    if (error == platform::DOS_OK && !directory.empty()) {
        error = ui.pc.files.change_directory(program.drive + directory);
    }
    if (error != platform::DOS_OK) {
        ui.message_wait(format("Error changing directories to %s code %d",
                               (directory.empty() ? program.drive : directory).c_str(), error));
    }
}

void show_not_located(desktop& ui, const std::string& name) {
    constexpr box WINDOW = {20, 5, 60, 15};
    const auto put_line = [&](int line, std::string_view characters) {
        ui.put_text(WINDOW.top + line, WINDOW.left + 1, characters.substr(0, WINDOW.width() - 1),
                    CYAN);
    };
    const platform::saved_screen behind = ui.save_screen();
    ui.open_window(WINDOW, frame_style::double_top_and_bottom, CYAN);
    put_line(1, format("The %s file was not located.", name.c_str()));
    put_line(3, "This program may not have been bought");
    put_line(4, "or installed, or the menu's command for");
    put_line(5, "it may be wrong (see F5:INFO). Ask");
    put_line(6, "whoever looks after this computer.");
    put_line(9, "Press any key to continue.");
    ui.get_keystroke();
}

std::string shell_quoted(std::string_view word) {
    std::string quoted = "'";
    for (const char character : word) {
        quoted += character == '\'' ? "'\\''" : std::string(1, character);
    }
    return quoted + '\'';
}

platform::child_result run_through_shell(platform::child_programs& children,
                                         const program_file& program,
                                         const std::string& arguments) {
    const char* interpreter = program.kind == platform::program_kind::script ? "sh " : "";
    return children.run_command_line(interpreter + shell_quoted(program.host_path.native()) + ' ' +
                                     arguments);
}

int result_word(const platform::child_result& result) {
    if (!result.started()) {
        return NOT_STARTED + result.error;
    }
    return result.signal != 0 ? ENDED_BY_SIGNAL + result.signal : result.exit_code;
}

}  // namespace

std::optional<launch_mode> launch_mode_for(std::string_view word) {
    if (equal_ignoring_case(word, "NOSWAP")) {
        return launch_mode::through_shell;
    }
    return equal_ignoring_case(word, "NOEMS") ? std::optional(launch_mode::direct) : std::nullopt;
}

bool is_installed(const platform::machine& pc, std::string_view command) {
    return locate(pc.children, parse_command(command).program).has_value();
}

void run_program(desktop& ui, std::string_view command, launch_mode mode) {
    if (trim(command).empty()) {
        ui.message_wait("No path has been installed for this option.");
        return;
    }
    const auto [path, arguments] = parse_command(command);
    platform::child_programs& children = ui.pc.children;
    const platform::saved_directory start_directory(ui.pc.files);
    enter_directory(ui, path);

    const std::optional<std::string> name = locate(children, {"", "", path.name, path.extension});
    const std::optional<program_file> program = name ? children.find(*name) : std::nullopt;
    if (!program) {
        show_not_located(ui, upper_case(path.name));
        return;
    }
    ui.clear_message_area();
    ui.put_text(22, 1, "Exiting to directory: " + path.folder(), WHITE);
    ui.put_text(23, 1, "   To execute program: " + program->name, WHITE);
    int result = 0;
    {
        const auto cursor = ui.set_cursor_shape(cursor_shape::normal);
        ui.pc.refresh();
        result = result_word(mode == launch_mode::direct
                                 ? children.run(*name, split_words(arguments))
                                 : run_through_shell(children, *program, arguments));
    }
    if (result >= ENDED_BY_SIGNAL) {
        ui.message_wait(format("Trouble executing program...%X", result));
    }
}

}  // namespace qv::shell
