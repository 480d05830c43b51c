// A casket from the inventory to a case and back: received in QVINV, reserved on a case's
// merchandise line, following the case when it is renamed, and in stock again when the case is
// deleted.
#include <gmock/gmock.h>

#include "case/case_main.h"
#include "companions/invemp/invemp.h"
#include "companions/invxfce/invxfce.h"
#include "inventory/inventory.h"
#include "office/files/catalogue.h"
#include "office/records/inventory.h"
#include "support/test_office.h"

namespace qv::roads {
namespace {

using namespace qv::office;
using namespace qv::testing;
using ::testing::IsEmpty;
using ::testing::SizeIs;

class casket_road : public ::testing::Test {
protected:
    casket_road() {
        arranger.install("invxfce", companions::invxfce_main);
        arranger.install("invemp", companions::invemp_main);
    }

    std::vector<sale_record> sales_of(std::string_view name) const {
        return office.records.all<sale_record>(
            SALE_BY_BUYER, case_key{text<30>::padded(name), text<9>::padded("26-001")});
    }
    category_record casket() const { return office.records.all<category_record>().at(0); }

    void receive_the_casket() {
        inventory_desk.run(inventory::inventory_main, {"1"},
                           "1<Ins>C1<Enter><Enter>4710<Enter>OAK CASKET<Enter><Enter><Enter>1500"
                           "<Enter>3000<Enter>",
                           shows("Markup      100%"), "<F1>", shows("OAK CASKET"),
                           "<Enter><Ins>OAK-1<F1>", shows("OAK-1"), "<F3><F3><F3>");
        EXPECT_EQ(casket().on_hand, 1);
    }

    void delete_the_case(std::string_view name) {
        arranger.run(cases::case_main, {"1"}, "<F2>d", "SMITH<Enter>", shows(std::string(name)),
                     "<Enter>", shows("Are you sure you want to delete this case? (Y/N)"), "Y",
                     "<F3>");
        EXPECT_THAT(office.records.all<case_record>(), IsEmpty());
        EXPECT_THAT(office.records.all<sale_record>(), IsEmpty());
        EXPECT_EQ(casket().on_hand, 1);
    }

    // The casket reserved on the first merchandise line of the new case on the screen.
    static constexpr std::string_view RESERVE_ON_PAGE_4 =
        "<PgDn><PgDn><PgDn><Down*30>4710<Enter><F2>";

    test_office office;
    workstation inventory_desk{office, 0};
    workstation arranger{office, 1};
};

TEST_F(casket_road, a_reserved_casket_follows_its_case_and_is_in_stock_again_when_it_is_deleted) {
    receive_the_casket();

    // A new case reserves it on its first merchandise line, and is saved.
    arranger.run(cases::case_main, {"1"},
                 "26-001<Enter><Enter>SMITH, JOHN<Enter><Down*16>122626<Enter>",
                 "<PgDn><PgDn><PgDn>", shows("[ Merchandise ]"), "<Down*30>", "4710<Enter><F2>",
                 shows(" Merchandise 4710 "), "<Enter>", shows("OAK-1"), "<Enter>",
                 shows("OAK CASKET               ·3000.00"), "<F1>", "Y", shows("Check SURVIVORS"),
                 "N", "<F3>");
    ASSERT_THAT(sales_of("SMITH, JOHN"), SizeIs(1));
    EXPECT_EQ(sales_of("SMITH, JOHN")[0].item.serial_number.trimmed(), "OAK-1");
    EXPECT_EQ(casket().on_hand, 0);

    // Renamed, the case takes its reservation along.
    arranger.run(cases::case_main, {"1"}, "<F2>f", "SMITH<Enter>", "<Enter>",
                 "<Up><Home>SMITH, JOHNNY<Enter>", shows("Deceased Name Changed"), "C", "<F1>",
                 "<F3>");
    EXPECT_THAT(sales_of("SMITH, JOHN"), IsEmpty());
    EXPECT_THAT(sales_of("SMITH, JOHNNY"), SizeIs(1));
    EXPECT_EQ(casket().on_hand, 0);

    // Deleted, it gives the casket back to the shelves.
    delete_the_case("SMITH, JOHNNY");
    inventory_desk.run(inventory::inventory_main, {"1"}, "1", shows("OAK CASKET"), "<Enter>",
                       shows("OAK-1"), "<F3><F3><F3>");
    for (const workstation* station : {&inventory_desk, &arranger}) {
        EXPECT_FALSE(station->ever_showed("rror"));
    }
}

TEST_F(casket_road, a_new_case_renamed_before_its_first_save_takes_its_reservation_along) {
    receive_the_casket();
    arranger.run(
        cases::case_main, {"1"}, "26-001<Enter><Enter>SMITH, JOHN<Enter><Down*16>122626<Enter>",
        std::string(RESERVE_ON_PAGE_4), shows(" Merchandise 4710 "), "<Enter>", shows("OAK-1"),
        "<Enter>", "<PgUp><PgUp><PgUp><Up><Home>SMITH, JOHNNY<Enter>",
        shows("Deceased Name Changed"), "C", "<F1>", "Y", shows("Check SURVIVORS"), "N", "<F3>");
    EXPECT_THAT(sales_of("SMITH, JOHN"), IsEmpty());
    EXPECT_THAT(sales_of("SMITH, JOHNNY"), SizeIs(1));
    EXPECT_EQ(casket().on_hand, 0);
    delete_the_case("SMITH, JOHNNY");
}

}  // namespace
}  // namespace qv::roads
