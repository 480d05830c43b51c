// The check that the stress tests end with finds each kind of fault that it looks for.
#include "support/office_integrity.h"

#include <gmock/gmock.h>

#include "office/files/catalogue.h"
#include "office/records/case_record.h"
#include "office/records/inventory.h"
#include "office/records/notecards.h"
#include "office/records/preneed.h"
#include "support/small_office.h"

namespace qv::stress {
namespace {

using namespace qv::office;
using namespace qv::testing;
using ::testing::UnorderedElementsAre;

// Reads the first record that key 0 finds from `start`, and deletes it or writes it back changed.
template <class Record>
void change(const test_office& office, key_value start,
            const std::function<void(Record&)>& changed = {}) {
    record_file<Record> file = office.records.files().open<Record>();
    Record record{};
    ASSERT_EQ(file.btrv_get(GET_GREATER_OR_EQUAL, 0, start, record), BTRV_OK);
    if (changed) {
        changed(record);
        ASSERT_EQ(file.btrv_update(record), BTRV_OK);
    } else {
        ASSERT_EQ(file.btrv_delete(), BTRV_OK);
    }
}

case_key key(std::string_view name, std::string_view funeral_number) {
    return {text<30>::padded(name), text<9>::padded(funeral_number)};
}

TEST(office_integrity, names_every_record_left_without_its_case_and_every_wrong_sum) {
    const test_office office;
    fill_small_office(office);
    ASSERT_THAT(integrity_faults(office.records), ::testing::IsEmpty());

    change<case_record>(office, key("DOE, JANE", "26-001"));
    change<case_record>(office, key("ROE, RICHARD", "26-002"));
    change<case_record>(office, key("POE, EDGAR", ""));
    // A card that a case still names may be deleted: the case program mends the link at load.
    change<doctor_record>(office, text<30>::padded("WELBY"));
    change<case_record>(office, key("MOE, MARTHA", "26-003"),
                        [](case_record& moe) { moe.sums.balance = 10; });
    change<category_record>(office, text<4>::padded("C1"),
                            [](category_record& casket) { casket.on_hand = 5; });
    // A payor's summary account holds the sums of the payor's cases and no transactions.
    office.add_case("COUNTY WELFARE", "P100", [](case_record& summary, case_detail_record&) {
        summary.status = STATUS_PAYOR_SUMMARY;
        summary.sums.balance = 1900;
    });

    EXPECT_THAT(integrity_faults(office.records),
                UnorderedElementsAre(
                    "case details of DOE, JANE/26-001 without their case",
                    "case details of POE, EDGAR/ without their case",
                    "case details of ROE, RICHARD/26-002 without their case",
                    "survivor of DOE, JANE/26-001 without its case",
                    "survivor of DOE, JANE/26-001 without its case",
                    "survivor of ROE, RICHARD/26-002 without its case",
                    "transaction of DOE, JANE/26-001 without its case",
                    "transaction of ROE, RICHARD/26-002 without its case",
                    "to-do list of DOE, JANE/26-001 without its case",
                    "folder 3 of DOE, JANE/26-001 without its case",
                    "contract PN-001 of POE, EDGAR without its case",
                    "reservation 1 without its case ROE, RICHARD/26-002",
                    "category C1 has 5 on hand and 1 in stock",
                    "the balance of MOE, MARTHA/26-003 is 10.00 and its transactions sum to 0.00"));
}

}  // namespace
}  // namespace qv::stress
