/*
 * Finds a program by its DOS-style name and runs it with the office's home, current directory and
 * search path in its variables. The public run methods build a request and pass it to start(),
 * which looks the program up and chooses between a direct run, the shell for scripts, and a screen
 * handover for the suite's own programs. Shared data travels in anonymous files whose descriptors
 * the child inherits: one for a caller's block, another for the screen.
 */
#include "platform/programs/child_programs.h"

#include <unistd.h>

#include "platform/programs/handover.h"

namespace qv::platform {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view SHELL = "/bin/sh";
constexpr std::array<std::string_view, 3> EXTENSIONS = {".COM", ".EXE", ".BAT"};

bool is_file(const fs::path& host_path) {
    std::error_code error;
    return is_regular_file(host_path, error);
}

bool is_executable(const fs::path& host_path) {
    return is_file(host_path) && access(host_path.c_str(), X_OK) == 0;
}

// Any other extension is a part of the name, as in python3.11.
path_parts split_program_name(std::string_view name) {
    path_parts parts = split_path(name);
    // TOOL.exe keeps the name TOOL and the extension .exe; for python3.11 the .11 goes back to the
    // name.
    if (std::ranges::count(EXTENSIONS, upper_case(parts.extension)) == 0) {
        parts.name += std::exchange(parts.extension, {});
    }
    return parts;
}

}  // namespace

std::optional<program_file> child_programs::find(std::string_view name) const {
    const path_parts parts = split_program_name(name);
    if (parts.name.empty()) {
        return std::nullopt;
    }
    // A name with a drive or directory is looked for there only. A bare name goes on to the
    // suite's programs and then to PATH, so a file in the current directory wins over both.
    if (std::optional<program_file> found = find_in_directory(parts);
        found || !parts.folder().empty()) {
        return found;
    }
    if (const std::optional<fs::path> own = suite_.find_program(parts.name)) {
        return program_file{upper_case(parts.name) + ".EXE", *own, program_kind::of_the_suite};
    }
    return find_on_path(parts);
}

std::optional<program_file> child_programs::find_in_directory(const path_parts& parts) const {
    const std::string stem = parts.folder() + parts.name;
    for (const std::string_view extension : EXTENSIONS) {
        const fs::path candidate = files_.host_path(stem + std::string(extension));
        // Without an extension the order of EXTENSIONS decides: if TOOL.EXE and TOOL.BAT both
        // exist, TOOL starts TOOL.EXE.
        if ((parts.extension.empty() || equal_ignoring_case(parts.extension, extension)) &&
            is_file(candidate)) {
            return program_file{
                upper_case(parts.name).append(extension), candidate,
                extension == ".BAT" ? program_kind::script : program_kind::executable};
        }
    }
    // Only the host's programs have no extension. On a drive such a file is a record file.
    if (is_host_path(files_.full_path(stem)) && is_executable(files_.host_path(stem))) {
        return program_file{parts.name, files_.host_path(stem), program_kind::executable};
    }
    return std::nullopt;
}

std::optional<program_file> child_programs::find_on_path(const path_parts& parts) const {
    const std::string search_path = variables_.get("PATH").value_or("");
    for (const std::string_view directory : split(search_path, ':')) {
        // Both spellings are tried in one directory before the next, so LS finds ls.
        for (const std::string& name : {parts.name, lower_case(parts.name)}) {
            // Entries of PATH that do not start with a slash, empty ones included, are passed
            // over.
            if (const fs::path candidate = fs::path(directory) / name;
                is_host_path(directory) && is_executable(candidate)) {
                return program_file{name, candidate, program_kind::executable};
            }
        }
    }
    return std::nullopt;
}

process_request child_programs::request_for(arguments words) const {
    process_request request{
        .words = std::move(words), .variables = variables_, .directory = files_.host_path("")};
    // A child of the suite rebuilds its drives from these two variables in drives_of().
    request.variables.set(HOME_VARIABLE, files_.home().native());
    request.variables.set(DIRECTORY_VARIABLE, files_.current_directory());
    // So that a script can start the suite's programs by name.
    const std::string own = suite_.program_directory();
    // The test keeps nested children from adding the directory again: /usr/bin:/bin gets it in
    // front once, and the next level finds it there and leaves the path alone.
    if (const std::string search_path = variables_.get("PATH").value_or("/usr/bin:/bin");
        !search_path.starts_with(own + ':')) {
        request.variables.set("PATH", own + ':' + search_path);
    }
    return request;
}

child_result child_programs::run(std::string_view name, const arguments& words) {
    return start(name, request_for(words), screen_afterwards::parents);
}

child_result child_programs::run_on_console(std::string_view name, const arguments& words) {
    return start(name, request_for(words), screen_afterwards::childs);
}

child_result child_programs::run_command_line(std::string_view command_line) {
    // The shell's name has a folder and no extension, so find() takes it by the rule for host
    // programs, after trying .COM, .EXE and .BAT.
    return run(SHELL, {"-c", std::string(command_line)});
}

// Copies the block into an anonymous file, adds its descriptor number and 0 as the last two words,
// and copies the child's changes back when it ends.
child_result child_programs::run_sharing(std::string_view name, byte_span block, arguments words) {
    dos_result<file> memory = file::anonymous();
    if (const dos_error error = memory ? memory->write_at(0, block) : memory.error();
        error != DOS_OK) {
        return {.error = error};
    }
    words.insert(words.end(), {std::to_string(memory->descriptor()), "0"});
    process_request request = request_for(std::move(words));
    request.inherited_descriptors.push_back(memory->descriptor());

    child_result result = start(name, std::move(request), screen_afterwards::parents);
    // If the child did not start, the block stays as it was and the error of the start is kept.
    if (result.started()) {
        result.error = memory->read_at(0, block);
    }
    return result;
}

child_result child_programs::start(std::string_view name, process_request request,
                                   screen_afterwards wanted) {
    const std::optional<program_file> program = find(name);
    if (!program) {
        return {.error = DOS_FILE_NOT_FOUND};
    }
    request.program = program->host_path;
    if (program->kind == program_kind::of_the_suite) {
        return start_of_the_suite(std::move(request), wanted);
    }
    if (program->kind == program_kind::script) {
        // The script's path becomes the first word and the shell the program: X.BAT with the word
        // A runs as /bin/sh X.BAT A.
        request.words.insert(request.words.begin(), std::exchange(request.program, SHELL));
    }
    request.interruptible = true;
    return suite_.run(request, false);
}

child_result child_programs::start_of_the_suite(process_request request, screen_afterwards wanted) {
    dos_result<file> memory = file::anonymous();
    if (const dos_error error =
            memory ? write_handover(*memory, {display_.image(), {}}) : memory.error();
        error != DOS_OK) {
        return {.error = error};
    }
    request.variables.set(HANDOVER_VARIABLE, std::to_string(memory->descriptor()));
    request.inherited_descriptors.push_back(memory->descriptor());

    const child_result result = suite_.run(request, true);
    // Unread text is taken over whichever screen is wanted, since the user has not seen it yet;
    // the child's image replaces the parent's only for run_on_console().
    if (const std::optional<handover> returned = read_handover(*memory)) {
        display_.add_unread_text(returned->unread_text);
        if (wanted == screen_afterwards::childs) {
            display_.set_image(returned->image);
        }
    }
    return result;
}

}  // namespace qv::platform
