// The building blocks of stored records. Each is a plain run of bytes with alignment 1, so a
// struct made of them has no padding and is, byte for byte, the record in its file.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>

#include "platform/base/strings.h"

namespace qv {

using byte_span = std::span<std::byte>;
using const_byte_span = std::span<const std::byte>;

// A number stored low byte first.
template <class Number>
class le {
    static_assert(std::is_arithmetic_v<Number> && std::endian::native == std::endian::little);
    using storage = std::array<std::byte, sizeof(Number)>;

public:
    constexpr le() = default;
    constexpr le(Number number) : bytes_(std::bit_cast<storage>(number)) {}

    constexpr Number value() const { return std::bit_cast<Number>(bytes_); }
    constexpr operator Number() const { return value(); }

    constexpr le& operator+=(Number other) { return *this = static_cast<Number>(value() + other); }
    constexpr le& operator-=(Number other) { return *this = static_cast<Number>(value() - other); }

private:
    storage bytes_{};
};

// A text field of N characters, without a terminator when it is full.
template <std::size_t N>
class text {
public:
    constexpr text() = default;

    // The characters, cut to the field and filled up with zero bytes.
    constexpr explicit text(std::string_view characters) {
        std::copy_n(characters.begin(), std::min(N, characters.size()), characters_.begin());
    }

    // The characters, cut to the field and filled up with blanks.
    static constexpr text padded(std::string_view characters = {}) {
        text field(characters);
        std::fill(field.characters_.begin() + std::min(N, characters.size()),
                  field.characters_.end(), ' ');
        return field;
    }

    static constexpr std::size_t size() { return N; }

    // All N bytes.
    constexpr std::string_view raw() const { return {characters_.data(), N}; }
    // The characters before the first zero byte.
    constexpr std::string_view view() const { return until_zero(raw()); }
    // The same without trailing blanks.
    constexpr std::string_view trimmed() const { return trim_right(view()); }
    // A terminated copy of view(), as format() needs it.
    std::string str() const { return std::string(view()); }

    constexpr char& operator[](std::size_t index) { return characters_[index]; }
    constexpr char operator[](std::size_t index) const { return characters_[index]; }

    bool operator==(const text&) const = default;

private:
    std::array<char, N> characters_{};
};

// Bytes that a record carries along and no program interprets.
template <std::size_t N>
using reserved = std::array<std::byte, N>;

// A type whose bytes can go to a file or to another program as they are.
template <class T>
concept stored_layout = std::is_trivially_copyable_v<T> && alignof(T) == 1;

template <stored_layout T>
const_byte_span bytes_of(const T& object) {
    return std::as_bytes(std::span(&object, 1));
}

template <stored_layout T>
byte_span writable_bytes_of(T& object) {
    return std::as_writable_bytes(std::span(&object, 1));
}

template <stored_layout T>
bool same_bytes(const T& left, const T& right) {
    return std::ranges::equal(bytes_of(left), bytes_of(right));
}

// The object that the bytes begin with; what they lack of it keeps its default.
template <stored_layout T>
T from_bytes(const_byte_span bytes) {
    T object{};
    std::ranges::copy(bytes.first(std::min(bytes.size(), sizeof(T))),
                      writable_bytes_of(object).begin());
    return object;
}

inline const_byte_span as_bytes(std::string_view characters) {
    return std::as_bytes(std::span(characters));
}

inline std::string_view as_characters(const_byte_span bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

}  // namespace qv
