/*
 * Keeps a start moment and the time elapsed since then, and derives the calendar time from their
 * sum.
 */
#include "support/virtual_clock.h"

namespace qv::testing {

namespace chrono = std::chrono;

void virtual_clock::set(int year, int month, int day, int hour, int minute, int second) {
    // Taking off what has elapsed lets elapsed() run on undisturbed: set to 10:30 after 5 seconds,
    // the start becomes 10:29:55 and now() gives 10:30.
    start_ = chrono::sys_days(chrono::year(year) / month / day) + chrono::hours(hour) +
             chrono::minutes(minute) + chrono::seconds(second) - elapsed_;
}

platform::local_time virtual_clock::now() const {
    const auto moment = start_ + elapsed_;
    const auto midnight = floor<chrono::days>(moment);
    const chrono::year_month_day date(midnight);
    const chrono::hh_mm_ss time(moment - midnight);
    // The weekday counts from Sunday as 0, so Saturday, 26 December 2026, gives 6.
    return {.year = static_cast<int>(date.year()),
            .month = static_cast<int>(static_cast<unsigned>(date.month())),
            .day = static_cast<int>(static_cast<unsigned>(date.day())),
            .weekday = static_cast<int>(chrono::weekday(midnight).c_encoding()),
            .hour = static_cast<int>(time.hours().count()),
            .minute = static_cast<int>(time.minutes().count()),
            .second = static_cast<int>(time.seconds().count()),
            .millisecond = static_cast<int>(time.subseconds().count())};
}

}  // namespace qv::testing
