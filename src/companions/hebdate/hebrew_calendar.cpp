/*
 * Converts civil dates to Hebrew ones by way of a plain count of days in which 1 January of the
 * year 1 is day 1. hebrew_date_of turns the civil date into that count, then searches for the
 * Hebrew year, month and day with the same count, using absolute_from_hebrew. All Hebrew lengths
 * rest on elapsed_days, which places each new year.
 */
#include "companions/hebdate/hebrew_calendar.h"

#include <array>

#include "platform/base/strings.h"

namespace qv::companions {

namespace {

constexpr int NISAN = 1;
constexpr int TISHRI = 7;
constexpr int HESHVAN = 8;
constexpr int KISLEV = 9;
constexpr int ADAR = 12;
constexpr int ADAR_II = 13;
// The day before 1 Tishri of the year 1, counted as the civil days are.
constexpr long EPOCH = -1373429;
constexpr long PARTS_PER_HOUR = 1080;

// Picks 7 years in every 19. For 5787 the remainder is 2, so it is a leap year with 13 months.
bool is_leap_year(long year) {
    return (7 * year + 1) % 19 < 7;
}

int last_month(long year) {
    return is_leap_year(year) ? ADAR_II : ADAR;
}

// Days from the epoch to the new year, by the molad and the rules that postpone it.
long elapsed_days(long year) {
    const long months =
        235 * ((year - 1) / 19) + 12 * ((year - 1) % 19) + (7 * ((year - 1) % 19) + 1) / 19;
    // A month is 29 days, 12 hours and 793 parts. 1080 months' worth of those parts make exactly
    // 793 hours, so whole groups of 1080 months go straight into the hours.
    const long parts_elapsed = 204 + 793 * (months % PARTS_PER_HOUR);
    const long hours =
        5 + 12 * months + 793 * (months / PARTS_PER_HOUR) + parts_elapsed / PARTS_PER_HOUR;
    long day = 1 + 29 * months + hours / 24;
    const long parts = PARTS_PER_HOUR * (hours % 24) + parts_elapsed % PARTS_PER_HOUR;
    // The day here begins six hours before midnight, so 19440 parts, 18 hours, is noon. Day 0 of
    // the week is Sunday, which makes 2 a Tuesday and 1 a Monday.
    if (parts >= 19440 || (day % 7 == 2 && parts >= 9924 && !is_leap_year(year)) ||
        (day % 7 == 1 && parts >= 16789 && is_leap_year(year - 1))) {
        ++day;
    }
    // The new year may not fall on Sunday, Wednesday or Friday. This test must follow the first
    // one, since a Saturday moved on by it becomes a Sunday and has to move again.
    if (day % 7 == 0 || day % 7 == 3 || day % 7 == 5) {
        ++day;
    }
    return day;
}

long days_in_year(long year) {
    return elapsed_days(year + 1) - elapsed_days(year);
}

int days_in_month(int month, long year) {
    switch (month) {
        case 2:
        case 4:
        case 6:
        case 10:
        case ADAR_II: return 29;
        case ADAR: return is_leap_year(year) ? 30 : 29;
        // A year has 353, 354 or 355 days, or 30 more in a leap year, so the last digit tells its
        // kind: 5 lengthens Heshvan, 3 shortens Kislev.
        case HESHVAN: return days_in_year(year) % 10 == 5 ? 30 : 29;
        case KISLEV: return days_in_year(year) % 10 == 3 ? 29 : 30;
        default: return 30;
    }
}

long absolute_from_hebrew(const hebrew_date& date) {
    long day = date.day;
    // The year begins with month 7, so a date in months 1 to 6 comes after all the months from
    // Tishri to the last Adar.
    if (date.month < TISHRI) {
        for (int month = TISHRI; month <= last_month(date.year); ++month) {
            day += days_in_month(month, date.year);
        }
        for (int month = NISAN; month < date.month; ++month) {
            day += days_in_month(month, date.year);
        }
    } else {
        for (int month = TISHRI; month < date.month; ++month) {
            day += days_in_month(month, date.year);
        }
    }
    return day + elapsed_days(date.year) + EPOCH;
}

long absolute_from_civil(office::packed_date civil) {
    const long year = civil.year;
    long day = civil.day;
    static constexpr std::array<int, 12> BEFORE_MONTH = {0,   31,  59,  90,  120, 151,
                                                         181, 212, 243, 273, 304, 334};
    // at() throws for a month outside 1 to 12, so the caller must pass a real date.
    day += BEFORE_MONTH.at(civil.month - 1);
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    if (leap && civil.month > 2) {
        ++day;
    }
    const long before = year - 1;
    return day + 365 * before + before / 4 - before / 100 + before / 400;
}

std::string month_name(int month, long year, bool shortened) {
    static constexpr std::array<std::string_view, 14> NAMES = {
        "",       "Nisan",   "Iyyar",  "Sivan", "Tammuz", "Av",   "Elul",
        "Tishri", "Heshvan", "Kislev", "Tevet", "Shevat", "Adar", "Adar II"};
    std::string name(NAMES.at(month));
    if (month == ADAR && is_leap_year(year)) {
        name = "Adar I";
    }
    if (shortened && name.size() > 3) {
        const std::size_t blank = name.find(' ');
        // Keeps what follows the blank, or the two Adars would look alike: they become "Ada I" and
        // "Ada II".
        name = name.substr(0, 3) + (blank == std::string::npos ? "" : name.substr(blank));
    }
    return name;
}

}  // namespace

hebrew_date hebrew_date_of(office::packed_date civil) {
    const long absolute = absolute_from_civil(civil);
    // Dividing by 366, more than the average year, gives a year that is not too late, as the loop
    // can only go forward. For 26 December 2026 it starts at 5774 and climbs to 5787.
    hebrew_date date{.year = static_cast<int>((absolute - EPOCH) / 366), .month = TISHRI, .day = 1};
    while (absolute >= absolute_from_hebrew({date.year + 1, TISHRI, 1})) {
        ++date.year;
    }
    // The next loop only counts months upwards, so it must start at Nisan for the second part of
    // the year; from Tishri it would run past month 13.
    date.month = absolute < absolute_from_hebrew({date.year, NISAN, 1}) ? TISHRI : NISAN;
    while (absolute >
           absolute_from_hebrew({date.year, date.month, days_in_month(date.month, date.year)})) {
        ++date.month;
    }
    date.day = static_cast<int>(absolute - absolute_from_hebrew({date.year, date.month, 1}) + 1);
    return date;
}

std::string hebrew_date_text(const hebrew_date& date, std::size_t width) {
    std::string text =
        format("%d %s %d", date.day, month_name(date.month, date.year, false).c_str(), date.year);
    if (text.size() > width) {
        text = format("%d %s %d", date.day, month_name(date.month, date.year, true).c_str(),
                      date.year);
    }
    // If even the short form is too wide, the end of the year is what gets cut.
    return text.substr(0, width);
}

}  // namespace qv::companions
