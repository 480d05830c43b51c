// The values of the bookkeeping program's files: amounts as 7-byte decimals, days as numbers
// stored high byte first, and 16-bit numbers in the same order. Nothing else in the suite
// stores numbers this way.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "office/records/packed_date.h"
#include "platform/base/bytes.h"

namespace qv::bookkeeping {

// A number stored high byte first.
class be16 {
public:
    constexpr be16() = default;
    constexpr be16(std::uint16_t number)
        : bytes_{static_cast<std::byte>(number >> 8), static_cast<std::byte>(number & 0xFF)} {}

    constexpr std::uint16_t value() const {
        return static_cast<std::uint16_t>(std::to_integer<unsigned>(bytes_[0]) << 8 |
                                          std::to_integer<unsigned>(bytes_[1]));
    }
    constexpr operator std::uint16_t() const { return value(); }
    bool operator==(const be16&) const = default;

private:
    std::array<std::byte, 2> bytes_{};
};
static_assert(stored_layout<be16> && sizeof(be16) == 2);

// A day's number: consecutive days from March 1900 on have consecutive numbers. The zero date
// is day 0.
using bk_day = be16;

// sign x 0.d1 d2 ... d12 x 10^(exponent - 64): byte 0 holds the sign in bit 7 and the
// exponent, bytes 1 to 6 the twelve digits, two a byte, the first in the high half. d1 is not 0
// but in zero, which is all seven bytes 0.
struct bk_decimal {
    std::array<std::byte, 7> bytes{};

    bool operator==(const bk_decimal&) const = default;
};
static_assert(stored_layout<bk_decimal> && sizeof(bk_decimal) == 7);

// An amount to three decimals, rounded as printf rounds. What is not a finite number, or is too
// small for the exponent, is 0; digits beyond the twelfth are dropped.
bk_decimal to_bk_decimal(double value);

// The day of a date. The year counts from 1900, so that 1999 is 99 and 2026 is 126.
bk_day to_bk_day(office::packed_date date);

}  // namespace qv::bookkeeping
