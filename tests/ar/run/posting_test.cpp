#include <gmock/gmock.h>

#include "ar/ar_main.h"
#include "support/test_office.h"

namespace qv::ar {
namespace {

using namespace qv::office;
using namespace qv::testing;

class posting_test : public ::testing::Test {
protected:
    void SetUp() override {
        office.add_case("DOE, JANE", "26-014", [](case_record& head, case_detail_record&) {
            head.status = STATUS_RECEIVABLE;
            head.sums.balance = 100.00;
            head.unposted_flag = 1;
        });
        office.add_case("ROE, MARY", "26-015", [](case_record& head, case_detail_record&) {
            head.status = STATUS_RECEIVABLE;
            head.sums.balance = 200.00;
        });
    }

    test_office office;
    workstation station{office};
};

TEST_F(posting_test, t_asks_only_about_unposted_accounts_of_a_linked_location) {
    station.run(ar_main, {"1"}, "N<Enter>", lacks("press T"), "T", lacks("Post unposted"),
                "<F3><F3>");
    office.change_location([](location_record& location) { location.company_id = text<3>("ABC"); });
    station.run(ar_main, {"2"}, "N<Enter>", "T", lacks("Post unposted"), "<F3><F3>");
    station.run(ar_main, {"1"}, "F<Enter>", "T", lacks("Post unposted"), "<F3><F3>");
    station.run(ar_main, {"1"}, "N<Enter>", shows("to transfer data to bookkeeping, press T"), "T",
                shows("DOE, JANE"), shows("Post unposted transactions? (Y/N) N"), "N",
                lacks("Post unposted"), "<F3><F3>");
}

}  // namespace
}  // namespace qv::ar
