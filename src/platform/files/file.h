// An open file of the host. Transfers are whole or they fail: none is silently short.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

#include "platform/base/bytes.h"
#include "platform/files/dos_error.h"

namespace qv::platform {

enum class file_mode {
    read,
    update,            // read and write a file that exists
    update_or_create,  // the same, made empty when it is missing
    create,            // made empty whether or not it exists
    create_new,        // refused when it exists
    append,            // made when it is missing
};

class file {
public:
    // Programs open files through file_system, which knows their drive-letter paths.
    static dos_result<file> open(const std::filesystem::path& host_path, file_mode mode);
    // A file without a name, held in memory.
    static dos_result<file> anonymous();

    // Takes over an open descriptor.
    explicit file(int descriptor) : descriptor_(descriptor) {}
    file(file&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
    file& operator=(file&& other) noexcept {
        std::swap(descriptor_, other.descriptor_);
        return *this;
    }
    ~file();

    // Fills as much of the buffer as the file has and returns that count.
    dos_result<std::size_t> read_some_at(std::int64_t offset, byte_span buffer) const;
    // Fills the whole buffer; DOS_END_OF_FILE when the file ends before that.
    dos_error read_at(std::int64_t offset, byte_span buffer) const;
    dos_result<std::string> read_all() const;

    dos_error write_at(std::int64_t offset, const_byte_span bytes);
    // Goes on where the previous write() ended.
    dos_error write(std::string_view bytes);
    // Returns when all that was written would survive a power cut.
    dos_error sync();

    dos_result<std::int64_t> size() const;
    int descriptor() const { return descriptor_; }

private:
    int descriptor_;
};

// Makes the names in a directory survive a power cut.
dos_error sync_directory(const std::filesystem::path& host_path);

}  // namespace qv::platform
