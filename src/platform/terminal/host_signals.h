// The signals that a program acts on. They are held back and read here when the program waits,
// so none can interrupt a run of writes.
#pragma once

#include <optional>

#include "platform/clock.h"
#include "platform/files/file.h"

namespace qv::platform {

class host_signals {
public:
    static constexpr int NO_INPUT = -1;

    host_signals();

    // Sleeps until a signal arrives, `input` is readable or the limit has
    // passed. Returns whether the input is readable.
    bool wait(int input, std::optional<milliseconds> limit);

    // Whether the program has been asked to end: a hang-up, or a request to terminate.
    bool ending() const { return ending_; }
    // Whether the terminal's size changed since the last call.
    bool take_resize() { return std::exchange(resized_, false); }

private:
    file arrivals_;
    bool ending_ = false;
    bool resized_ = false;
};

}  // namespace qv::platform
