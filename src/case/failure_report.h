// How a walk over a case's dependent records tells of a call that failed, in that call's own
// words and with its status, and then goes on where it can.
#pragma once

#include <functional>
#include <string>

namespace qv::cases {

using failure_report = std::function<void(const std::string&)>;

}  // namespace qv::cases
