/*
 * Fills in an account that is complete enough to be posted, for tests to change as they need.
 * Posting refuses one that lacks its funeral number, director code, location or company id, so
 * these have to stay filled.
 */
#include "ar/bookkeeping/sample_account.h"

namespace qv::bookkeeping {

// packed_date takes the day before the month, so the arguments change places.
office::packed_date date(int month, int day, int year) {
    return {static_cast<std::uint8_t>(day), static_cast<std::uint8_t>(month),
            static_cast<std::uint16_t>(year)};
}

sample_account::sample_account() {
    head.status = office::STATUS_RECEIVABLE;
    head.key = {text<30>::padded("DOE, JANE"), text<9>::padded("26-001")};
    head.location = 1;
    head.director_code = text<3>("JD");
    head.payor_number = text<9>::padded();
    head.case_type = text<2>("AN");
    head.residence.street = text<29>("12 ELM STREET");
    head.residence.city_state = text<27>("SPRINGFIELD,  IL");
    head.residence.zip = text<10>("62701");
    // Death, service and disposition fall on different days, so a date in the books tells which
    // was used.
    head.death_date = date(3, 14, 2026);
    head.unposted_flag = 1;
    detail.key = head.key;
    detail.funeral.service_date = date(3, 18, 2026);
    detail.funeral.disposition_date = date(3, 19, 2026);
    detail.bill_to.phone = text<14>("(217) 555-0142");
    location.company_id = text<3>("ABC");
    location.bookkeeping_method = 100;
    location.reference_date = office::REFERENCE_FUNERAL_DATE;
}

}  // namespace qv::bookkeeping
