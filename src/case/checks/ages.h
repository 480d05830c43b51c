// A person's age between two dates, in whole years, months and days.
#pragma once

#include <string>

#include "office/records/packed_date.h"

namespace qv::cases {

struct age {
    int years = 0;
    int months = 0;
    int days = 0;
};

// Whole years and months from `born` up to `died`; when the day of death comes before the day of
// birth, a month is borrowed and the days are those left of the month before the death (31 for
// December) plus the day of death. None of the three is negative: a month too short to hold the
// day of birth counts only the days of the month of death.
age age_between(office::packed_date born, office::packed_date died);

// "%3d-%02d-%02d-%02d-%02d" with no hours and minutes: "101-02-03-00-00".
std::string age_text(const age& at_death);

}  // namespace qv::cases
