// One process of the host, started with its arguments as a vector.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/environment.h"
#include "platform/files/dos_error.h"

namespace qv::platform {

// A program's arguments, without its own name.
using arguments = std::vector<std::string>;

struct child_result {
    dos_error error = DOS_OK;  // why it could not be started
    int exit_code = 0;
    int signal = 0;  // the one that ended it

    bool started() const { return error == DOS_OK; }
    bool succeeded() const { return started() && exit_code == 0 && signal == 0; }
};

struct process_request {
    std::filesystem::path program{};
    arguments words{};
    environment variables{};
    std::filesystem::path directory{};
    std::vector<int> inherited_descriptors{};
    // Its standard input, when it is to run away from the terminal with its output discarded.
    std::optional<int> input{};
    // Whether Ctrl-C and a hang-up end it, as an outside program expects.
    bool interruptible = false;
};

class host_process {
public:
    static dos_result<host_process> start(const process_request& request);
    // Starts it and waits for its end.
    static child_result run(const process_request& request);

    // Nothing while it is running.
    std::optional<child_result> outcome() const;
    void ask_to_end() const;

private:
    explicit host_process(int id) : id_(id) {}
    std::optional<child_result> reap(int options) const;

    int id_;
};

}  // namespace qv::platform
