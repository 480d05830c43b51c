/*
 * Checks how amounts and dates are turned into the bytes that the books store. Each table pairs an
 * input with its expected bytes in hex, and the loop below it converts the input, compares, and
 * names the one that failed.
 */
#include "ar/bookkeeping/encodings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "ar/bookkeeping/books.h"
#include "ar/bookkeeping/sample_account.h"
#include "platform/base/strings.h"

namespace qv::bookkeeping {
namespace {

// The first byte is 40 hex plus the count of digits before the point, with the top bit for the
// sign; six bytes of two decimal digits each follow. So 1234.50 starts with 44, its negative with
// C4, and 0.05 with 3F because a zero follows the point. Zero of either sign is all zero bytes.
TEST(bk_decimal, encodes_amounts_as_the_bookkeeping_program_reads_them) {
    const struct {
        double amount;
        const char* bytes;
    } examples[] = {
        {0, "00 00 00 00 00 00 00"},
        {-0.0, "00 00 00 00 00 00 00"},
        {1.00, "41 10 00 00 00 00 00"},
        {1234.50, "44 12 34 50 00 00 00"},
        {-1234.50, "C4 12 34 50 00 00 00"},
        {99.99, "42 99 99 00 00 00 00"},
        {0.50, "40 50 00 00 00 00 00"},
        {0.05, "3F 50 00 00 00 00 00"},
        {1500, "44 15 00 00 00 00 00"},
        {9.9996, "42 10 00 00 00 00 00"},  // rounds to 10.000, two digits before the point
        {0.99996, "41 10 00 00 00 00 00"},
        {0.0004, "3D 40 00 00 00 00 00"},
        {5551234567.0, "4A 55 51 23 45 67 00"},
        {123456789.125, "49 12 34 56 78 91 25"},
        {999999999999.0, "4C 99 99 99 99 99 99"},
    };
    for (const auto& example : examples) {
        const bk_decimal decimal = to_bk_decimal(example.amount);
        EXPECT_EQ(hex(decimal.bytes), example.bytes) << example.amount;
    }
}

TEST(bk_decimal, has_no_bytes_for_what_is_no_number) {
    EXPECT_EQ(to_bk_decimal(std::numeric_limits<double>::quiet_NaN()), bk_decimal{});
    EXPECT_EQ(to_bk_decimal(std::numeric_limits<double>::infinity()), bk_decimal{});
}

// The number counts days, leap days included: February 28, 1992 is 33724 and March 1 is 33726.
// 34835 is 136 * 256 + 19, hence 88 13.
TEST(bk_day, numbers_days_high_byte_first) {
    const struct {
        office::packed_date date;
        int number;
        const char* bytes;
    } examples[] = {
        {date(3, 15, 1995), 34835, "88 13"},
        {date(1, 1, 1990), 32936, "80 A8"},
        {date(2, 28, 1992), 33724, "83 BC"},
        {date(3, 1, 1992), 33726, "83 BE"},
        {date(12, 31, 1999), 36587, "8E EB"},
        {date(1, 1, 2000), 36588, "8E EC"},  // the next day, not a century back
        {date(3, 15, 2026), 46158, "B4 4E"},
        {{}, 0, "00 00"},
    };
    for (const auto& example : examples) {
        const bk_day day = to_bk_day(example.date);
        EXPECT_EQ(day.value(), example.number) << example.number;
        EXPECT_EQ(hex(bytes_of(day)), example.bytes) << example.number;
    }
}

}  // namespace
}  // namespace qv::bookkeeping
