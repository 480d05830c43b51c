// The numbers of the entry screens. except.dat and sizes.scr have a line for each, in this order.
#pragma once

namespace qv::reclib {

enum screen_id : int {
    NO_SCREEN = -1,
    SCREEN_PAGE_1,
    SCREEN_PAGE_2,
    SCREEN_PAGE_3,
    SCREEN_PAGE_4,
    SCREEN_GROUP,
    SCREEN_AR_PAGE,
    SCREEN_AR_NOTES,
    SCREEN_PRENEED_PAGE,
    SCREEN_PRENEED_TRUST,
    SCREEN_PRENEED_INSURANCE,
    SCREEN_VETERAN,
    SCREEN_ENLISTMENT,
    SCREEN_NOSOLOGY,
    SCREEN_DISPOSITION,
    SCREEN_SURVIVOR,
    SCREEN_CEMETERY,
    SCREEN_HOSPITAL,
    SCREEN_DOCTOR,
    SCREEN_DIRECTOR,
    SCREEN_CLERGY,
    SCREEN_AR_TRANSACTION,
    SCREEN_FINANCE_CODE,
    SCREEN_PAYOR,
    SCREEN_PRENEED_TRANSACTION,
    SCREEN_VENDOR,
    // The list of survivors has no screen file, and follows the fourth page.
    SCREEN_PAGE_5 = SCREEN_PAGE_4 + 1,
};
inline constexpr int SCREEN_COUNT = SCREEN_VENDOR + 1;

}  // namespace qv::reclib
