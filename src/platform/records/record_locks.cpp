/*
 * Claims a record file, and at most one record in it, through fcntl locks on single bytes of the
 * lock file. enter() and leave() count the openings of this workstation: the first takes the lock
 * on byte 0 and the last gives it up. lock() and unlock() move the one record lock, and
 * check_free() asks about a record without taking it.
 */
#include "platform/records/record_locks.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>

namespace qv::platform {
namespace {

constexpr record_position WHOLE_FILE = 0;

struct flock byte_lock(short type, record_position byte) {
    // Locks of an open descriptor require l_pid to be 0; the kernel refuses the call otherwise.
    return {.l_type = type, .l_whence = SEEK_SET, .l_start = byte, .l_len = 1, .l_pid = 0};
}

std::optional<file> open_lock_file(const std::filesystem::path& record_file) {
    const std::filesystem::path path = record_file.native() + ".lck";
    if (dos_result<file> made = file::open(path, file_mode::create_new)) {
        // Whoever may write the records must be able to lock them, whatever our umask.
        if (struct stat records{}; stat(record_file.c_str(), &records) == 0) {
            fchmod(made->descriptor(), (records.st_mode & ACCESSPERMS) | S_IWUSR);
        }
        return std::move(*made);
    }
    // A descriptor opened only for reading still serves shared locks. Exclusive ones then fail
    // with EBADF, which set() reports as BTRV_READ_ONLY.
    for (const file_mode mode : {file_mode::update, file_mode::read}) {
        if (dos_result<file> opened = file::open(path, mode)) {
            return std::move(*opened);
        }
    }
    return std::nullopt;
}

}  // namespace

btrv_status record_locks::enter(bool exclusive) {
    // Locks on one descriptor never conflict with each other, so clashes between openings that
    // share this object must be found by counting.
    if (users_ > 0 && (exclusive || exclusive_)) {
        return BTRV_FILE_LOCKED;
    }
    if (users_ == 0 && !file_) {
        file_ = open_lock_file(record_file_);
    }
    // Without a lock file a shared opening goes ahead unlocked, while an exclusive one is refused
    // by set().
    if (users_ == 0 && (file_ || exclusive)) {
        const btrv_status status = set(exclusive ? F_WRLCK : F_RDLCK, WHOLE_FILE, BTRV_FILE_LOCKED);
        if (status != BTRV_OK) {
            return status;
        }
    }
    ++users_;
    exclusive_ = exclusive;
    return BTRV_OK;
}

void record_locks::leave() {
    if (--users_ == 0) {
        static_cast<void>(set(F_UNLCK, WHOLE_FILE, BTRV_OK));
    }
}

btrv_status record_locks::lock(record_position position) {
    if (position == locked_) {
        return BTRV_OK;
    }
    // The old lock goes before the new one is tried, so a refused lock() leaves no record locked.
    unlock();
    const btrv_status status = set(F_WRLCK, position, BTRV_RECORD_LOCKED);
    if (status == BTRV_OK) {
        locked_ = position;
    }
    return status;
}

void record_locks::unlock() {
    if (locked_ != NO_POSITION) {
        static_cast<void>(set(F_UNLCK, std::exchange(locked_, NO_POSITION), BTRV_OK));
    }
}

btrv_status record_locks::check_free(record_position position) const {
    if (!file_) {
        return BTRV_READ_ONLY;
    }
    struct flock lock = byte_lock(F_WRLCK, position);
    // The kernel overwrites the request with a conflicting lock, or sets its type to F_UNLCK if
    // there is none. Locks of this descriptor do not count as conflicts.
    if (fcntl(file_->descriptor(), F_OFD_GETLK, &lock) != 0) {
        return BTRV_IO_ERROR;
    }
    return lock.l_type == F_UNLCK ? BTRV_OK : BTRV_RECORD_LOCKED;
}

btrv_status record_locks::set(short type, record_position byte, btrv_status when_held) const {
    if (!file_) {
        return BTRV_READ_ONLY;
    }
    struct flock lock = byte_lock(type, byte);
    if (fcntl(file_->descriptor(), F_OFD_SETLK, &lock) == 0) {
        return BTRV_OK;
    }
    if (errno == EAGAIN || errno == EACCES) {
        return when_held;
    }
    return errno == EBADF ? BTRV_READ_ONLY : BTRV_IO_ERROR;
}

}  // namespace qv::platform
