#include "case/checks/ages.h"

#include "office/dates.h"
#include "platform/base/strings.h"

namespace qv::cases {

using office::packed_date;

age age_between(packed_date born, packed_date died) {
    if (office::days_between(born, died) <= 0) {
        return {};
    }
    int years = died.year - born.year;
    int months = died.month - born.month;
    if (months < 0) {
        --years;
        months += 12;
    }
    if (died.day >= born.day) {
        return {years, months, died.day - born.day};
    }
    // The days left in the month before the one of death, then those of that month.
    if (--months < 0) {
        --years;
        months += 12;
    }
    const int month_before = died.month - 1;
    const int length = month_before == 0 ? 31 : office::days_in_month(month_before, died.year);
    const int days = length - born.day + died.day;
    // Born on a day that the month before has not got (30 January, died 1 March): the month
    // ended on its last day, so only the days of the month of death are left.
    return {years, months, days < 0 ? died.day : days};
}

std::string age_text(const age& at_death) {
    return format("%3d-%02d-%02d-%02d-%02d", at_death.years, at_death.months, at_death.days, 0, 0);
}

}  // namespace qv::cases
