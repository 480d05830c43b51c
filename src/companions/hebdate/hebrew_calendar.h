// The Hebrew calendar: the Hebrew date of a civil day, as a family's memorial notices give it.
#pragma once

#include <string>

#include "office/records/packed_date.h"

namespace qv::companions {

struct hebrew_date {
    int year = 0;
    int month = 0;  // 1 Nisan ... 12 Adar (Adar I in a leap year), 13 Adar II; the year turns
                    // at 7, Tishri
    int day = 0;
};

hebrew_date hebrew_date_of(office::packed_date civil);

// "16 Tevet 5787": at most `width` characters, the month shortened where it must be.
std::string hebrew_date_text(const hebrew_date& date, std::size_t width);

}  // namespace qv::companions
