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

// Counts whole months from `born` up to `died` (a month from 31 January ends on the last day of
// February), then the days that are left, so none of the three is negative.
age age_between(office::packed_date born, office::packed_date died);

// "%3d-%02d-%02d-%02d-%02d" with no hours and minutes: "101-02-03-00-00".
std::string age_text(const age& at_death);

}  // namespace qv::cases
