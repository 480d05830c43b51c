/*
 * Converts dates between packed fields, day numbers and texts. Arithmetic goes through day
 * numbers, with is_calendar_date as the gate: a date it rejects becomes 0, and a number out of
 * range becomes the zero date. Typed texts are split at slashes, given a century from a latest
 * allowed date and only then checked against the calendar. A failed reading returns no value,
 * which is distinct from the zero date that an empty field gives.
 */
#include "office/dates.h"

#include <array>
#include <chrono>

#include "office/texts.h"

namespace qv::office {
namespace {

namespace chrono = std::chrono;

constexpr int FIRST_YEAR = 1800;
constexpr int LAST_YEAR = 9999;
constexpr int YEARS_AHEAD = 2;  // how far into the future a typed date can reach
constexpr std::size_t DATE_TEXT_WIDTH = 8;
// 31 December 1799, so that 1 January 1800 counts as 1 and 0 stays free for no date.
constexpr chrono::sys_days DAY_ZERO = chrono::year(FIRST_YEAR - 1) / 12 / 31;
constexpr int LAST_DAY = (chrono::sys_days(chrono::year(LAST_YEAR) / 12 / 31) - DAY_ZERO).count();

constexpr std::array<std::string_view, 12> MONTH_NAMES = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};
constexpr std::array<std::string_view, 7> WEEKDAY_NAMES = {
    "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

// Checks nothing: day and month are cut to 8 bits and the year to 16.
packed_date pack(unsigned day, unsigned month, int year) {
    return {static_cast<std::uint8_t>(day), static_cast<std::uint8_t>(month),
            static_cast<std::uint16_t>(year)};
}

chrono::year_month_day unpack(packed_date date) {
    return chrono::year(date.year) / date.month / date.day;
}

// The number in a piece of a date text, when it has enough digits and only blanks around them.
std::optional<int> read_number(std::string_view piece, std::size_t least_digits) {
    const std::string_view digits = trim(piece);
    // Callers ask for at least one digit, so an empty piece fails; "1 2" fails on its inner blank.
    if (digits.size() < least_digits || digits.size() > 2 ||
        !std::ranges::all_of(digits, is_digit)) {
        return std::nullopt;
    }
    return leading_int(digits);
}

}  // namespace

packed_date date_of(const platform::local_time& time) {
    return pack(time.day, time.month, time.year);
}

int days_in_month(int month, int year) {
    if (month < 1 || month > 12) {
        return 0;
    }
    return static_cast<int>(unsigned{(chrono::year(year) / month / chrono::last).day()});
}

bool is_calendar_date(packed_date date) {
    // A month outside 1 to 12 has 0 days, so no day passes.
    return date.year >= FIRST_YEAR && date.year <= LAST_YEAR && date.day >= 1 &&
           date.day <= days_in_month(date.month, date.year);
}

int date_to_days(packed_date date) {
    if (!is_calendar_date(date)) {
        return 0;
    }
    return static_cast<int>((chrono::sys_days(unpack(date)) - DAY_ZERO).count());
}

packed_date days_to_date(int days) {
    if (days < 1 || days > LAST_DAY) {
        return {};
    }
    const chrono::year_month_day date = DAY_ZERO + chrono::days(days);
    return pack(unsigned{date.day()}, unsigned{date.month()}, int{date.year()});
}

int days_between(packed_date from, packed_date to) {
    return date_to_days(to) - date_to_days(from);
}

packed_date add_days(packed_date date, int days) {
    // Without the check, the zero date plus 30 would come out as 30 January 1800.
    return is_calendar_date(date) ? days_to_date(date_to_days(date) + days) : packed_date{};
}

int weekday_of(packed_date date) {
    // Whatever is no calendar date counts as day 0 and yields 2, a Tuesday.
    const chrono::weekday weekday(DAY_ZERO + chrono::days(date_to_days(date)));
    return static_cast<int>(weekday.c_encoding());
}

std::string date_to_text(packed_date date) {
    // A damaged record's day or month must not widen the text either.
    return format("%02d/%02d/%02d", date.month % 100, date.day % 100, date.year % 100);
}

std::string written_out_date(packed_date date) {
    if (!is_calendar_date(date)) {
        return {};
    }
    return std::string(month_name(date.month)) + format(" %d, %d", date.day, date.year.value());
}

std::string_view month_name(int month) {
    return month >= 1 && month <= std::ssize(MONTH_NAMES) ? MONTH_NAMES[month - 1] : "";
}

std::string_view weekday_name(int weekday) {
    return weekday >= 0 && weekday < std::ssize(WEEKDAY_NAMES) ? WEEKDAY_NAMES[weekday] : "";
}

std::optional<packed_date> text_to_date(std::string_view date_text, packed_date today) {
    // On 29 February this limit may be a day the calendar lacks; it serves only for comparison and
    // for the century.
    return text_to_date_until(date_text, pack(today.day, today.month, today.year + YEARS_AHEAD));
}

std::optional<packed_date> text_to_date_until(std::string_view date_text, packed_date latest) {
    date_text = until_zero(date_text).substr(0, DATE_TEXT_WIDTH);
    if (is_blank(date_text) || date_text == date_to_text({})) {
        return packed_date{};
    }
    const auto pieces = split(date_text, '/');
    if (pieces.size() != 3) {
        return std::nullopt;
    }
    const auto month = read_number(pieces[0], 1);
    const auto day = read_number(pieces[1], 1);
    const auto year = read_number(pieces[2], 2);
    if (!month || !day || !year) {
        return std::nullopt;
    }
    // With 10 March 1997 as the latest date, 12/25/95 stays in 1995, but 03/11/97 falls a day past
    // it and becomes 1897.
    packed_date date = pack(*day, *month, latest.year / 100 * 100 + *year);
    if (date > latest) {
        date.year -= 100;
    }
    // Checked after the century is settled: 02/29/00 is a date in 2000 but not in 1900.
    return is_calendar_date(date) ? std::optional(date) : std::nullopt;
}

std::string today_text(const platform::local_time& now) {
    return date_to_text(date_of(now));
}

std::string time_stamp_text(const platform::local_time& now) {
    // Hour 0 shows as 12a, 12 as 12p and 13 as 1p.
    const int hour = now.hour % 12 == 0 ? 12 : now.hour % 12;
    return today_text(now) + format(" %2d:%02d%c", hour, now.minute, now.hour < 12 ? 'a' : 'p');
}

std::uint32_t time_stamp_seconds(const platform::local_time& now) {
    const chrono::seconds stamp = chrono::days(date_to_days(date_of(now))) +
                                  chrono::hours(now.hour) + chrono::minutes(now.minute) +
                                  chrono::seconds(now.second);
    // The count outgrows 32 bits during day 49,710, so later stamps have wrapped, and their order
    // holds only within one span of about 136 years.
    return static_cast<std::uint32_t>(stamp.count());
}

}  // namespace qv::office
