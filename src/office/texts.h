// What the programs ask of a field's text, and the texts they make from a template.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "office/records/packed_date.h"

namespace qv::office {

// Whether a text has nothing but the blanks and separators of an empty date, time or number.
bool is_blank(std::string_view characters);

template <std::size_t N>
bool is_blank(const text<N>& field) {
    return is_blank(field.view());
}

// The digits of a social security number, nnn-nn-nnnn, as one number; 0 without any.
std::int32_t digits_to_long(std::string_view ssn);

// Doubled in a template, this character stands for the date.
inline constexpr char TEMPLATE_DATE = 0x7F;

// Puts the amount in place of "$$", the written-out date in place of two TEMPLATE_DATE and the
// rate in place of "%%".
std::string expand_template(std::string_view pattern, double amount, packed_date date, double rate);

}  // namespace qv::office
