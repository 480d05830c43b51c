/*
 * Builds a started office in a temporary home and offers ways to change its stations, its first
 * location and its cases. The constructor copies the shipped data, then creates the record files,
 * the master file and two station files.
 */
#include "support/test_office.h"

#include "office/settings.h"

namespace qv::testing {

using namespace office;

test_office::test_office() {
    install_shipped_data(*this);
    create_record_files(*this);
    write("master", as_characters(bytes_of(new_master_record())));
    write("sizes.scr", "");
    add_station(0);
    add_station(1);
}

// Without a `change` the station keeps the settings of a new file. The number is padded to three
// digits: user 1 gets info.001.
void test_office::add_station(int user, const std::function<void(user_settings&)>& change) const {
    info_area station = new_station_file();
    if (change) {
        change(station.user);
    }
    write(format("info.%03d", user), as_characters(bytes_of(station)));
}

void test_office::change_location(const std::function<void(location_record&)>& change) const {
    record_file<location_record> file = records.files().open<location_record>();
    location_record location{};
    // The read has to come first: it fills the record that `change` edits and that the update then
    // writes back.
    ASSERT_EQ(file.btrv_get(GET_FIRST, INFO_BY_LOCATION, location), BTRV_OK);
    change(location);
    ASSERT_EQ(file.btrv_update(location), BTRV_OK);
}

case_key test_office::add_case(std::string_view name, std::string_view funeral_number,
                               const case_filler& fill) const {
    case_record head{};
    head.status = STATUS_AT_NEED;
    head.key = {text<30>::padded(name), text<9>::padded(funeral_number)};
    head.location = 1;
    head.filing_code = text<6>::padded();
    head.group_name = text<16>::padded();
    head.payor_number = text<9>::padded();
    head.statement_copies = 1;
    head.reminder_level = 1;
    case_detail_record detail{};
    if (fill) {
        fill(head, detail);
    }
    // Copied after `fill` has run, so both records share one key even when `fill` changes it in
    // the head.
    detail.key = head.key;
    records.insert(head);
    records.insert(detail);
    return head.key;
}

}  // namespace qv::testing
