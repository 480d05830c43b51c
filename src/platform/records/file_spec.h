// The description of a record file, which Create takes and Stat returns: a header, one entry for
// each key segment and, when a segment asks for it, a collating sequence.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/base/bytes.h"

namespace qv::platform {

enum file_flag : std::uint16_t {
    VARIABLE_LENGTH = 0x0001,  // the record length is that of the part every record begins with
    COMPRESSED = 0x0008,
};

enum key_flag : std::uint16_t {
    DUPLICATES = 0x0001,
    MODIFIABLE = 0x0002,
    BINARY = 0x0004,     // an unsigned number, where no type is given
    NULL_KEY = 0x0008,   // leaves a record out when all segments hold their null value
    SEGMENTED = 0x0010,  // another segment of the same key follows
    ALTERNATE_SEQUENCE = 0x0020,
    DESCENDING = 0x0040,
    EXTENDED_TYPE = 0x0100,
    MANUAL_KEY = 0x0200,  // leaves a record out when any segment holds its null value
};

enum class key_type : std::uint8_t {
    string = 0,
    integer = 1,
    floating = 2,
    date = 3,  // day, month, 16-bit year
    logical = 7,
    zstring = 11,  // ends at its first zero byte
    unsigned_binary = 14,
    autoincrement = 15,
};

struct file_header {
    le<std::uint16_t> record_length;
    le<std::uint16_t> page_size;
    le<std::uint16_t> key_count;
    le<std::uint32_t> record_count;  // Stat fills it in
    le<std::uint16_t> flags;
    reserved<4> unused{};
};
static_assert(sizeof(file_header) == 16 && offsetof(file_header, flags) == 10);

struct key_segment {
    le<std::uint16_t> position;  // of its first byte in the record, counted from 1
    le<std::uint16_t> length;
    le<std::uint16_t> flags;
    reserved<4> unused{};
    key_type type = key_type::string;
    char null_value = 0;
    reserved<4> unused_tail{};

    constexpr std::size_t offset() const { return position - 1U; }
    constexpr bool has(key_flag flag) const { return (flags & flag) != 0; }
    // How the segment is compared.
    constexpr key_type effective_type() const {
        if (has(EXTENDED_TYPE)) {
            return type;
        }
        return has(BINARY) ? key_type::unsigned_binary : key_type::string;
    }
};
static_assert(sizeof(key_segment) == 16 && offsetof(key_segment, type) == 10);

struct collating_sequence {
    std::uint8_t signature = 0xAC;
    text<8> name;
    std::array<std::uint8_t, 256> weights{};  // what each byte counts as
};
static_assert(sizeof(collating_sequence) == 265);

struct file_spec {
    file_header header;
    std::vector<key_segment> segments;
    std::optional<collating_sequence> sequence;

    // Nothing unless the bytes describe a file that can be kept.
    static std::optional<file_spec> parse(const_byte_span bytes);
    std::string to_bytes() const;

    // The segments of one key; none for a number that the file lacks.
    std::vector<key_segment> segments_of(int key_number) const;
};

// Enough for the description of any file.
inline constexpr std::size_t MAX_FILE_SPEC_LENGTH = 665;

}  // namespace qv::platform
