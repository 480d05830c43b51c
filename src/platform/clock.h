// The time of day and the passing of time. Tests put a virtual clock in the host's place.
#pragma once

#include <chrono>

namespace qv::platform {

using std::chrono::milliseconds;

struct local_time {
    int year = 0;
    int month = 0;    // 1 to 12
    int day = 0;      // 1 to 31
    int weekday = 0;  // 0 is Sunday
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;

    // How long a clock display of that precision stays right.
    milliseconds until_next_second() const { return milliseconds(1000 - millisecond); }
    milliseconds until_next_minute() const {
        return milliseconds((59 - second) * 1000) + until_next_second();
    }
};

class wall_clock {
public:
    virtual ~wall_clock() = default;

    virtual local_time now() const = 0;
    // Time since some fixed moment; setting the clock does not move it.
    virtual milliseconds elapsed() const = 0;
};

class host_clock final : public wall_clock {
public:
    local_time now() const override;
    milliseconds elapsed() const override;
};

}  // namespace qv::platform
