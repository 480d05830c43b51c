// The texts that all locations share (file "master" in the INFO directory).
#pragma once

#include <array>
#include <cstddef>

#include "office/records/folder_record.h"

namespace qv::office {

// The lines that a statement carries at one reminder level.
using dunning_set = std::array<text<38>, 3>;

struct master_record {
    std::array<dunning_set, 4> reminders;  // levels 1 to 4
    reserved<1520> unused_1{};
    std::array<text<13>, FOLDER_COUNT> folder_names;  // blank: no such folder
    reserved<8> unused_2{};
};
static_assert(stored_layout<master_record> && sizeof(master_record) == 2452 &&
              offsetof(master_record, folder_names) == 1976);

}  // namespace qv::office
