// invoh, the on-hand report of the inventory's Reports menu: each category with its quantity on
// hand, its cost and their value, and the total value, shown in the report viewer PV.
#pragma once

#include <string>
#include <vector>

#include "office/files/file_table.h"
#include "platform/machine.h"

namespace qv::companions {

// The report's lines, the total last; nothing when the categories cannot be read.
std::vector<std::string> on_hand_report(const office::file_table& files);

int invoh_main(platform::machine& pc, const platform::arguments& words);

}  // namespace qv::companions
