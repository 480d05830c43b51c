// The account that is being posted, as the bookkeeping files see it: who the customer is, the
// codes of the case and its dates.
#pragma once

#include <optional>
#include <string>

#include "ar/bookkeeping/encodings.h"
#include "office/records/case_detail_record.h"
#include "office/records/case_record.h"
#include "office/records/location_record.h"

namespace qv::bookkeeping {

// The case, its second half and its location. The posting may move the case to location 1.
struct bk_account {
    office::case_record& head;
    const office::case_detail_record& detail;
    const office::location_record& location;
    office::packed_date today;
};

// "TW" accounts are filed under their payor, all others under the funeral number.
std::string customer_number(const office::case_record& head);

// The date that the location dates its cases by; 0 for a source it does not know.
bk_day case_day(const bk_account& account);

// The two characters of the location code that the bookkeeping method asks for, or nothing when
// the method has none for this case.
std::optional<std::string> location_code(int method, const office::case_record& head);

// Method 200 serves four locations; a case of a later one is posted as location 1.
bool needs_first_location(int method, const office::case_record& head);

}  // namespace qv::bookkeeping
