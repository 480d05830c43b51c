// The date of every record. Texts, day numbers and arithmetic are in office/dates.h.
#pragma once

#include <compare>
#include <cstdint>

#include "platform/base/bytes.h"

namespace qv::office {

// All zero, the zero date, means that there is no date.
struct packed_date {
    std::uint8_t day{};
    std::uint8_t month{};
    le<std::uint16_t> year{};  // with its century

    constexpr bool is_zero() const { return *this == packed_date{}; }

    constexpr bool operator==(const packed_date&) const = default;
    // Calendar order; the zero date comes first.
    constexpr std::strong_ordering operator<=>(const packed_date& other) const {
        return rank() <=> other.rank();
    }

private:
    constexpr std::uint32_t rank() const { return std::uint32_t{year} << 16 | month << 8 | day; }
};
static_assert(stored_layout<packed_date> && sizeof(packed_date) == 4);

}  // namespace qv::office
