#include "case/checks/ages.h"

#include <algorithm>

#include "office/dates.h"
#include "platform/base/strings.h"

namespace qv::cases {

using office::packed_date;

namespace {

// The day that is `months` whole months after `from`, on the last day of a shorter month.
packed_date months_after(packed_date from, int months) {
    const int month_index = from.month - 1 + months;
    const int year = from.year + month_index / 12;
    const int month = month_index % 12 + 1;
    const int day = std::min<int>(from.day, office::days_in_month(month, year));
    return packed_date{static_cast<std::uint8_t>(day), static_cast<std::uint8_t>(month),
                       static_cast<std::uint16_t>(year)};
}

}  // namespace

age age_between(packed_date born, packed_date died) {
    if (office::days_between(born, died) <= 0) {
        return {};
    }
    int months = (died.year - born.year) * 12 + (died.month - born.month);
    while (months > 0 && office::days_between(months_after(born, months), died) < 0) {
        --months;
    }
    const int days = office::days_between(months_after(born, months), died);
    return {months / 12, months % 12, days};
}

std::string age_text(const age& at_death) {
    return format("%3d-%02d-%02d-%02d-%02d", at_death.years, at_death.months, at_death.days, 0, 0);
}

}  // namespace qv::cases
