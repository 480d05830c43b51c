// Rounding of amounts and rates. Records hold floats; every amount is rounded to cents before
// it is added to a total or compared with zero.
#pragma once

#include <string>

#include "office/records/case_record.h"

namespace qv::office {

// Rounds half away from zero to 1 or 3 decimal places, or, for any other number, to 2. The
// result is never -0.0, which would print as "-0.00" and file a paid account under the balance
// keys. What is not a finite number gives 0.
double round_places(double value, int places);

inline double round_cents(double amount) {
    return round_places(amount, 2);
}

// Each of the sums rounded.
case_sums round_sums(const case_sums& sums, int places);

// Whether a record's 4-byte float keeps the number to `places` decimals: from 131072 on it
// cannot hold every cent, and from 2^24 not every whole number.
bool float_keeps(double value, int places);

// A number right-aligned in a cell of `width` characters, with `places` decimals (and a point
// even when there are none). One that does not fit, or is not a number, fills the cell with '*',
// as a printed form would: it never runs over the rule or frame beside it, nor is it cut into
// another number.
std::string amount_cell(double value, int width, int places = 2);
// The same for an amount rounded to cents first, half away from zero.
std::string cents_cell(double amount, int width);

}  // namespace qv::office
