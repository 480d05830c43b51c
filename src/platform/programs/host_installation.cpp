/*
 * Finds the suite's programs from the place of the running executable and runs children to their
 * end, passing a request to end on to them. An outside child has the terminal lent to it before it
 * starts.
 */
#include "platform/programs/host_installation.h"

#include "platform/files/file_system.h"

namespace qv::platform {

std::filesystem::path installation_prefix() {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    // Takes off the file name and two folders: /usr/libexec/quarrow/X gives /usr. An unreadable
    // link leaves the path empty.
    return self.parent_path().parent_path().parent_path();
}

std::optional<std::filesystem::path> host_installation::find_program(std::string_view name) const {
    std::filesystem::path program = match_name(program_directory(), name);
    std::error_code error;
    if (!is_regular_file(program, error)) {
        return std::nullopt;
    }
    return program;
}

child_result host_installation::run(const process_request& request, bool of_the_suite) {
    if (!of_the_suite) {
        device_.lend();
    }
    const dos_result<host_process> child = host_process::start(request);
    const child_result result = child ? await(*child) : child_result{.error = child.error()};
    device_.take_back();
    return result;
}

child_result host_installation::await(const host_process& child) {
    // The outcome is looked at before each wait, so a child that has already ended is not waited
    // for. Asking happens once; the loop then goes on until the child is gone.
    for (bool told = false;; signals_.wait(host_signals::NO_INPUT, std::nullopt)) {
        if (const std::optional<child_result> result = child.outcome()) {
            return *result;
        }
        if (signals_.ending() && !std::exchange(told, true)) {
            child.ask_to_end();
        }
    }
}

}  // namespace qv::platform
