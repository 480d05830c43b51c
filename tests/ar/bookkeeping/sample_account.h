// An account to post: DOE, JANE, funeral number 26-001, of the first location of company ABC.
#pragma once

#include "ar/bookkeeping/bk_account.h"
#include "office/records/info_area.h"

namespace qv::bookkeeping {

office::packed_date date(int month, int day, int year);

struct sample_account {
    sample_account();

    bk_account account() { return {head, detail, location, date(4, 2, 2026)}; }

    office::case_record head{};
    office::case_detail_record detail{};
    office::location_record location{};
};

}  // namespace qv::bookkeeping
