/*
 * Computes a 16-bit remainder by long division, one bit at a time from each byte's highest bit.
 */
#include "office/change_check.h"

namespace qv::office {

// An empty span gives 0, and the bytes 01 00 00 give 0x1021.
std::uint16_t crc16(const_byte_span bytes) {
    constexpr unsigned POLYNOMIAL = 0x11021;  // with its top bit, which clears the overflow
    constexpr unsigned OVERFLOW_BIT = 0x10000;
    unsigned remainder = 0;
    for (const std::byte byte : bytes) {
        for (int bit = 7; bit >= 0; --bit) {
            remainder = remainder << 1 | (std::to_integer<unsigned>(byte) >> bit & 1);
            if ((remainder & OVERFLOW_BIT) != 0) {
                remainder ^= POLYNOMIAL;
            }
        }
    }
    return static_cast<std::uint16_t>(remainder);
}

}  // namespace qv::office
