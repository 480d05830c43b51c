// Each workstation's memory of the cases it last saved or found. It is no lock.
#pragma once

#include <optional>

#include "office/records/status_record.h"
#include "reclib/record_program.h"

namespace qv::reclib {

// Notes the case under the status letter of the case in hand. `operation` is OPERATION_ADDED or
// OPERATION_UPDATED. A failure is shown to the user and stops nothing.
void status_set(record_program& app, const office::case_key& key, char operation);

// The case noted last: all zero when there is none, and nothing when the file would not open.
std::optional<office::case_key> status_get(record_program& app);

}  // namespace qv::reclib
