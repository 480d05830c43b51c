// The case that a workstation last saved or found (file STATUS), one record for each status
// letter and operation.
#pragma once

#include <cstddef>
#include <cstdint>

#include "office/records/blocks.h"

namespace qv::office {

inline constexpr char OPERATION_ADDED = 'A';
inline constexpr char OPERATION_UPDATED = 'U';  // or found

struct status_record {
    char type{};            // the case's status letter
    le<std::int16_t> user;  // the workstation's number
    char op{};
    le<std::uint32_t> time_stamp;  // see time_stamp_seconds
    case_key last_case;
};
static_assert(stored_layout<status_record> && sizeof(status_record) == 47 &&
              offsetof(status_record, last_case) == 8);

}  // namespace qv::office
