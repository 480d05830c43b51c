// Where a run's pages go: the printer of the script's channel, the screen or a file, and which of
// the workstation's printers serves the script's style.
#pragma once

#include <optional>
#include <string>

#include "reportgen/program/session.h"

namespace qv::reportgen {

enum class destination { paper, screen, disk };

// Nothing when the user quits, or after a message when qv.prn cannot be read.
std::optional<destination> choose_destination(report_session& session);

// The name of the file for the disk; F3 and Q end the program with code 1.
std::string ask_output_file(report_session& session);

}  // namespace qv::reportgen
