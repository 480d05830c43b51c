// Finding other programs and running them to their end.
//
// A name is looked for in the current directory (NAME.COM and NAME.EXE are any host executable,
// NAME.BAT is a shell script), then among the suite's own programs, then on PATH. A name with a
// directory is looked for only there. A child of the suite starts on its parent's screen; the
// parent's is back afterwards.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/environment.h"
#include "platform/files/file_system.h"
#include "platform/programs/installation.h"
#include "platform/screen/screen.h"

namespace qv::platform {

enum class program_kind { executable, script, of_the_suite };

struct program_file {
    std::string name;  // as a screen shows it: QVNAMES.EXE
    std::filesystem::path host_path;
    program_kind kind;
};

class child_programs {
public:
    child_programs(installation& suite, const environment& variables, const file_system& files,
                   screen& display)
        : suite_(suite), variables_(variables), files_(files), display_(display) {}

    std::optional<program_file> find(std::string_view name) const;

    child_result run(std::string_view name, const arguments& words = {});
    // For a child that prints on the console: what it leaves on the screen stays there.
    child_result run_on_console(std::string_view name, const arguments& words);
    // Through the shell, for when running a command line is the job.
    child_result run_command_line(std::string_view command_line);

    // Shares a parameter block, whose two arguments follow the given ones.
    template <stored_layout Block>
    child_result run_with_block(std::string_view name, Block& block, arguments words = {}) {
        return run_sharing(name, writable_bytes_of(block), std::move(words));
    }

private:
    enum class screen_afterwards { parents, childs };

    std::optional<program_file> find_in_directory(const path_parts& parts) const;
    std::optional<program_file> find_on_path(const path_parts& parts) const;
    process_request request_for(arguments words) const;
    child_result run_sharing(std::string_view name, byte_span block, arguments words);
    child_result start(std::string_view name, process_request request, screen_afterwards wanted);
    child_result start_of_the_suite(process_request request, screen_afterwards wanted);

    installation& suite_;
    const environment& variables_;
    const file_system& files_;
    screen& display_;
};

}  // namespace qv::platform
