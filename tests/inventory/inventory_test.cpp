/*
 * Drives the whole inventory program through typed keys and checks both what its screen shows and
 * what it leaves in the records. The fixture holds an office with its records and files, and a
 * workstation that runs the program against it. Tests put records or passwords into the office
 * first, then run a script in which plain strings are keystrokes and the matchers between them
 * check the screen at that point. Afterwards they read the records back. The scripts are strictly
 * ordered: a key too many or too few lands on a different screen.
 */
#include "inventory/inventory.h"

#include <gmock/gmock.h>

#include "office/inventory/stock_movements.h"
#include "office/records/inventory.h"
#include "support/test_office.h"

namespace qv::inventory {
namespace {

using testing::cursor_at;
using testing::row_shows;
using testing::shows;

class inventory_test : public ::testing::Test {
protected:
    // The words stand for the program's command line, and its exit status comes back, so a test
    // can check that it ended with 0.
    int run(const platform::arguments& words, const auto&... steps) {
        return station.run(inventory_main, words, steps...);
    }

    // Reads the records anew at each call, so a test sees what the program stored and not a copy
    // taken before the run.
    std::vector<office::category_record> categories() const {
        return office.records.all<office::category_record>();
    }

    // Must stay declared before the workstation, which is built from it: members are initialised
    // in the order of their declaration.
    testing::test_office office;
    testing::workstation station{office};
};

TEST_F(inventory_test, the_menu_level_4_is_restricted_and_leaves_the_needs_order_flag) {
    office.change_location([](office::location_record& location) {
        location.passwords = {text<8>::padded("OWNER"), text<8>::padded("STAFF"),
                              text<8>::padded("CLERK")};
    });
    // The 3 on the top row is the level that the word 4 leads to. Saving with F1 is refused at
    // that level until the second password is typed, and the save then goes through, so C1 appears
    // in the list.
    EXPECT_EQ(run({"4"}, shows(" Main Menu "), row_shows(0, "3 "), "1<Ins>C1<F1>",
                  shows("You are not authorized for this operation."), "STAFF<Enter>", shows("C1"),
                  "<F3><F3>"),
              0);
    EXPECT_EQ(categories().size(), 1U);
    // Two zero bytes mean that no category needs an order. The count is given because the bytes
    // are zeros, which a plain literal could not carry.
    EXPECT_EQ(office.read("QVINVCFG"), std::string(2, '\0'));
}

TEST_F(inventory_test, the_menu_starts_on_its_first_choice_and_stays_under_what_it_runs) {
    // Enter alone opens Categories, so the first choice is already selected. The keys 6 and 2 then
    // go through the Reports Menu to a program that cannot be started, and both menus must still
    // be visible around its message.
    EXPECT_EQ(run({"1"}, "<Enter>", shows(" Categories "), "<F3>62",
                  shows("invvelm is not installed."), shows(" Main Menu "), shows(" Reports Menu "),
                  row_shows(0, "Saturday Dec 26, 2026"), "<Enter><F3><F3>"),
              0);
}

TEST_F(inventory_test, leaving_says_whether_any_category_needs_an_order) {
    office::category_record vaults = office::new_category();
    vaults.number = text<4>::padded("V1");
    vaults.minimum = 2;
    // The flag is set by hand in the record, and the run only opens the menu and leaves it, so the
    // file written on leaving follows from the stored flag.
    vaults.needs_order_flag = office::FLAG_SET;
    office.records.insert(vaults);
    EXPECT_EQ(run({"2"}, row_shows(0, "2 "), "<F3>"), 0);
    // The length 2 is needed: without it the string would end at the zero byte and hold one
    // character.
    EXPECT_EQ(office.read("QVINVCFG"), std::string("\x01\x00", 2));
}

TEST_F(inventory_test, a_category_and_its_casket_are_entered_and_the_casket_counts_on_hand) {
    // The blank Enters pass over fields left as they are. A cost of 1500 and a price of 3000 give
    // a markup of (3000 - 1500) / 1500 = 100%. F1 saves the category, Enter opens it, and the
    // casket is added inside it.
    run({"1"},
        "1<Ins>C1<Enter><Enter>4710<Enter>OAK CASKET<Enter><Enter><Enter>1500<Enter>3000<Enter>",
        shows("Markup      100%"), "<F1>", shows("OAK CASKET"), "<Enter><Ins>OAK-1<F1>",
        shows("OAK-1"), "<F3><F3><F3>");
    // Asserted, not just expected, because the next lines index the first element.
    ASSERT_EQ(categories().size(), 1U);
    EXPECT_EQ(categories()[0].on_hand, 1);
    EXPECT_FLOAT_EQ(categories()[0].price, 3000);
    EXPECT_EQ(office.records.all<office::stock_record>().at(0).serial_number.trimmed(), "OAK-1");
}

TEST_F(inventory_test, deleting_a_casket_and_then_its_category_shows_each_step) {
    // Two caskets are entered and only one is deleted by itself, so deleting the category still
    // has one to remove along with it.
    run({"1"},
        "1<Ins>C1<Enter><Enter>4710<Enter>OAK CASKET<Enter><Enter><Enter>1500<Enter>3000<Enter>",
        shows("Markup      100%"), "<F1>", shows("OAK CASKET"), "<Enter><Ins>OAK-1<F1>",
        shows("OAK-1"), "<Ins>OAK-2<F1>", shows("OAK-2"), "<Del>Y", "<F3>", shows(" Categories "),
        "<Del>Y", "<F3>");
    // These messages pass by while the program works, so they are looked for in all that the run
    // displayed. The category number appears padded to its four characters.
    for (const char* step :
         {"Deleting item...", "Updating Category record C1  ", "Deleting items...",
          "Deleting Sold/Reserved...", "Deleting Category record C1  "}) {
        EXPECT_TRUE(station.ever_showed(step)) << step;
    }
    EXPECT_TRUE(categories().empty());
    EXPECT_TRUE(office.records.all<office::stock_record>().empty());
}

TEST_F(inventory_test, a_new_category_left_as_it_came_is_not_asked_about_nor_saved) {
    // The form is left once with F3 and once with F1, since both ways out must recognise an
    // untouched new record.
    run({"1"}, "1<Ins>", shows(" Category Entry "), "<F3>", shows(" Categories "), "<Ins>",
        shows(" Category Entry "), "<F1>", shows(" Categories "), "<F3><F3>");
    EXPECT_FALSE(station.ever_showed("Changes detected."));
    EXPECT_TRUE(categories().empty());
}

TEST_F(inventory_test, the_calculator_gives_the_price_of_a_multiple_typed_in) {
    office::category_record casket = office::new_category();
    casket.number = text<4>::padded("C1");
    casket.cost = 40;
    casket.price = 60;
    office.records.insert(casket);
    // The calculator opens at 60 / 40 = 1.50. The digits 250 are read as 2.50, as two decimals are
    // implied, which gives a price of 40 * 2.50 = 100 and a markup of 60 / 40 = 150%. The first F1
    // takes the price into the form, the second saves it.
    run({"1"}, "1<F2><F5>", shows("Multiple:  1.50"), "250<Enter>", shows("100.000"), "<F1>",
        shows("Markup      150%"), "<F1><F3><F3>");
    EXPECT_FLOAT_EQ(categories().at(0).price, 100);
}

TEST_F(inventory_test, the_calculator_leaves_a_missing_price_alone_and_shows_large_tries_whole) {
    office::category_record casket = office::new_category();
    casket.number = text<4>::padded("C1");
    casket.cost = 40;
    office.records.insert(casket);
    // With a cost but no price the other figures stay 0, where a computed markup would be -100%.
    // Two steps to the right lead from the multiple to the margin: 99% gives 40 / (1 - 0.99) =
    // 4000, which is 100 times the cost and a markup of 9900%.
    run({"1"}, "1<F2><F5>", shows("40.000      0.000     0.00       0%      0%"),
        row_shows(14, "Markup:   0%"), "<Right><Right>99<Enter>", row_shows(14, "Markup: 9900%"),
        shows("4000.000    100.00    9900%     99%"), "<F3><F3><F3><F3>");
}

TEST_F(inventory_test, a_large_markup_stays_left_of_the_category_form_s_rule) {
    office::category_record casket = office::new_category();
    casket.number = text<4>::padded("C1");
    casket.cost = 10;
    casket.price = 20;
    office.records.insert(casket);
    // The rule character is part of the expected text, so a figure one column too wide fails. A
    // margin of 99% on a cost of 10 makes the price 1000 and the markup four digits long. The Y
    // answers the question that leaving a changed form brings up.
    run({"1"}, "1<F2>", row_shows(12, "Markup      100%│"), "<F5><Right><Right>99<Enter><F1>",
        row_shows(11, "Multiple  100.00│"), row_shows(12, "Markup     9900%│"),
        row_shows(13, "Margin       99%│"), "<F3>Y<F3><F3>");
}

TEST_F(inventory_test, f1_and_tab_run_the_check_of_the_field_being_left) {
    office::category_record casket = office::new_category();
    casket.number = text<4>::padded("C1");
    office.records.insert(casket);
    // Eight Enters reach the first of two neighbouring Y/N fields. F1 is tried on that one and Tab
    // on the next, and both times the form must stay open with the wrong letter still there to be
    // erased.
    run({"1"}, "1<F2><Enter><Enter><Enter><Enter><Enter><Enter><Enter><Enter>X<F1>",
        shows("Error: Only 'Y' or 'N' allowed for this field."), "<Enter>",
        shows(" Category Edit "), "<Ctrl-Backspace>Y<Enter>X<Tab>",
        shows("Error: Only 'Y' or 'N' allowed for this field."), "<Enter>", cursor_at({9, 39}),
        "<Ctrl-Backspace>Y<F1>", shows(" Categories "), "<F3><F3>");
    EXPECT_EQ(categories().at(0).guaranteed, 'Y');
    EXPECT_EQ(categories().at(0).special_order, 'Y');
}

TEST_F(inventory_test, a_space_typed_into_the_category_search_is_kept) {
    int number = 0;
    for (const char* name : {"VAULT BOX", "VAULT LINER", "VAULTS"}) {
        office::category_record vault = office::new_category();
        // Counts up before use, giving V1, V2 and V3, so the records have distinct numbers.
        vault.number = text<4>::padded("V" + std::to_string(++number));
        vault.short_name = text<26>::padded(name);
        office.records.insert(vault);
    }
    // The space decides the match: without it the search would be for "vaultl", which none of the
    // three names contains. Small letters must also find names stored in capitals.
    run({"1"}, "1<F5><Down><Down><Down><Enter>vault l", row_shows(7, "VAULT LINER"), "<F3><F3>");
}

TEST_F(inventory_test, a_manufacturer_s_telephone_keeps_its_dashes) {
    office::manufacturer_record earlier{};
    earlier.code = text<3>::padded("BTS");
    earlier.company_name = text<30>::padded("BRANDT BROS");
    earlier.phones[0] = text<14>::padded("3095550000");  // as stored without its dashes
    office.records.insert(earlier);
    // One number is typed as bare digits and one was already stored that way; both must appear
    // with dashes when edited.
    run({"1"}, "7", shows(" Utilities Menu "), "1", shows(" Manufacturers "),
        "<Ins>ACM<Enter>ACME CASKETS<Enter><Enter><Enter><Enter><Enter><Enter><Enter>",
        "2175551212<F1>", shows("ACME CASKETS"), "<F2>", shows("217-555-1212"), "<F3><Down><F2>",
        shows("309-555-0000"), "<F3><F3><F3><F3>");
    const auto makers = office.records.all<office::manufacturer_record>();
    ASSERT_EQ(makers.size(), 2U);
    // The new maker comes first although it was inserted last, because its code sorts lower. Its
    // number takes twelve characters with the dashes, and two blanks fill the field of fourteen.
    EXPECT_EQ(makers[0].phones[0].view(), "217-555-1212  ");
}

TEST_F(inventory_test, a_category_without_a_number_is_not_saved) {
    run({"2"}, "1<Ins><Enter><Enter>4710<Enter>OAK<F1><F3><Enter><F3><F3>");
    EXPECT_TRUE(station.ever_showed("Can't save record without Category Number!"));
    EXPECT_TRUE(categories().empty());
}

TEST_F(inventory_test, the_inventory_s_own_third_password_must_ask_for_a_higher_one_to_save) {
    office.change_location([](office::location_record& location) {
        location.passwords = {text<8>::padded("OWNER"), text<8>::padded("STAFF"),
                              text<8>::padded("CLERK")};
    });
    // Without a word on the command line the program asks for a password itself, and the third one
    // gives level 3. From there saving behaves as it does when the level comes from the menu.
    run({}, "<Wait 5>", "CLERK<Enter>", row_shows(0, "3 "), "1<Ins>C1<F1>",
        shows("You are not authorized for this operation."), "STAFF<Enter>", shows("C1"),
        "<F3><F3>");
    EXPECT_EQ(categories().size(), 1U);
}

TEST_F(inventory_test, stock_ordered_for_the_shelves_is_on_order_until_received) {
    office::category_record urns = office::new_category();
    urns.number = text<4>::padded("U1");
    urns.short_name = text<26>::padded("BRASS URN");
    // Tracked by quantity, so the six urns end up as one stock record with a quantity of 6 and not
    // as serial numbers.
    urns.tracking = office::TRACKING_QUANTITY;
    urns.valuation = office::VALUATION_WEIGHTED;
    urns.cost = 12.5F;
    office.records.insert(urns);
    run({"1"}, "2<Enter><Ins><Enter>6<F1>", shows("Ordered:        6"), "<F3><F3>");
    EXPECT_EQ(categories().at(0).on_order, 6);
    EXPECT_EQ(categories().at(0).on_order_flag, office::FLAG_SET);
    // A second run, so the order has to be found again from the records alone. Receiving it moves
    // the 6 from on order to on hand.
    run({"1"}, "3<Enter>", shows(" Ordered Stock "), "<Enter>", shows(" Order Stock "),
        "<F1><F3><F3><F3>");
    EXPECT_EQ(categories().at(0).on_order, 0);
    EXPECT_EQ(categories().at(0).on_hand, 6);
    EXPECT_EQ(office.records.all<office::stock_record>().at(0).quantity, 6);
}

}  // namespace
}  // namespace qv::inventory
