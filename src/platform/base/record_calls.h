// The vocabulary of record-file calls: what can be asked, and how a call can end.
#pragma once

#include <cstddef>
#include <cstdint>

namespace qv {

enum btrv_operation : int {
    BTRV_OPEN = 0,
    BTRV_CLOSE = 1,
    BTRV_INSERT = 2,
    BTRV_UPDATE = 3,
    BTRV_DELETE = 4,
    GET_EQUAL = 5,
    GET_NEXT = 6,
    GET_PREVIOUS = 7,
    GET_GREATER_OR_EQUAL = 9,
    GET_LESS_OR_EQUAL = 11,
    GET_FIRST = 12,
    GET_LAST = 13,
    BTRV_CREATE = 14,
    BTRV_STAT = 15,
    GET_POSITION = 22,
    GET_DIRECT = 23,
    BTRV_STOP = 25,
    BTRV_VERSION = 26,
    BTRV_RESET = 28,
};

// Added to a Get, as in GET_EQUAL + NO_WAIT_LOCK.
enum btrv_bias : int {
    KEY_ONLY = 50,       // returns no data
    NO_WAIT_LOCK = 200,  // locks the record, and gives up the lock held in this file before
    WITHIN_RUN = 1000,   // the file ends where its keys no longer begin with the key given
};

constexpr btrv_operation operator+(btrv_operation operation, btrv_bias bias) {
    return static_cast<btrv_operation>(int{operation} + int{bias});
}

enum btrv_open_mode : int {
    OPEN_NORMAL = 0,
    OPEN_READ_ONLY = -2,
    OPEN_EXCLUSIVE = -4,
};

// Messages show these numbers.
enum [[nodiscard]] btrv_status : int{
    BTRV_OK = 0,
    BTRV_INVALID_OPERATION = 1,
    BTRV_IO_ERROR = 2,
    BTRV_NOT_OPEN = 3,
    BTRV_KEY_NOT_FOUND = 4,
    BTRV_DUPLICATE_KEY = 5,
    BTRV_INVALID_KEY_NUMBER = 6,
    BTRV_NO_CURRENT_RECORD = 8,
    BTRV_END_OF_FILE = 9,
    BTRV_KEY_NOT_MODIFIABLE = 10,
    BTRV_FILE_NOT_FOUND = 12,
    BTRV_FILE_DAMAGED = 14,
    BTRV_DISK_FULL = 18,
    BTRV_NOT_LOADED = 20,
    BTRV_KEY_TOO_SHORT = 21,
    BTRV_DATA_LENGTH = 22,  // a Get has still found its record; a write has written nothing
    BTRV_CREATE_FAILED = 25,
    BTRV_INVALID_FILE_SPEC = 27,
    BTRV_NOT_A_RECORD_FILE = 30,
    BTRV_INVALID_POSITION = 43,  // no record ever had this position
    BTRV_READ_ONLY = 46,
    BTRV_COUNTER_FULL = 55,
    BTRV_FILE_EXISTS = 59,
    BTRV_CONFLICT = 80,       // changed or deleted by someone else since it was read
    BTRV_POSITION_LOST = 82,  // the record at this position has been deleted
    BTRV_RECORD_LOCKED = 84,
    BTRV_FILE_LOCKED = 85,
    BTRV_PERMISSION_DENIED = 94,
};

// The Get found nothing, and nothing went wrong.
constexpr bool is_not_found(btrv_status status) {
    return status == BTRV_KEY_NOT_FOUND || status == BTRV_END_OF_FILE;
}

// Another workstation holds the record or the file.
constexpr bool is_in_use(btrv_status status) {
    return status == BTRV_RECORD_LOCKED || status == BTRV_FILE_LOCKED;
}

// Names a record of a file for as long as the file exists.
using record_position = std::uint32_t;
inline constexpr record_position NO_POSITION = 0;

inline constexpr std::size_t MAX_RECORD_LENGTH = 65535;

}  // namespace qv
