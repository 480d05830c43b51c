// A case's to-do list (file TODO): for each task whether it is needed, and who did it when.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "office/records/blocks.h"
#include "office/records/packed_date.h"

namespace qv::office {

inline constexpr int TODO_TASKS = 16;
inline constexpr int TODO_EXTRA_TASKS = 3;  // the last ones, which the director words
inline constexpr int TODO_PLACES = 18;      // two more than there are tasks

struct todo_record {
    case_key owner;
    std::array<std::uint8_t, TODO_PLACES> needed{};  // 1 or 0
    std::array<packed_date, TODO_PLACES> done_dates;
    std::array<text<3>, TODO_PLACES> done_initials;
    std::array<text<34>, TODO_EXTRA_TASKS> extra_tasks;
    reserved<43> unused{};
};
static_assert(stored_layout<todo_record> && sizeof(todo_record) == 328);
static_assert(offsetof(todo_record, done_dates) == 57 && offsetof(todo_record, extra_tasks) == 183);

}  // namespace qv::office
