// A clock that moves only when a program waits. It starts on Saturday, 26 December 2026, 10:30.
#pragma once

#include <chrono>

#include "platform/clock.h"

namespace qv::testing {

class virtual_clock final : public platform::wall_clock {
public:
    virtual_clock() { set(2026, 12, 26, 10, 30); }

    void set(int year, int month, int day, int hour = 10, int minute = 30, int second = 0);
    void advance(platform::milliseconds duration) { elapsed_ += duration; }

    platform::local_time now() const override;
    platform::milliseconds elapsed() const override { return elapsed_; }

private:
    std::chrono::sys_time<platform::milliseconds> start_;
    platform::milliseconds elapsed_{};
};

}  // namespace qv::testing
