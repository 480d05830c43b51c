// Rounding of amounts and rates. Records hold floats; every amount is rounded to cents before
// it is added to a total or compared with zero.
#pragma once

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

}  // namespace qv::office
