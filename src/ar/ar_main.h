// QVAR, the receivables program: accounts chosen, listed, printed on statements and opened on
// their accounting pages.
#pragma once

#include "platform/program.h"

namespace qv::ar {

// The only argument is the access level, 1 to 3. The program always ends with exit code 1.
int ar_main(platform::machine& pc, const platform::arguments& words);

}  // namespace qv::ar
