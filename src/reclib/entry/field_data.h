// The member of a record that a field edits, and its conversion to and from the field's text.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "office/records/packed_date.h"
#include "platform/base/bytes.h"
#include "platform/base/keys.h"

namespace qv::reclib {

// The letter after the % of a mask.
enum format_letter : char {
    NO_FORMAT = 0,
    FORMAT_BYTE = 'c',
    FORMAT_LONG = 'd',
    FORMAT_FLOAT = 'f',
    FORMAT_DOUBLE = 'g',
    FORMAT_SHORT = 'i',
    FORMAT_DATE = 'j',
    FORMAT_PAIR = 'k',  // 1225 as 12/25
    FORMAT_TEXT = 's',
    FORMAT_UNSIGNED = 'u',
    FORMAT_FOLDERS = 'x',
    FORMAT_AR_LIST = 'y',
    FORMAT_PRENEED_LIST = 'z',
};

// A field that is a screen of its own, such as a list. It is given the field's help line and runs
// whenever the cursor is in the field; the engine takes the key that ends it as if typed.
using sub_screen = std::function<key_code(std::string_view help_line)>;

// It refers to the member, which must outlive it. A text, a letter and a date bring their width;
// a number is given one, as in {line.amount, 9}.
class field_data {
public:
    template <std::size_t N>
    field_data(text<N>& member, int width = N)
        : field_data(writable_bytes_of(member), FORMAT_TEXT, std::min<int>(width, N)) {}
    field_data(char& member) : field_data(writable_bytes_of(member), FORMAT_TEXT, 1) {}
    field_data(office::packed_date& member)
        : field_data(writable_bytes_of(member), FORMAT_DATE, DATE_WIDTH) {}
    field_data(std::uint8_t& member, int width)
        : field_data(writable_bytes_of(member), FORMAT_BYTE, width) {}
    template <class Number>
    field_data(le<Number>& member, int width)
        : field_data(writable_bytes_of(member), format_of(Number{}), width) {}
    field_data(sub_screen screen) : screen_(std::move(screen)) {}

    // A date whose two digits never stand for a year to come, such as a date of birth.
    static field_data past_date(office::packed_date& member);

    byte_span bytes() const { return bytes_; }
    int width() const { return width_; }
    const sub_screen& screen() const { return screen_; }
    bool is_past_date() const { return is_past_date_; }
    bool is(const_byte_span member) const { return bytes_.data() == member.data(); }

    // The member's own format, and whether it can be edited in another.
    format_letter format() const { return format_; }
    bool fits(format_letter wanted) const;

    // Not zero, not blank.
    bool holds_value() const;
    // In a format that fits; `decimals` is negative for a number without a point.
    std::string to_text(format_letter as, int decimals) const;
    // For texts and numbers. False, with the member as it was, when the number is too large.
    [[nodiscard]] bool store_text(format_letter as, std::string_view typed) const;

    office::packed_date date() const { return from_bytes<office::packed_date>(bytes_); }
    void store_date(office::packed_date date) const;

private:
    static constexpr int DATE_WIDTH = 8;

    static constexpr format_letter format_of(std::int16_t) { return FORMAT_SHORT; }
    static constexpr format_letter format_of(std::uint16_t) { return FORMAT_UNSIGNED; }
    static constexpr format_letter format_of(std::int32_t) { return FORMAT_LONG; }
    static constexpr format_letter format_of(float) { return FORMAT_FLOAT; }
    static constexpr format_letter format_of(double) { return FORMAT_DOUBLE; }

    field_data(byte_span bytes, format_letter format, int width)
        : bytes_(bytes), format_(format), width_(width) {}

    std::string_view characters() const;
    double number() const;
    bool store_number(double value) const;

    byte_span bytes_;
    format_letter format_ = NO_FORMAT;
    int width_ = 0;
    bool is_past_date_ = false;
    sub_screen screen_;
};

}  // namespace qv::reclib
