// Dates as texts and as day numbers. Texts have two digits for the year, so reading one takes
// today's date to choose the century.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "office/records/packed_date.h"
#include "platform/clock.h"

namespace qv::office {

// What an empty date field shows.
inline constexpr std::string_view BLANK_DATE_TEXT = "  /  /  ";

packed_date date_of(const platform::local_time& time);

// 0 for a month outside 1 to 12.
int days_in_month(int month, int year);
// Whether the calendar has that day, in the years from 1800 to 9999.
bool is_calendar_date(packed_date date);

// 1 January 1800 is day 1. The zero date, and whatever else is no calendar date, is day 0.
int date_to_days(packed_date date);
// The zero date for a number that no calendar date has.
packed_date days_to_date(int days);
// Negative when `to` is the earlier one.
int days_between(packed_date from, packed_date to);
// The zero date stays the zero date.
packed_date add_days(packed_date date, int days);
// Of a calendar date; 0 is Sunday.
int weekday_of(packed_date date);

// "12/25/95"; the zero date is "00/00/00".
std::string date_to_text(packed_date date);
// "December 25, 1995"; empty for what is no calendar date.
std::string written_out_date(packed_date date);
// Empty for a month outside 1 to 12.
std::string_view month_name(int month);
// 0 is "Sunday"; empty outside 0 to 6.
std::string_view weekday_name(int weekday);

// Reads month/day/year as the latest such date that is at most two years after today. A blank
// text or "00/00/00" is the zero date; anything else that is no calendar date gives nothing.
std::optional<packed_date> text_to_date(std::string_view date_text, packed_date today);
// The same with another limit, such as today for a date of birth.
std::optional<packed_date> text_to_date_until(std::string_view date_text, packed_date latest);

std::string today_text(const platform::local_time& now);
// The 15 characters of the clock on the top row: "12/25/95  1:05p".
std::string time_stamp_text(const platform::local_time& now);
// The low 32 bits of today's day number in seconds plus the seconds since midnight.
std::uint32_t time_stamp_seconds(const platform::local_time& now);

}  // namespace qv::office
