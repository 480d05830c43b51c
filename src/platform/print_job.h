// One job on its way to a printer port. The ports are the entries lpt1 to lpt4 of the home:
//
//   a directory        takes each job as a new numbered file
//   an executable      gets the whole job on its standard input
//   a device or file   is appended to, page by page
//
// A missing or failing port is a printer that is not ready. Nothing that was sent is dropped
// for it: the job goes on from where it stopped once the port works.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/environment.h"
#include "platform/files/file_system.h"

namespace qv::platform {

class print_job {
public:
    // `port` is 0 for lpt1.
    print_job(const file_system& files, const environment& variables, int port);
    print_job(const print_job&) = delete;
    print_job& operator=(const print_job&) = delete;
    // An abandoned job is handed over as far as it got.
    ~print_job();

    // Whether the port is there and has taken what is due so far. Cheap enough for every byte.
    [[nodiscard]] bool ready();
    void send(std::string_view bytes);
    // Hands the job over; false leaves it to be tried again. What is sent next is a new job.
    [[nodiscard]] bool finish();

private:
    enum class port_kind { directory, program, device };

    bool open();
    bool deliver();
    bool hand_over();
    bool publish_in_directory();
    void close();

    std::filesystem::path port_;
    const environment& variables_;
    port_kind kind_ = port_kind::device;
    std::optional<file> output_;
    std::filesystem::path draft_;  // the output's name until a directory takes it
    std::string backlog_;
    bool delivery_due_ = false;
    bool has_bytes_ = false;
};

}  // namespace qv::platform
