/*
 * Works out what a posting needs to know from a case: its customer number, its date and its
 * location code. The bookkeeping method is a number in two parts: the hundreds choose the kind of
 * code, the last two digits a fixed location, with 0 for the case's own.
 */
#include "ar/bookkeeping/bk_account.h"

#include <array>
#include <string_view>

#include "office/records/location_record.h"
#include "platform/base/strings.h"

namespace qv::bookkeeping {

namespace {

constexpr int BY_CASE_TYPE = 1;
constexpr int BY_LIST = 2;
constexpr int BY_NUMBER = 3;
// The location number less 1 is the index. needs_first_location goes by the length of this list,
// so an added entry changes which cases it reports.
constexpr std::array<std::string_view, 4> LOCATION_LIST{"PA", "CH", "FE", "IN"};

}  // namespace

std::string customer_number(const office::case_record& head) {
    return std::string(head.is_payor_account() ? head.payor_number.view()
                                               : head.key.funeral_number.view());
}

// A funeral or disposition date that is still zero gives way to the date of death.
bk_day case_day(const bk_account& account) {
    const office::packed_date death = account.head.death_date;
    const auto or_death = [&](office::packed_date date) {
        return to_bk_day(date.is_zero() ? death : date);
    };
    switch (account.location.reference_date) {
        case office::REFERENCE_DEATH_DATE: return to_bk_day(death);
        case office::REFERENCE_FUNERAL_DATE: return or_death(account.detail.funeral.service_date);
        case office::REFERENCE_DISPOSITION_DATE:
            return or_death(account.detail.funeral.disposition_date);
        default: return {};
    }
}

// Method 203 gives "FE" for every case, while 200 gives "CH" for a case at location 2. Method 300
// gives "07" at location 7, and 305 gives "05" anywhere. By case type the last two digits play no
// part.
std::optional<std::string> location_code(int method, const office::case_record& head) {
    const int variant = method % 100;
    const int number = variant != 0 ? variant : int{head.location};
    switch (method / 100) {
        case BY_CASE_TYPE: return fit(head.case_type.view(), 2);
        case BY_LIST:
            if (number >= 1 && number <= static_cast<int>(LOCATION_LIST.size())) {
                return std::string(LOCATION_LIST[static_cast<std::size_t>(number - 1)]);
            }
            return std::nullopt;
        case BY_NUMBER:
            // The range keeps the result at two characters.
            if (number >= 0 && number <= 99) {
                return format("%02d", number);
            }
            return std::nullopt;
        default: return std::nullopt;
    }
}

// True for method 200 and location 5, where location_code has nothing to give. A method such as
// 203 names its location itself, so the case's own does not matter; location 0 is not reported
// either.
bool needs_first_location(int method, const office::case_record& head) {
    return method / 100 == BY_LIST && method % 100 == 0 &&
           head.location > static_cast<int>(LOCATION_LIST.size());
}

}  // namespace qv::bookkeeping
