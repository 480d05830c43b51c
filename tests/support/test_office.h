// An office after its first start: the shipped data, the record files, the master file and the
// station files are there, and no case yet.
#pragma once

#include <functional>

#include "office/records/case_detail_record.h"
#include "office/records/case_record.h"
#include "office/records/info_area.h"
#include "support/record_files.h"
#include "support/workstation.h"

namespace qv::testing {

class test_office : public temporary_home {
public:
    // Workstations 0 and 1 have station files.
    test_office();

    void add_station(int user,
                     const std::function<void(office::user_settings&)>& change = {}) const;
    void change_location(const std::function<void(office::location_record&)>& change) const;

    // Stores both records of an at-need case of the first location, as `fill` leaves them.
    using case_filler = std::function<void(office::case_record&, office::case_detail_record&)>;
    office::case_key add_case(std::string_view name, std::string_view funeral_number,
                              const case_filler& fill = {}) const;

    // The test's own hand in the record files.
    record_station records{*this};
};

}  // namespace qv::testing
