/*
 * Tests the inventory programs that other programs start: invxfce, which reserves stock for a line
 * of a case, invemp, which carries changes of a case over to its reservations, and invoh, which
 * prints the stock on hand. The fixture files one casket category with one item, so the count on
 * hand starts at 1 and shows each reservation or release. reserve() and invemp() run the programs
 * as a caller would; sales_of() and on_hand() then read the result from the files.
 */
#include <gmock/gmock.h>

#include "companions/invemp/invemp.h"
#include "companions/invoh/invoh.h"
#include "companions/invxfce/invxfce.h"
#include "companions/viewer/text_viewer.h"
#include "office/inventory/stock_movements.h"
#include "office/records/case_record.h"
#include "office/records/parameter_blocks.h"
#include "support/test_office.h"

namespace qv::companions {
namespace {

using office::category_record;
using office::sale_record;
using office::stock_record;
using testing::shows;

constexpr office::packed_date DAY_BEFORE{28, 12, 2026};

class inventory_companions_test : public ::testing::Test {
protected:
    // The category is saved before the item, which is filed under it. The checks are EXPECT
    // because the ASSERT macros return from the function and cannot be used in a constructor.
    inventory_companions_test() {
        station.install("invemp", invemp_main);
        station.install("invxfce", invxfce_main);
        casket = office::new_category();
        casket.number = text<4>::padded("C1");
        casket.gl_code = text<4>::padded("4710");
        casket.short_name = text<26>::padded("OAK CASKET");
        casket.stock_number = text<4>::padded("OAK1");
        casket.price = 3000;
        EXPECT_TRUE(office::save_category(files(), casket, true).ok());
        stock_record item{};
        item.serial_number = text<15>::padded("OAK-1");
        item.quantity = 1;
        item.location = 1;
        item.cost = 1500;
        item.price = 3000;
        item.received_date = DAY_BEFORE;
        EXPECT_TRUE(office::save_stock(files(), office::stock_mode::new_item, casket, item).ok());
    }

    const office::file_table& files() const { return office.records.files(); }
    std::vector<sale_record> sales_of(const office::case_key& buyer) const {
        return office.records.all<sale_record>(office::SALE_BY_BUYER, buyer);
    }
    // Reads the category from its file, since the member casket is not updated when a program
    // changes the count.
    std::int32_t on_hand() const {
        category_record now{};
        EXPECT_EQ(office::read_category(files(), casket.id, now), BTRV_OK);
        return now.on_hand;
    }

    // F2 on a merchandise line of the case, with the keys typed in invxfce.
    office::invxfce_block reserve(std::int16_t reservation, const auto&... steps) {
        office::invxfce_block block{};
        block.code = 4710;
        block.reservation = reservation;
        block.owner = doe;
        block.location = 1;
        block.result = case_status;
        station.run(
            [&](platform::machine& pc) {
                EXPECT_TRUE(pc.children.run_with_block("invxfce", block, {"1"}).succeeded());
            },
            steps...);
        return block;
    }

    int invemp(const platform::arguments& words) { return station.run(invemp_main, words); }

    testing::test_office office;
    testing::workstation station{office};
    category_record casket;
    char case_status = office::STATUS_AT_NEED;  // of the case whose line reserves
    const office::case_key doe{text<30>::padded("DOE, JANE"), text<9>::padded("26-001")};
    const office::case_key smith{text<30>::padded("SMITH, JANE"), text<9>::padded("26-002")};
};

TEST_F(inventory_companions_test, f2_on_a_casket_line_reserves_the_casket_and_fills_the_line) {
    const office::invxfce_block block = reserve(0, shows(" Merchandise 4710 "), shows("OAK CASKET"),
                                                "<Enter>", shows("OAK-1"), "<Enter>");
    EXPECT_EQ(block.result, office::RESERVATION_ACCEPTED);
    EXPECT_EQ(block.description.trimmed(), "OAK CASKET");
    EXPECT_EQ(block.stock_number.view(), "OAK1");
    EXPECT_FLOAT_EQ(block.amount, 3000);
    EXPECT_EQ(block.quantity, 1);
    ASSERT_EQ(sales_of(doe).size(), 1U);
    // The line keeps the id of the sale, by which a later call finds the reservation again.
    EXPECT_EQ(block.reservation, sales_of(doe)[0].id);
    EXPECT_EQ(on_hand(), 0);
}

TEST_F(inventory_companions_test, a_casket_out_of_stock_becomes_a_needed_sale) {
    // Enter chooses the category, and Ins in its list of items reserves without taking one. The
    // sale then has no received date, the count stays at 1, and the category is marked for
    // ordering.
    const office::invxfce_block block = reserve(0, "<Enter><Ins>");
    EXPECT_EQ(block.result, office::RESERVATION_ACCEPTED);
    ASSERT_EQ(sales_of(doe).size(), 1U);
    EXPECT_TRUE(sales_of(doe)[0].item.received_date.is_zero());
    EXPECT_EQ(on_hand(), 1);
    category_record now{};
    EXPECT_EQ(office::read_category(files(), casket.id, now), BTRV_OK);
    EXPECT_EQ(now.needs_order_flag, office::FLAG_SET);
}

TEST_F(inventory_companions_test, a_preneed_cases_reservation_is_filed_as_preneed) {
    // Only STATUS_PRENEED gives Y; any other status tried here, such as R, gives N.
    for (const auto& [status, preneed] :
         {std::pair{office::STATUS_PRENEED, 'Y'}, {office::STATUS_AT_NEED, 'N'}, {'R', 'N'}}) {
        case_status = status;
        const office::invxfce_block block = reserve(0, "<Enter><Ins>");
        const std::vector<sale_record> sales = sales_of(doe);
        // The passes share one office, so the buyer gains a sale each time, and the new one must
        // be found by its id. The id is cut to 16 bits because the block holds it in that size.
        const auto filed = std::ranges::find(
            sales, block.reservation.value(),
            [](const auto& sale) { return static_cast<std::int16_t>(sale.id.value()); });
        ASSERT_NE(filed, sales.end());
        EXPECT_EQ(filed->preneed, preneed) << status;
    }
}

TEST_F(inventory_companions_test,
       an_item_reserved_at_another_workstation_meanwhile_leaves_the_list) {
    testing::workstation other{office, 1};
    other.install("invxfce", invxfce_main);
    // Runs while the first station has OAK-1 on its screen, so the Enter that follows picks from a
    // list that is out of date.
    const auto other_reserves_it = [&](const testing::screen_text&) {
        office::invxfce_block block{};
        block.code = 4710;
        block.owner = smith;
        block.location = 1;
        other.run(
            [&](platform::machine& pc) {
                EXPECT_TRUE(pc.children.run_with_block("invxfce", block, {"1"}).succeeded());
            },
            "<Enter><Enter>");
        EXPECT_EQ(block.result, office::RESERVATION_ACCEPTED);
    };
    const office::invxfce_block block =
        reserve(0, "<Enter>", shows("OAK-1"), other_reserves_it, "<Enter>",
                shows("This item was taken at another workstation meanwhile."), " ",
                testing::lacks("OAK-1"), "<F3><F3>");
    // The late pick must leave no trace: no number in the line, no sale for DOE, and a single sale
    // for SMITH.
    EXPECT_EQ(block.reservation, 0);
    EXPECT_THAT(sales_of(doe), ::testing::IsEmpty());
    EXPECT_EQ(sales_of(smith).size(), 1U);
}

TEST_F(inventory_companions_test, a_line_keeps_or_releases_its_reservation) {
    const office::invxfce_block first = reserve(0, "<Enter><Enter>");
    // A line that already has a reservation brings up this question before any list.
    const office::invxfce_block kept =
        reserve(first.reservation, shows("(K)eep it or (R)elease it?"), "K");
    EXPECT_EQ(kept.reservation, first.reservation);
    EXPECT_EQ(kept.result, office::RESERVATION_ACCEPTED);
    // After the release the program goes on to offer a new choice, which F3 declines, so both the
    // reservation and the result come back as 0.
    const office::invxfce_block released = reserve(first.reservation, "R", "<F3>");
    EXPECT_EQ(released.reservation, 0);
    EXPECT_EQ(released.result, 0);
    EXPECT_THAT(sales_of(doe), ::testing::IsEmpty());
    EXPECT_EQ(on_hand(), 1);
}

TEST_F(inventory_companions_test, invemp_follows_the_case_and_does_no_harm_twice) {
    reserve(0, "<Enter><Enter>");
    // Each command runs twice because a repeat must change nothing: the second MOD finds no sale
    // left under DOE.
    for (int run = 0; run < 2; ++run) {
        // The = stands for a blank in the name, which would otherwise split it into two words of
        // the command line.
        EXPECT_EQ(invemp({"MOD", "DOE,=JANE", "26-001", "SMITH,=JANE", "26-002"}), 0);
        EXPECT_EQ(invemp({"DELAR", "SMITH,=JANE", "26-002"}), 0);
    }
    EXPECT_THAT(sales_of(doe), ::testing::IsEmpty());
    // DELAR leaves the reservation in place, so the casket is still off the shelf.
    ASSERT_EQ(sales_of(smith).size(), 1U);
    EXPECT_EQ(on_hand(), 0);
    for (int run = 0; run < 2; ++run) {
        EXPECT_EQ(invemp({"DELCASE", "SMITH,=JANE", "26-002"}), 0);
    }
    EXPECT_THAT(sales_of(smith), ::testing::IsEmpty());
    // The first DELCASE puts the casket back; the second must not raise the count to 2.
    EXPECT_EQ(on_hand(), 1);
    EXPECT_THAT(station.screen().row(23), ::testing::IsEmpty());  // nothing was drawn
}

TEST_F(inventory_companions_test, invemp_sells_the_reservations_and_keeps_sales_as_history) {
    reserve(0, "<Enter><Enter>");
    EXPECT_EQ(invemp({"SELL", "DOE,=JANE", "26-001", "A"}), 0);
    ASSERT_EQ(sales_of(doe).size(), 1U);
    // SELL gives the sale a sold date, and that date keeps it from DELCASE: an open reservation is
    // deleted and its item returned, a sold one stays and the count remains 0.
    EXPECT_FALSE(sales_of(doe)[0].sold_date.is_zero());
    EXPECT_EQ(invemp({"DELCASE", "DOE,=JANE", "26-001"}), 0);
    EXPECT_EQ(sales_of(doe).size(), 1U);
    EXPECT_EQ(on_hand(), 0);
    // A case without any reservations is no error, but MOD without the new name and number is.
    EXPECT_EQ(invemp({"DELCASE", "NOBODY", "26-999"}), 0);
    EXPECT_EQ(invemp({"MOD", "DOE,=JANE"}), 1);
}

TEST_F(inventory_companions_test, the_on_hand_report_values_each_category_and_totals_them) {
    category_record urn = office::new_category();
    urn.number = text<4>::padded("U1");
    urn.short_name = text<26>::padded("BRASS URN");
    // The urns are counted as a group, so one stock record stands for all 4.
    urn.tracking = office::TRACKING_QUANTITY;
    urn.cost = 12.5F;
    ASSERT_TRUE(office::save_category(files(), urn, true).ok());
    stock_record group{};
    group.quantity = 4;
    group.location = 1;
    group.cost = 12.5F;
    ASSERT_TRUE(office::save_stock(files(), office::stock_mode::new_item, urn, group).ok());
    // The value is the count times the category's own cost: 4 urns at 12.50 make 50.00. The casket
    // category was never given a cost, so its row shows 0.00 although its item cost 1500.
    EXPECT_THAT(on_hand_report(files()),
                ::testing::ElementsAre(
                    " C1    OAK CASKET                        1         0.00           0.00",
                    " U1    BRASS URN                         4        12.50          50.00",
                    "                                                        --------------",
                    "       Total                                                     50.00"));
    station.install("invoh", invoh_main);
    station.install("PV", viewer_main);
    station.run([](platform::machine& pc) { EXPECT_TRUE(pc.children.run("invoh").succeeded()); },
                shows("On Hand Report"), shows("BRASS URN"), "<F3>");
    // invoh writes the report into a folder of its own and starts the viewer on it. The folder
    // must be gone once the viewer is closed.
    EXPECT_THAT(station.children(), ::testing::ElementsAre("INVOH", "PV INVOH1.RUN\\REPORT.TXT"));
    EXPECT_FALSE(office.files().exists("INVOH1.RUN"));
}

}  // namespace
}  // namespace qv::companions
