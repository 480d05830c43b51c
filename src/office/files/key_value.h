// The key that a Get looks for: the key's fields, one after the other, as the record holds them.
#pragma once

#include <array>

#include "platform/base/bytes.h"

namespace qv::office {

// A view of a field, of a struct such as case_key, of make_key's result, or of plain bytes.
// It may stop short of the key's end, after a field or inside a text, and then stands for the
// run of all keys that begin so; the empty one stands for every key. Extra bytes are ignored.
class key_value {
public:
    key_value() = default;
    key_value(const_byte_span bytes) : bytes_(bytes) {}
    template <stored_layout Fields>
    key_value(const Fields& fields) : bytes_(bytes_of(fields)) {}

    const_byte_span bytes() const { return bytes_; }

private:
    const_byte_span bytes_;
};

// Joins fields, as in make_key(category.id, le<std::int16_t>(location)).
template <stored_layout... Fields>
std::array<std::byte, (sizeof(Fields) + ...)> make_key(const Fields&... fields) {
    std::array<std::byte, (sizeof(Fields) + ...)> key{};
    auto next = key.begin();
    ((next = std::ranges::copy(bytes_of(fields), next).out), ...);
    return key;
}

}  // namespace qv::office
