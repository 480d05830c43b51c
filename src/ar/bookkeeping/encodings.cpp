/*
 * Turns amounts and dates into the byte forms of the bookkeeping program's files. An amount is
 * scaled, printed to three decimals, and its printed digits are packed behind a byte of sign and
 * exponent. A date becomes a day count by arithmetic alone, with no table of months.
 */
#include "ar/bookkeeping/encodings.h"

#include <cmath>
#include <string>

#include "platform/base/strings.h"

namespace qv::bookkeeping {

namespace {

constexpr int EXPONENT_BIAS = 64;
constexpr int MAX_EXPONENT = 0x7F;
constexpr std::byte NEGATIVE{0x80};
constexpr std::size_t DIGITS = 12;

// The power of ten that brings a nonzero amount below 1 into [1, 10), as the bookkeeping
// program's own writer scales it: the threshold sits just under 0.1.
int scaling_of(double amount) {
    int scale = 1;
    if (amount < 0.09999999999999999) {
        do {
            ++scale;
            amount *= 10;
        } while (amount < 0.0999999);
    }
    return scale;
}

}  // namespace

bk_decimal to_bk_decimal(double value) {
    bk_decimal decimal;
    const double amount = std::fabs(value);
    if (!std::isfinite(amount) || amount == 0) {
        return decimal;
    }
    // Amounts from 1 up are not scaled: 12.5 prints as 12.500, and the point at 2 gives exponent
    // 2. For 0.05 the scale is 2, which prints 5.000 and gives exponent 1 - 2 = -1, that is 0.5 x
    // 10^-1.
    const int scale = amount >= 1 ? 0 : scaling_of(amount);
    double scaled = amount;
    for (int step = 0; step < scale; ++step) {
        scaled *= 10;
    }
    // Rounded first, so that a carry into a new digit (9.9996 is 10.000) moves the exponent.
    std::string digits = format("%.3f", scaled);
    const std::size_t point = digits.find('.');
    int exponent = static_cast<int>(point) - scale;
    digits.erase(point, 1);
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos) {
        return decimal;
    }
    exponent -= static_cast<int>(first);
    digits.erase(0, first);
    exponent += EXPONENT_BIAS;
    if (exponent < 0) {
        return decimal;
    }
    // Capped so that the exponent can't run into bit 7, which holds the sign.
    exponent = std::min(exponent, MAX_EXPONENT);
    decimal.bytes[0] = std::byte(exponent);
    if (value < 0) {
        decimal.bytes[0] |= NEGATIVE;
    }
    for (std::size_t place = 0; place < std::min(DIGITS, digits.size()); ++place) {
        const auto digit = static_cast<unsigned>(digits[place] - '0');
        decimal.bytes[1 + place / 2] |= std::byte(place % 2 == 0 ? digit << 4 : digit);
    }
    return decimal;
}

bk_day to_bk_day(office::packed_date date) {
    if (date.is_zero()) {
        return {};
    }
    int month = date.month + 1;
    int year = date.year - 1900;
    // January and February count as months 14 and 15 of the year before, which puts the leap day
    // last: 29 February 2000 is 36159 + 459 + 29 = 36647, and 1 March 2000 is 36525 + 122 + 1 =
    // 36648.
    if (month < 4) {
        year -= 1;
        month += 12;
    }
    const auto day =
        static_cast<long>(year * 365.25) + static_cast<long>(month * 30.6001) + date.day;
    return static_cast<std::uint16_t>(day);
}

}  // namespace qv::bookkeeping
