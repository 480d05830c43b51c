// One workstation's locks on one record file: byte locks in the .lck file beside it. Byte 0
// stands for the file and byte n for the record at position n. The locks belong to the open
// descriptor, so they die with their process and also hold between workstations in one process.
#pragma once

#include <filesystem>
#include <optional>

#include "platform/base/record_calls.h"
#include "platform/files/file.h"

namespace qv::platform {

class record_locks {
public:
    explicit record_locks(std::filesystem::path record_file)
        : record_file_(std::move(record_file)) {}

    // Every enter() that succeeds is matched by a leave().
    btrv_status enter(bool exclusive);
    void leave();

    // A workstation holds one record of a file at most; this one takes the place of the last.
    btrv_status lock(record_position position);
    void unlock();
    record_position locked() const { return locked_; }
    // BTRV_RECORD_LOCKED when another workstation holds the record.
    btrv_status check_free(record_position position) const;

private:
    btrv_status set(short type, record_position byte, btrv_status when_held) const;

    std::filesystem::path record_file_;
    std::optional<file> file_;  // none while it cannot be made, as on a disk that is only read
    int users_ = 0;
    bool exclusive_ = false;
    record_position locked_ = NO_POSITION;
};

}  // namespace qv::platform
