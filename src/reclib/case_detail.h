// The second half of a case. Every program that reads cases completes one that lacks it here.
#pragma once

#include "reclib/record_program.h"

namespace qv::reclib {

// Reads the case_detail_record of the case in current_case into case_detail. When it is missing, a
// user with full rights is offered an empty one. False, after a message, when there is none.
bool ensure_case_detail(record_program& app);

}  // namespace qv::reclib
