/*
 * Checks how typed dates, day numbers and time stamps are converted, above all at the limits where
 * the answer changes. The day that stands for today is passed in, so the results do not depend on
 * the clock. A zero date means no date, while std::nullopt means a refused text.
 */
#include "office/dates.h"

#include <gmock/gmock.h>

namespace qv::office {
namespace {

TEST(dates, a_typed_year_reaches_at_most_two_years_past_today) {
    constexpr packed_date IN_1995{15, 6, 1995};
    constexpr packed_date IN_2026{26, 12, 2026};
    // From 15 June 1995 the last day reached is 15 June 1997: 06/15/97 is in 1997, but 06/16/97
    // falls back to 1897.
    const struct {
        packed_date today;
        std::string_view typed;
        int year;
    } cases[] = {
        {IN_1995, "03/01/97", 1997}, {IN_1995, "07/01/97", 1897},      {IN_1995, "06/15/97", 1997},
        {IN_1995, "06/16/97", 1897}, {IN_1995, "01/01/98", 1898},      {IN_1995, "02/29/96", 1996},
        {IN_2026, "12/26/28", 2028}, {IN_2026, "12/27/28", 1928},      {IN_2026, "02/29/00", 2000},
        {IN_2026, "12/31/99", 1999}, {{1, 3, 2099}, "01/01/01", 2101},
    };
    for (const auto& [today, typed, year] : cases) {
        const packed_date date = text_to_date(typed, today).value();
        EXPECT_EQ(date.year, year) << typed;
        EXPECT_EQ(date_to_text(date), typed);
    }
    // Here the given day itself is the limit, so 1 March 2027 is too late and becomes 1927.
    EXPECT_EQ(text_to_date_until("03/01/27", IN_2026), (packed_date{1, 3, 1927}));
    EXPECT_EQ(text_to_date(" 3/1 /26", IN_2026), (packed_date{1, 3, 2026}));
}

TEST(dates, blank_texts_are_no_date_and_impossible_ones_are_refused) {
    constexpr packed_date TODAY{15, 6, 1995};
    for (const char* blank : {"", "        ", "  /  /  ", "00/00/00"}) {
        EXPECT_EQ(text_to_date(blank, TODAY), packed_date{}) << blank;
    }
    // 02/29/00 fails in 1995 because 2000 is out of reach and 1900 was no leap year. A blank may
    // pad a day or month, but not a year.
    for (const char* bad : {"02/29/95", "02/29/00", "13/01/95", "00/10/95", "04/31/95", "04/00/95",
                            "04/01/  ", "04/01/9 ", "4x/01/95", "-1/01/95", "04/01", "04019500"}) {
        EXPECT_EQ(text_to_date(bad, TODAY), std::nullopt) << bad;
    }
}

TEST(dates, day_numbers_count_from_1800_without_a_ceiling) {
    // 1900 starts at 100 * 365 + 24 leap days + 1 = 36525, and its 1 March comes 59 days later,
    // without a 29 February.
    const struct {
        packed_date date;
        int days;
    } cases[] = {
        {{}, 0},
        {{1, 1, 1800}, 1},
        {{1, 1, 1900}, 36525},
        {{1, 3, 1900}, 36584},
        {{13, 11, 1999}, 73000},
        {{1, 3, 2000}, 73109},
    };
    for (const auto& [date, days] : cases) {
        EXPECT_EQ(date_to_days(date), days);
        EXPECT_EQ(days_to_date(days), date) << days;
    }
    EXPECT_EQ(add_days({31, 12, 2026}, 60), (packed_date{1, 3, 2027}));
    // Zero is no date rather than a day to count from, so adding days leaves it zero.
    EXPECT_TRUE(add_days({}, 30).is_zero());
    EXPECT_TRUE(days_to_date(-1).is_zero());
    EXPECT_EQ(weekday_name(weekday_of({26, 12, 2026})), "Saturday");
}

TEST(dates, a_damaged_date_has_no_day_number_and_no_name) {
    constexpr packed_date DAMAGED{255, 200, 65535};
    EXPECT_EQ(date_to_days(DAMAGED), 0);
    EXPECT_EQ(written_out_date(DAMAGED), "");
    EXPECT_EQ(month_name(DAMAGED.month), "");
    EXPECT_EQ(date_to_text(DAMAGED).size(), 8U);
}

TEST(dates, the_clock_has_twelve_hours) {
    platform::local_time now{.year = 2026, .month = 12, .day = 26, .minute = 5};
    EXPECT_EQ(time_stamp_text(now), "12/26/26 12:05a");
    now.hour = 12;
    EXPECT_EQ(time_stamp_text(now), "12/26/26 12:05p");
    now.hour = 13;
    EXPECT_EQ(time_stamp_text(now), "12/26/26  1:05p");
}

TEST(dates, a_time_stamp_keeps_its_low_32_bits) {
    // The full count, 6307203602, does not fit; less 4294967296 it is 2012236306.
    EXPECT_EQ(time_stamp_seconds({.year = 1999, .month = 11, .day = 13, .hour = 1, .second = 2}),
              73000 * 86400LL + 3602 - (1LL << 32));
}

}  // namespace
}  // namespace qv::office
