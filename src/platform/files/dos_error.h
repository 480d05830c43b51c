// The error numbers that messages show for failed file and program operations.
#pragma once

#include <optional>
#include <utility>

namespace qv::platform {

enum [[nodiscard]] dos_error : int{
    DOS_OK = 0,
    DOS_FILE_NOT_FOUND = 2,
    DOS_PATH_NOT_FOUND = 3,
    DOS_TOO_MANY_OPEN_FILES = 4,
    DOS_ACCESS_DENIED = 5,
    DOS_INVALID_HANDLE = 6,
    DOS_OUT_OF_MEMORY = 8,
    DOS_BAD_FORMAT = 11,
    DOS_INVALID_DATA = 13,
    DOS_INVALID_DRIVE = 15,
    DOS_WRITE_PROTECTED = 19,
    DOS_NOT_READY = 21,
    DOS_GENERAL_FAILURE = 31,
    DOS_END_OF_FILE = 38,
    DOS_DISK_FULL = 39,
    DOS_FILE_EXISTS = 80,
};

// The number for a host's errno value.
dos_error dos_error_for(int host_error);

// A value, or the error that stood in its way.
template <class T>
class [[nodiscard]] dos_result {
public:
    dos_result(T value) : value_(std::move(value)) {}
    dos_result(dos_error error) : error_(error) {}

    explicit operator bool() const { return value_.has_value(); }
    dos_error error() const { return error_; }

    T& operator*() { return *value_; }
    const T& operator*() const { return *value_; }
    T* operator->() { return &*value_; }
    const T* operator->() const { return &*value_; }

private:
    std::optional<T> value_;
    dos_error error_ = DOS_OK;
};

}  // namespace qv::platform
