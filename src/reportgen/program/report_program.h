// QVR, the report generator: runs one report script, as often as the user asks, to the printer,
// the screen or a file.
//
//   QVR CASEREG        runs CASEREG.RSF of the current directory
#pragma once

#include "platform/machine.h"

namespace qv::reportgen {

int report_main(platform::machine& pc, const platform::arguments& words);

}  // namespace qv::reportgen
