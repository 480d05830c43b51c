// One run of the report to the destination that the user chose.
#pragma once

#include "reportgen/program/destination.h"

namespace qv::reportgen {

// Reads the workstation's settings, or ends the program with the message of what failed.
void read_info(report_session& session);

void run_once(report_session& session, destination chosen);

}  // namespace qv::reportgen
