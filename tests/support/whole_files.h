// Whether an office's record files came through a fault: each opens, and each of its keys walks
// it from the first record to the end.
#pragma once

#include "support/temporary_home.h"

namespace qv::testing {

// Fails the test for each file that does not open or walk. A key that leaves records out may
// walk fewer than the file holds; every other key walks them all.
void expect_record_files_whole(const temporary_home& home);

}  // namespace qv::testing
