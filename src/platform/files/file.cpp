#include "platform/files/file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace qv::platform {
namespace {

constexpr mode_t OWNER_AND_GROUP = 0660;

int open_flags(file_mode mode) {
    switch (mode) {
        case file_mode::read: break;
        case file_mode::update: return O_RDWR;
        case file_mode::update_or_create: return O_RDWR | O_CREAT;
        case file_mode::create: return O_RDWR | O_CREAT | O_TRUNC;
        case file_mode::create_new: return O_RDWR | O_CREAT | O_EXCL;
        case file_mode::append: return O_WRONLY | O_CREAT | O_APPEND;
    }
    return O_RDONLY;
}

// Repeats `step`, which is given the count so far, until `total` bytes are moved or it moves none.
template <class Step>
dos_result<std::size_t> transfer(std::size_t total, Step step) {
    std::size_t done = 0;
    while (done < total) {
        const ssize_t count = step(done);
        if (count == 0) {
            break;
        }
        if (count > 0) {
            done += count;
        } else if (errno != EINTR) {
            return dos_error_for(errno);
        }
    }
    return done;
}

dos_error require_whole(const dos_result<std::size_t>& moved, std::size_t total,
                        dos_error when_short) {
    return moved && *moved < total ? when_short : moved.error();
}

}  // namespace

dos_result<file> file::open(const std::filesystem::path& host_path, file_mode mode) {
    const int descriptor =
        ::open(host_path.c_str(), open_flags(mode) | O_CLOEXEC | O_NOCTTY, OWNER_AND_GROUP);
    if (descriptor >= 0) {
        return file(descriptor);
    }
    const dos_error error = dos_error_for(errno);
    const bool directory_missing =
        error == DOS_FILE_NOT_FOUND && access(host_path.parent_path().c_str(), F_OK) != 0;
    return directory_missing ? DOS_PATH_NOT_FOUND : error;
}

dos_result<file> file::anonymous() {
    const int descriptor = memfd_create("quarrow", MFD_CLOEXEC);
    if (descriptor < 0) {
        return dos_error_for(errno);
    }
    return file(descriptor);
}

file::~file() {
    if (descriptor_ >= 0) {
        close(descriptor_);
    }
}

dos_result<std::size_t> file::read_some_at(std::int64_t offset, byte_span buffer) const {
    return transfer(buffer.size(), [&](std::size_t done) {
        return pread(descriptor_, buffer.data() + done, buffer.size() - done, offset + done);
    });
}

dos_error file::read_at(std::int64_t offset, byte_span buffer) const {
    return require_whole(read_some_at(offset, buffer), buffer.size(), DOS_END_OF_FILE);
}

dos_result<std::string> file::read_all() const {
    const dos_result<std::int64_t> length = size();
    if (!length) {
        return length.error();
    }
    std::string contents(*length, '\0');
    const dos_result<std::size_t> count =
        read_some_at(0, std::as_writable_bytes(std::span(contents)));
    if (!count) {
        return count.error();
    }
    contents.resize(*count);
    return contents;
}

dos_error file::write_at(std::int64_t offset, const_byte_span bytes) {
    const auto step = [&](std::size_t done) {
        return pwrite(descriptor_, bytes.data() + done, bytes.size() - done, offset + done);
    };
    return require_whole(transfer(bytes.size(), step), bytes.size(), DOS_DISK_FULL);
}

dos_error file::write(std::string_view bytes) {
    const auto step = [&](std::size_t done) {
        return ::write(descriptor_, bytes.data() + done, bytes.size() - done);
    };
    return require_whole(transfer(bytes.size(), step), bytes.size(), DOS_DISK_FULL);
}

dos_error file::sync() {
    // EINVAL: a device or pipe, which has nothing to make durable.
    return fsync(descriptor_) == 0 || errno == EINVAL ? DOS_OK : dos_error_for(errno);
}

dos_result<std::int64_t> file::size() const {
    struct stat status {};
    if (fstat(descriptor_, &status) != 0) {
        return dos_error_for(errno);
    }
    if (S_ISDIR(status.st_mode)) {
        return DOS_ACCESS_DENIED;
    }
    return std::int64_t{status.st_size};
}

dos_error sync_directory(const std::filesystem::path& host_path) {
    dos_result<file> directory = file::open(host_path, file_mode::read);
    return directory ? directory->sync() : directory.error();
}

}  // namespace qv::platform
