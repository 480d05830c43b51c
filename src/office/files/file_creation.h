// Making a file of the catalogue, with the records that a new office starts with.
#pragma once

#include "office/files/file_table.h"

namespace qv::office {

enum class creation_step { create, open, find, insert };

struct [[nodiscard]] creation_result {
    btrv_status status = BTRV_OK;
    creation_step failed_step = creation_step::create;
};

// INFO receives the first location and the GL-code file the standard codes; others start empty.
creation_result create_file(const file_table& files, file_id id);

// Adds the first location to an INFO file that lacks it, without which no program starts.
creation_result ensure_first_location(const file_table& files);

}  // namespace qv::office
