/*
 * Collects the bytes of a job in a backlog and writes them to the port's output in larger pieces.
 * send() queues, and writes only when a delivery is due; ready() opens the port if needed and
 * retries; finish() forces the rest out and hands the job over by syncing, renaming or running a
 * program. A failed write keeps the bytes that were not taken, so the caller can repeat ready() or
 * finish().
 */
#include "platform/print_job.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <random>

#include "platform/programs/host_process.h"

namespace qv::platform {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t BACKLOG_LIMIT = 8192;
constexpr int BUSY_LIMIT_MS = 10'000;

// A device that takes no more for a while is busy; one that stays so is not ready.
bool becomes_writable(const file& device) {
    pollfd output = {device.descriptor(), POLLOUT, 0};
    // A flag beside POLLOUT, such as POLLERR or POLLHUP, makes the comparison fail, so a broken
    // device counts as not ready.
    return poll(&output, 1, BUSY_LIMIT_MS) == 1 && output.revents == POLLOUT;
}

std::int64_t highest_job_number(const fs::path& directory) {
    std::int64_t highest = 0;
    std::error_code error;
    for (fs::directory_iterator entry(directory, error), end; entry != end;
         entry.increment(error)) {
        highest = std::max<std::int64_t>(highest, leading_int(entry->path().filename().native()));
    }
    return highest;
}

}  // namespace

print_job::print_job(const file_system& files, const environment& variables, int port)
    : port_(match_name(files.home(), format("lpt%d", port + 1))), variables_(variables) {}

print_job::~print_job() {
    if (!finish()) {
        close();
    }
}

bool print_job::ready() {
    return (output_ || open()) && (!delivery_due_ || deliver());
}

void print_job::send(std::string_view bytes) {
    backlog_ += bytes;
    has_bytes_ |= !bytes.empty();
    // Due at a form feed or at 8192 bytes: 100 bytes of plain text wait, while the same with a
    // form feed go out at once if the output is open.
    delivery_due_ |= backlog_.size() >= BACKLOG_LIMIT || bytes.find('\f') != std::string_view::npos;
    if (delivery_due_ && output_) {
        deliver();  // a failure shows in ready() and finish()
    }
}

bool print_job::finish() {
    delivery_due_ = true;
    // A job without bytes skips the port, so finishing it succeeds even with no printer there.
    if (has_bytes_ && !(ready() && hand_over())) {
        return false;
    }
    close();
    return true;
}

bool print_job::open() {
    std::error_code error;
    const fs::file_status port = status(port_, error);
    if (is_directory(port)) {
        kind_ = port_kind::directory;
        // The draft lies inside the port's directory because rename works only within one file
        // system.
        draft_ = port_ / format(".printing-%08x", std::random_device()());
    } else if (is_regular_file(port) && access(port_.c_str(), X_OK) == 0) {
        kind_ = port_kind::program;
        draft_ = port_.parent_path() / format(".printing-%08x", std::random_device()());
    } else {
        kind_ = port_kind::device;
        // O_NONBLOCK makes a stalled device return EAGAIN, so that deliver() can limit the wait
        // with poll instead of hanging in write.
        const int flags = O_WRONLY | O_APPEND | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
        if (const int descriptor = ::open(port_.c_str(), flags); descriptor >= 0) {
            output_.emplace(descriptor);
        }
        return output_.has_value();
    }
    if (dos_result<file> draft = file::open(draft_, file_mode::create_new)) {
        output_ = std::move(*draft);
    }
    return output_.has_value();
}

bool print_job::deliver() {
    while (!backlog_.empty()) {
        const ssize_t count = write(output_->descriptor(), backlog_.data(), backlog_.size());
        if (count > 0) {
            // Only what was taken leaves the backlog: if 3000 of 8192 bytes go out, a retry starts
            // with byte 3001.
            backlog_.erase(0, count);
        } else if (errno != EAGAIN || !becomes_writable(*output_)) {
            if (kind_ == port_kind::device) {
                output_.reset();  // it may come back as another device
            }
            return false;
        }
    }
    delivery_due_ = false;
    return true;
}

bool print_job::hand_over() {
    if (kind_ != port_kind::program) {
        return output_->sync() == DOS_OK && (kind_ == port_kind::device || publish_in_directory());
    }
    // A second descriptor starts reading at the first byte, while output_ stands at the end; a
    // retry gives the program the whole job again.
    const dos_result<file> job = file::open(draft_, file_mode::read);
    return job && host_process::run({.program = port_,
                                     .variables = variables_,
                                     .directory = port_.parent_path(),
                                     .input = job->descriptor()})
                      .succeeded();
}

bool print_job::publish_in_directory() {
    // The number is claimed first, since other workstations print into the same directory.
    for (long number = highest_job_number(port_) + 1;; ++number) {
        const fs::path name = port_ / format("%06ld.prn", number);
        const dos_error claim = file::open(name, file_mode::create_new).error();
        if (claim == DOS_FILE_EXISTS) {
            continue;
        }
        // The rename replaces the empty claimed file in one step, so a reader never sees half a
        // job.
        if (claim == DOS_OK && std::rename(draft_.c_str(), name.c_str()) == 0) {
            return sync_directory(port_) == DOS_OK;
        }
        unlink(name.c_str());
        return false;
    }
}

void print_job::close() {
    if (!draft_.empty()) {
        unlink(std::exchange(draft_, {}).c_str());
    }
    output_.reset();
    backlog_.clear();
    has_bytes_ = false;
}

}  // namespace qv::platform
