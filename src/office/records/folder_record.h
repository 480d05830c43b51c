// A free text kept with a case (file FOLDERS). The folders' names are in the master record.
#pragma once

#include <cstddef>
#include <cstdint>

#include "office/records/blocks.h"

namespace qv::office {

inline constexpr int FOLDER_COUNT = 36;
inline constexpr std::size_t MAX_FOLDER_TEXT = 2000;

// The fixed part of a record, which is also its key. The text follows it.
struct folder_record {
    le<std::uint16_t> folder_index;
    case_key owner;
};
static_assert(stored_layout<folder_record> && sizeof(folder_record) == 41);

}  // namespace qv::office
