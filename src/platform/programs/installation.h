// Where the suite's programs and shipped data lie, and how children are run. Tests put an
// installation in its place that runs the suite's programs inside the test's own process.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/programs/host_process.h"

namespace qv::platform {

class installation {
public:
    virtual ~installation() = default;

    // The shipped files, laid out like a home.
    virtual std::filesystem::path data_directory() const = 0;
    virtual std::filesystem::path program_directory() const = 0;
    // One of the suite's own programs, by its name in any case.
    virtual std::optional<std::filesystem::path> find_program(std::string_view name) const = 0;

    // Runs a child to its end. One that is not of the suite gets the terminal as the user had it.
    virtual child_result run(const process_request& request, bool of_the_suite) = 0;
};

}  // namespace qv::platform
