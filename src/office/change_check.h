// Telling whether a record was edited since it was read, so that only changed records are
// written back and only real changes are asked about.
#pragma once

#include <cstdint>

#include "platform/base/bytes.h"

namespace qv::office {

// The remainder of the bytes themselves, with no zero bits appended, divided by the polynomial
// 0x1021. The common table-driven check with that polynomial gives other values.
std::uint16_t crc16(const_byte_span bytes);

template <stored_layout Record>
class change_check {
public:
    explicit change_check(const Record& as_read = {})
        : as_read_(as_read), check_(crc16(bytes_of(as_read))) {}

    // Two records can share a check value, so an equal one proves nothing by itself.
    bool changed(const Record& now) const {
        return crc16(bytes_of(now)) != check_ || !same_bytes(now, as_read_);
    }

    const Record& as_read() const { return as_read_; }

private:
    Record as_read_;
    std::uint16_t check_;
};

}  // namespace qv::office
