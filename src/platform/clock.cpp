#include "platform/clock.h"

#include <algorithm>
#include <ctime>

namespace qv::platform {

local_time host_clock::now() const {
    std::timespec moment{};
    std::timespec_get(&moment, TIME_UTC);
    std::tm calendar{};
    localtime_r(&moment.tv_sec, &calendar);
    return {.year = calendar.tm_year + 1900,
            .month = calendar.tm_mon + 1,
            .day = calendar.tm_mday,
            .weekday = calendar.tm_wday,
            .hour = calendar.tm_hour,
            .minute = calendar.tm_min,
            .second = std::min(calendar.tm_sec, 59),
            .millisecond = static_cast<int>(moment.tv_nsec / 1'000'000)};
}

milliseconds host_clock::elapsed() const {
    return std::chrono::duration_cast<milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
}

}  // namespace qv::platform
