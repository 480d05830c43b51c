// One name of the report dictionary (file docdata in QVDATA): the field of a record file that a
// report script names in brackets, as [DECEASED]. The build makes the file from the records.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/base/bytes.h"

namespace qv::office {

inline constexpr char DICTIONARY_NAME[] = "docdata";

// How a field's bytes are shown.
inline constexpr char DICTIONARY_TEXT = 's';
inline constexpr char DICTIONARY_INT16 = 'i';
inline constexpr char DICTIONARY_INT32 = 'd';
inline constexpr char DICTIONARY_FLOAT = 'f';
inline constexpr char DICTIONARY_DATE = 'j';  // a packed_date

enum : int { DICTIONARY_BY_NAME, DICTIONARY_BY_FILE };

struct dictionary_entry {
    text<16> name;  // upper case, zero-padded
    reserved<2> unused_1{};
    le<std::int16_t> file;  // the file_id plus 1
    le<std::int16_t> offset;
    le<std::int16_t> length;
    char type{};
    reserved<2> unused_2{};
};
static_assert(stored_layout<dictionary_entry> && sizeof(dictionary_entry) == 27 &&
              offsetof(dictionary_entry, file) == 18 && offsetof(dictionary_entry, type) == 24);

}  // namespace qv::office
