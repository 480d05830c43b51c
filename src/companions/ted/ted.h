// The folder editor that the case program starts: the text of one folder of one case, edited in
// a window and stored in the FOLDERS file. It answers with the folder's mark in its ted_block.
#pragma once

#include "platform/machine.h"

namespace qv::companions {

// The two arguments name the block. 0 when the block holds the answer.
int ted_main(platform::machine& pc, const platform::arguments& words);

}  // namespace qv::companions
