/*
 * Puts stock through receipts, sales, orders, returns and edits in record files of a temporary
 * home, and checks what each leaves behind. A test adds a category, hands it to a movement, which
 * brings its counts and flags up to date, and reads the stock, sales and category back from the
 * files. expect_counts_hold works out the counts and flags anew from the stock and sale records
 * and compares them with the stored category. random_run makes the movements in random order, with
 * that check after each step.
 */
#include "office/inventory/stock_movements.h"

#include <gmock/gmock.h>

#include <random>

#include "support/record_files.h"

namespace qv::office {
namespace {

// The parts stand in the order day, month, year.
constexpr packed_date TODAY{29, 12, 2026};
constexpr packed_date EARLIER{1, 12, 2026};

// The members are public because random_run, which is no test itself, builds and reads its records
// through them.
class stock_movements_test : public ::testing::Test {
public:
    stock_movements_test() { testing::create_record_files(home); }

    category_record add_category(char tracking, char valuation, std::int32_t minimum = 0) {
        category_record category = new_category();
        // Each category of a test gets the next number, so that several can stand in one file. The
        // number has room for four characters.
        category.number = text<4>::padded(std::to_string(++numbers));
        category.tracking = tracking;
        category.valuation = valuation;
        category.minimum = minimum;
        category.cost = 5;
        category.price = 10;
        EXPECT_TRUE(save_category(files, category, true).ok());
        return category;
    }

    // The item has no identifier or serial number yet; a test that needs a serial number sets it
    // afterwards. It is static so that random_run can call it without a fixture.
    static stock_record entry(std::int32_t quantity, float cost, std::int16_t location = 1,
                              packed_date received = TODAY) {
        stock_record item{};
        item.quantity = quantity;
        item.cost = cost;
        item.price = cost * 2;
        item.location = location;
        item.received_date = received;
        return item;
    }

    std::vector<stock_record> stock_of(const category_record& category) const {
        // The records are read afresh on each call, so a list taken before a movement still shows
        // the stock as it was then.
        return here.all<stock_record>(STOCK_BY_CATEGORY, category.id);
    }
    std::vector<sale_record> sales_of(const category_record& category) const {
        return here.all<sale_record>(SALE_BY_CATEGORY, category.id);
    }
    // Only the identifier of the argument is used, so an outdated copy of the category will do.
    category_record stored(const category_record& category) const {
        category_record now{};
        EXPECT_EQ(read_category(files, category.id, now), BTRV_OK);
        return now;
    }

    // The rule that every movement keeps, and the flags as the records call for them.
    void expect_counts_hold(const category_record& category) const {
        const category_record now = stored(category);
        std::int32_t on_hand = 0;
        for (const stock_record& item : stock_of(category)) {
            on_hand += item.quantity;
        }
        std::int32_t on_order = 0;
        bool needed = false;
        bool ordered = false;
        for (const sale_record& sale : sales_of(category)) {
            // A sale from the stock carries its item's identifier: its item is on hand.
            const bool unreceived = sale.item.id == 0 && sale.item.received_date.is_zero();
            needed |= unreceived && sale.item.ordered_date.is_zero();
            ordered |= unreceived && !sale.item.ordered_date.is_zero();
            // Only orders for the stock add to the count on order. An ordered item that is already
            // reserved or sold sets the flag but not the count: two ordered for a sale leave
            // on_order at 0.
            if (unreceived && !sale.item.ordered_date.is_zero() && sale.reserved_date.is_zero() &&
                sale.sold_date.is_zero()) {
                on_order += sale.item.quantity;
            }
        }
        EXPECT_EQ(now.on_hand, on_hand);
        EXPECT_EQ(now.on_order, on_order);
        // What is on order counts towards the minimum: with a minimum of 5, 2 on hand and 3 on
        // order are enough, while 2 and 2 are not. A needed sale sets the flag whatever the counts
        // are.
        EXPECT_EQ(now.needs_order_flag == FLAG_SET, on_hand + on_order < now.minimum || needed);
        EXPECT_EQ(now.on_order_flag == FLAG_SET, on_order != 0 || ordered);
    }

    sale_record sale_of(const stock_record& item, std::int32_t quantity, bool reserve) const {
        sale_record sale{};
        // The copy keeps the identifier of the stock item, which ties the sale to its group, but
        // takes the quantity sold. An empty item has identifier 0 and stands for something out of
        // stock. Either the reserved or the sold date is set, not both.
        sale.item = item;
        sale.item.quantity = quantity;
        sale.buyer_name = text<30>::padded("DOE, JANE");
        sale.buyer_account = text<9>::padded("26-001");
        (reserve ? sale.reserved_date : sale.sold_date) = TODAY;
        return sale;
    }

    // The home is declared first because both stations work in it, and `files` follows `here`, to
    // which it refers. `there` is a second workstation on the same files.
    testing::temporary_home home;
    testing::record_station here{home};
    testing::record_station there{home};
    const file_table& files = here.files();
    int numbers = 0;
};

TEST_F(stock_movements_test, quantity_entries_merge_only_under_weighted_average_and_at_one_place) {
    // Ten at 5 and five at 8 merge into fifteen at (50 + 40) / 15 = 6. VALUATION_OFF merges in the
    // same way; FIFO and LIFO keep the groups apart, and so does a second location even under
    // weighted average.
    const struct {
        char valuation;
        std::int16_t second_location;
        std::vector<std::int32_t> groups;
        float first_cost;
    } cases[] = {
        {VALUATION_WEIGHTED, 1, {15}, 6.0F},    {VALUATION_OFF, 1, {15}, 6.0F},
        {VALUATION_FIFO, 1, {10, 5}, 5.0F},     {VALUATION_LIFO, 1, {10, 5}, 5.0F},
        {VALUATION_WEIGHTED, 2, {10, 5}, 5.0F},
    };
    for (const auto& [valuation, second_location, groups, first_cost] : cases) {
        category_record category = add_category(TRACKING_QUANTITY, valuation);
        ASSERT_TRUE(
            save_stock(files, stock_mode::new_item, category, entry(10, 5, 1, EARLIER)).ok());
        ASSERT_TRUE(
            save_stock(files, stock_mode::unordered_receipt, category, entry(5, 8, second_location))
                .ok());
        std::vector<std::int32_t> quantities;
        for (const stock_record& item : stock_of(category)) {
            quantities.push_back(item.quantity);
        }
        EXPECT_EQ(quantities, groups) << valuation;
        EXPECT_FLOAT_EQ(stock_of(category)[0].cost, first_cost) << valuation;
        // A merged group takes the date of the later receipt, while an unmerged first group keeps
        // its own.
        EXPECT_EQ(stock_of(category)[0].received_date, groups.size() == 1 ? TODAY : EARLIER);
        EXPECT_EQ(category.on_hand, 15) << valuation;
        expect_counts_hold(category);
    }
}

TEST_F(stock_movements_test, a_sale_takes_from_the_group_as_it_stands_and_refuses_what_is_gone) {
    category_record category = add_category(TRACKING_QUANTITY, VALUATION_FIFO);
    ASSERT_TRUE(save_stock(files, stock_mode::new_item, category, entry(5, 5)).ok());
    // This copy goes on showing 5 while the stock shrinks, as a list on the screen would. The
    // sales below are all built from it.
    const stock_record group = stock_of(category)[0];

    sale_record too_many = sale_of(group, 6, false);
    EXPECT_EQ(save_sale(files, sale_kind::from_stock, category, too_many).step,
              movement_step::not_enough_stock);
    sale_record three = sale_of(group, 3, false);
    ASSERT_TRUE(save_sale(files, sale_kind::from_stock, category, three).ok());
    EXPECT_EQ(stock_of(category)[0].quantity, 2);
    EXPECT_EQ(category.on_hand, 2);

    // The list still shows 5 here; the stock holds 2.
    sale_record stale = sale_of(group, 3, false);
    EXPECT_EQ(save_sale(files, sale_kind::from_stock, category, stale).step,
              movement_step::not_enough_stock);
    sale_record rest = sale_of(group, 2, true);
    ASSERT_TRUE(save_sale(files, sale_kind::from_stock, category, rest).ok());
    EXPECT_THAT(stock_of(category), ::testing::IsEmpty());
    sale_record gone = sale_of(group, 1, false);
    // The last sale emptied the group and its record went with it, so the answer is that the item
    // is taken and not that there are too few.
    EXPECT_EQ(save_sale(files, sale_kind::from_stock, category, gone).step,
              movement_step::item_taken);
    // The two are the sale of 3 and the reservation of 2; the refused ones must leave no record.
    EXPECT_EQ(sales_of(category).size(), 2U);
    expect_counts_hold(category);
}

TEST_F(stock_movements_test, a_sale_needs_a_date_and_completing_a_reservation_a_date_of_sale) {
    category_record category = add_category(TRACKING_SERIALIZED, VALUATION_OFF);
    sale_record undated{};
    undated.item.quantity = 1;
    EXPECT_EQ(save_sale(files, sale_kind::out_of_stock, category, undated).step,
              movement_step::no_sale_date);
    // The sale still has no date, so two things are wrong with it now, and the quantity must be
    // reported first.
    undated.item.quantity = 0;
    EXPECT_EQ(save_sale(files, sale_kind::out_of_stock, category, undated).step,
              movement_step::quantity_below_one);
    sale_record reserved = sale_of({}, 1, true);
    ASSERT_TRUE(save_sale(files, sale_kind::out_of_stock, category, reserved).ok());
    // Nothing was on hand for this reservation and nothing is ordered, so the category has to ask
    // for an order.
    EXPECT_EQ(category.needs_order_flag, FLAG_SET);
    // The reserved date was enough to save the sale but not to complete it.
    EXPECT_EQ(save_sale(files, sale_kind::completing_reservation, category, reserved).step,
              movement_step::no_date_of_sale);
    reserved.sold_date = TODAY;
    EXPECT_TRUE(save_sale(files, sale_kind::completing_reservation, category, reserved).ok());
    EXPECT_EQ(sales_of(category).at(0).sold_date, TODAY);
}

TEST_F(stock_movements_test, a_category_needs_an_order_below_its_minimum_or_for_a_needed_sale) {
    // 2 + 3 reaches the minimum of 5 and 2 + 2 does not. A needed sale asks for an order despite 9
    // on hand. In the last case the negative count on order must also be put back to zero or more.
    const struct {
        std::int32_t minimum, on_hand, on_order;
        bool needed_sale;
        bool needs;
    } cases[] = {
        {0, 0, 0, false, false}, {5, 2, 3, false, false}, {5, 2, 2, false, true},
        {0, 9, 0, true, true},   {5, 0, -4, false, true},
    };
    for (const auto& [minimum, on_hand, on_order, needed_sale, needs] : cases) {
        // Each case has a category of its own, as a needed sale left by one case would set the
        // flag in the next.
        category_record category = add_category(TRACKING_SERIALIZED, VALUATION_OFF, minimum);
        if (needed_sale) {
            sale_record sale = sale_of({}, 1, false);
            ASSERT_TRUE(save_sale(files, sale_kind::out_of_stock, category, sale).ok());
        }
        // The counts are set in the copy alone, since update_order_flags works on the category it
        // is given. It gets the sale file as well, because a needed sale shows only in the
        // records.
        category.on_hand = on_hand;
        category.on_order = on_order;
        record_file<sale_record> sales = files.open<sale_record>();
        EXPECT_EQ(update_order_flags(sales, category), needs) << minimum << on_hand << on_order;
        EXPECT_GE(category.on_order, 0);
    }
}

TEST_F(stock_movements_test, a_stock_order_is_on_order_until_it_is_received_as_stock) {
    // With a minimum of 2 and nothing on hand, the 6 on order are what keeps the category from
    // needing another order.
    category_record category = add_category(TRACKING_QUANTITY, VALUATION_WEIGHTED, 2);
    sale_record order{};
    order.item.quantity = 6;
    order.item.location = 1;
    ASSERT_TRUE(save_order(files, category, order, false, TODAY).ok());
    EXPECT_EQ(category.on_order, 6);
    EXPECT_EQ(category.on_order_flag, FLAG_SET);
    EXPECT_NE(category.needs_order_flag, FLAG_SET);

    stock_record arrived = order.item;
    arrived.quantity = 5;  // one short
    arrived.received_date = TODAY;
    ASSERT_TRUE(save_stock(files, stock_mode::stock_order_receipt, category, arrived, order).ok());
    // The receipt closes the whole order, so on_order falls from 6 to 0 and not to 1, although
    // only 5 came.
    EXPECT_EQ(category.on_order, 0);
    EXPECT_EQ(category.on_hand, 5);
    EXPECT_THAT(sales_of(category), ::testing::IsEmpty());
    // The order's record is gone after the first receipt, so receiving it again is refused and the
    // 5 are not added twice.
    EXPECT_EQ(save_stock(files, stock_mode::stock_order_receipt, category, arrived, order).step,
              movement_step::order_received);
    expect_counts_hold(category);
}

TEST_F(stock_movements_test, an_order_for_a_sale_gives_the_sale_its_item_and_writes_no_stock) {
    category_record category = add_category(TRACKING_QUANTITY, VALUATION_FIFO);
    sale_record needed = sale_of({}, 2, true);
    // The category needs an order after this save. Ordering for the sale then clears that flag and
    // sets the other, with the count on order still 0.
    ASSERT_TRUE(save_sale(files, sale_kind::out_of_stock, category, needed).ok());
    ASSERT_TRUE(save_order(files, category, needed, true, TODAY).ok());
    EXPECT_EQ(category.on_order, 0);
    EXPECT_EQ(category.on_order_flag, FLAG_SET);
    EXPECT_NE(category.needs_order_flag, FLAG_SET);

    stock_record arrived = needed.item;
    arrived.received_date = TODAY;
    // The item goes straight to the sale that waits for it, so neither the stock nor the count on
    // hand may change.
    ASSERT_TRUE(save_stock(files, stock_mode::sale_order_receipt, category, arrived, needed).ok());
    EXPECT_THAT(stock_of(category), ::testing::IsEmpty());
    EXPECT_EQ(category.on_hand, 0);
    EXPECT_EQ(sales_of(category).at(0).item.received_date, TODAY);
    EXPECT_NE(category.on_order_flag, FLAG_SET);
    expect_counts_hold(category);
}

TEST_F(stock_movements_test, a_returned_item_gets_an_identifier_of_its_own) {
    category_record category = add_category(TRACKING_QUANTITY, VALUATION_FIFO);
    ASSERT_TRUE(save_stock(files, stock_mode::new_item, category, entry(5, 5)).ok());
    const stock_record group = stock_of(category)[0];
    sale_record sale = sale_of(group, 2, false);
    ASSERT_TRUE(save_sale(files, sale_kind::from_stock, category, sale).ok());
    ASSERT_TRUE(release_sale(files, category, sale).ok());
    const std::vector<stock_record> groups = stock_of(category);
    // Two of 5 were sold and 3 stayed under the old identifier. The returned 2 form a second
    // group, which cannot share that identifier while the first still stands.
    ASSERT_EQ(groups.size(), 2U);
    EXPECT_NE(groups[0].id, groups[1].id);
    EXPECT_EQ(category.on_hand, 5);
    EXPECT_THAT(sales_of(category), ::testing::IsEmpty());
    // The first release deleted the sale, so a second one must fail and must not return the 2
    // again.
    EXPECT_EQ(release_sale(files, category, sale).step, movement_step::item_taken);
    expect_counts_hold(category);
}

TEST_F(stock_movements_test, an_item_without_a_received_date_goes_back_to_the_stock_on_undo) {
    for (const char tracking : {TRACKING_SERIALIZED, TRACKING_QUANTITY}) {
        category_record category = add_category(tracking, VALUATION_WEIGHTED);
        const std::int32_t quantity = tracking == TRACKING_QUANTITY ? 2 : 1;
        // With neither a received nor an ordered date, the sold item looks like one that is still
        // needed, but for its identifier.
        stock_record undated = entry(quantity, 5, 1, packed_date{});
        undated.serial_number = text<15>::padded("NODATE");
        ASSERT_TRUE(save_stock(files, stock_mode::new_item, category, undated).ok());
        // The whole quantity is reserved, so the stock is empty until the release and the one
        // group found afterwards must be the returned one.
        sale_record reserved = sale_of(stock_of(category)[0], quantity, true);
        ASSERT_TRUE(save_sale(files, sale_kind::from_stock, category, reserved).ok());
        EXPECT_NE(category.needs_order_flag, FLAG_SET) << "taken from the stock, not needed";
        EXPECT_NE(category.on_order_flag, FLAG_SET);

        ASSERT_TRUE(release_sale(files, category, reserved).ok());
        const std::vector<stock_record> stock = stock_of(category);
        ASSERT_EQ(stock.size(), 1U) << tracking;
        EXPECT_EQ(stock[0].serial_number.trimmed(), "NODATE");
        EXPECT_EQ(stored(category).on_hand, stock[0].quantity);
        EXPECT_THAT(sales_of(category), ::testing::IsEmpty());
        expect_counts_hold(category);
    }
}

TEST_F(stock_movements_test, an_out_of_stock_sale_keeps_the_date_it_was_ordered) {
    category_record category = add_category(TRACKING_SERIALIZED, VALUATION_OFF);
    sale_record sale = sale_of({}, 1, true);
    sale.item.ordered_date = EARLIER;
    sale.item.received_date = TODAY;  // nothing is on hand yet
    ASSERT_TRUE(save_sale(files, sale_kind::out_of_stock, category, sale).ok());
    const sale_record written = sales_of(category).at(0);
    EXPECT_EQ(written.item.ordered_date, EARLIER);
    // The received date is dropped on saving. Had it been kept, the item would count as arrived
    // and the category would not show it on order.
    EXPECT_TRUE(written.item.received_date.is_zero());
    EXPECT_TRUE(is_on_order(written));
    EXPECT_EQ(category.on_order_flag, FLAG_SET);
    EXPECT_NE(category.needs_order_flag, FLAG_SET);
    expect_counts_hold(category);
}

TEST_F(stock_movements_test, counts_changed_at_another_workstation_are_kept_by_a_form_save) {
    category_record category = add_category(TRACKING_SERIALIZED, VALUATION_OFF);
    // The form's copy is taken before the other workstation receives an item, so it still says 0
    // on hand. Writing it back as a whole would lose that item from the count.
    category_record in_the_form = category;
    ASSERT_TRUE(save_stock(there.files(), stock_mode::new_item, category, entry(1, 5)).ok());
    in_the_form.short_name = text<26>::padded("OAK CASKET");
    ASSERT_TRUE(save_category(files, in_the_form, false).ok());
    EXPECT_EQ(stored(category).short_name.trimmed(), "OAK CASKET");
    EXPECT_EQ(stored(category).on_hand, 1);
    // An item is in stock by now, and the change of tracking style is refused.
    in_the_form.tracking = TRACKING_QUANTITY;
    EXPECT_EQ(save_category(files, in_the_form, false).step, movement_step::tracking_locked);
}

TEST_F(stock_movements_test, a_case_is_renamed_sold_and_deleted_and_its_casket_comes_back) {
    category_record casket = add_category(TRACKING_SERIALIZED, VALUATION_OFF);
    stock_record item = entry(1, 1500);
    item.serial_number = text<15>::padded("OAK-1");
    ASSERT_TRUE(save_stock(files, stock_mode::new_item, casket, item).ok());
    // One sale is a reservation taken from the stock, the other a finished sale of something out
    // of stock. Deleting the case must treat them differently.
    sale_record reserved = sale_of(stock_of(casket)[0], 1, true);
    ASSERT_TRUE(save_sale(files, sale_kind::from_stock, casket, reserved).ok());
    sale_record sold = sale_of({}, 1, false);
    ASSERT_TRUE(save_sale(files, sale_kind::out_of_stock, casket, sold).ok());

    // The name and account are those that sale_of gives its buyer, so the key finds both sales.
    const case_key doe{text<30>::padded("DOE, JANE"), text<9>::padded("26-001")};
    const case_key smith{text<30>::padded("SMITH, JANE"), text<9>::padded("26-001")};
    // The second run finds no sale left under the old name and must still succeed, without
    // touching what the first run moved.
    for (int run = 0; run < 2; ++run) {
        EXPECT_EQ(rename_buyer(files, doe, smith), BTRV_OK);
    }
    EXPECT_THAT(here.all<sale_record>(SALE_BY_BUYER, doe), ::testing::IsEmpty());
    EXPECT_EQ(here.all<sale_record>(SALE_BY_BUYER, smith).size(), 2U);
    // The first run puts the reserved casket back into the stock. The second has nothing left to
    // release and must not return it twice.
    for (int run = 0; run < 2; ++run) {
        EXPECT_TRUE(release_reservations(files, smith).ok());
    }
    ASSERT_EQ(stock_of(casket).size(), 1U);
    EXPECT_EQ(stock_of(casket)[0].serial_number.trimmed(), "OAK-1");
    EXPECT_EQ(stored(casket).on_hand, 1);
    EXPECT_EQ(here.all<sale_record>(SALE_BY_BUYER, smith).size(), 1U);  // the sale, as history
    expect_counts_hold(casket);
}

TEST_F(stock_movements_test, selling_a_case_dates_its_reservations_today_once) {
    category_record vault = add_category(TRACKING_SERIALIZED, VALUATION_OFF);
    sale_record reserved = sale_of({}, 1, true);
    ASSERT_TRUE(save_sale(files, sale_kind::out_of_stock, vault, reserved).ok());
    const case_key doe{text<30>::padded("DOE, JANE"), text<9>::padded("26-001")};
    EXPECT_EQ(sell_reservations(files, doe, TODAY), BTRV_OK);
    // The first call gave the reservation its date of sale. This one must pass over it and leave
    // that date as it is.
    EXPECT_EQ(sell_reservations(files, doe, EARLIER), BTRV_OK);
    EXPECT_EQ(sales_of(vault).at(0).sold_date, TODAY);
}

// A random run of every movement over every valuation and tracking style.
class random_run {
public:
    random_run(stock_movements_test& test, const file_table& files, category_record category,
               unsigned seed)
        : test_(test), files_(files), category_(category), random_(seed) {}

    void step() {
        switch (pick(9)) {
            case 0: receive(stock_mode::new_item); break;
            case 1: receive(stock_mode::unordered_receipt); break;
            case 2: sell(); break;
            case 3: order_stock(); break;
            case 4: receive_order(); break;
            case 5: undo(); break;
            case 6: remove(); break;
            case 7: sell_needed(); break;
            default: edit(); break;
        }
    }

private:
    // Both bounds are included, so this gives 0 to count - 1, and the count must be at least 1.
    int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }
    bool quantities() const { return category_.tracking == TRACKING_QUANTITY; }
    // A serialized item is a single piece; otherwise the quantity is 1 to 6.
    std::int32_t some_quantity() { return quantities() ? 1 + pick(6) : 1; }

    // The office may leave a date blank.
    packed_date some_date(packed_date date) { return pick(3) == 0 ? packed_date{} : date; }

    void receive(stock_mode mode) {
        stock_record item =
            stock_movements_test::entry(some_quantity(), 1.0F + pick(9),
                                        static_cast<std::int16_t>(1 + pick(2)), some_date(TODAY));
        EXPECT_TRUE(save_stock(files_, mode, category_, item).ok());
    }
    void sell() {
        const std::vector<stock_record> stock = test_.stock_of(category_);
        if (stock.empty()) {
            return;
        }
        const stock_record& item = stock[pick(static_cast<int>(stock.size()))];
        // This asks for 1 up to the whole group, so a sale may empty it but never asks for too
        // much, and saving must succeed.
        sale_record sale = test_.sale_of(item, 1 + pick(item.quantity), pick(2) == 0);
        EXPECT_TRUE(save_sale(files_, sale_kind::from_stock, category_, sale).ok());
    }
    void sell_needed() {
        sale_record sale = test_.sale_of({}, some_quantity(), pick(2) == 0);
        // A blank date leaves the sale needed; the other date makes it an item already on order.
        sale.item.ordered_date = some_date(EARLIER);
        EXPECT_TRUE(save_sale(files_, sale_kind::out_of_stock, category_, sale).ok());
    }
    void order_stock() {
        const std::vector<sale_record> sales = test_.sales_of(category_);
        // A needed sale is ordered for before anything is ordered for the stock, one sale a step.
        // The loop copies each record because the list is const.
        for (sale_record sale : sales) {
            if (is_needed(sale)) {
                EXPECT_TRUE(save_order(files_, category_, sale, true, TODAY).ok());
                return;
            }
        }
        sale_record order{};
        order.item.quantity = some_quantity();
        order.item.location = 1;
        EXPECT_TRUE(save_order(files_, category_, order, false, TODAY).ok());
    }
    void receive_order() {
        for (const sale_record& order : test_.sales_of(category_)) {
            if (is_on_order(order)) {
                // A reserved or sold date marks an order made for a sale; an order for the stock
                // has neither.
                const bool for_sale = !order.reserved_date.is_zero() || !order.sold_date.is_zero();
                stock_record arrived = order.item;
                // An item for a sale must get a received date, or the records would go on showing
                // it as on order. An item for the stock may go without.
                arrived.received_date = for_sale ? TODAY : some_date(TODAY);
                arrived.cost = 3;
                // Only an order for the stock may arrive in another quantity than ordered; a sale
                // gets what it asked for.
                if (!for_sale && quantities()) {
                    arrived.quantity = some_quantity();
                }
                EXPECT_TRUE(save_stock(files_,
                                       for_sale ? stock_mode::sale_order_receipt
                                                : stock_mode::stock_order_receipt,
                                       category_, arrived, order)
                                .ok());
                return;
            }
        }
    }
    void undo() {
        const std::vector<sale_record> sales = test_.sales_of(category_);
        for (const sale_record& sale : sales) {
            // Orders for the stock lie in the same file and are passed over here. About one undo
            // in three disposes of the sale and the others release it.
            if (!sale.reserved_date.is_zero() || !sale.sold_date.is_zero()) {
                EXPECT_TRUE((pick(3) == 0 ? dispose_of_sale(files_, category_, sale)
                                          : release_sale(files_, category_, sale))
                                .ok());
                return;
            }
        }
    }
    void remove() {
        const std::vector<stock_record> stock = test_.stock_of(category_);
        if (!stock.empty()) {
            const stock_record& item = stock[pick(static_cast<int>(stock.size()))];
            // The number runs from 0 to the whole quantity, both included.
            EXPECT_TRUE(remove_stock(files_, category_, item.id, pick(item.quantity + 1)).ok());
        }
    }
    void edit() {
        const std::vector<stock_record> stock = test_.stock_of(category_);
        if (!stock.empty() && quantities()) {
            stock_record item = stock[pick(static_cast<int>(stock.size()))];
            // The new quantity may be more or less than the old, and the count on hand has to
            // follow by the difference.
            item.quantity = some_quantity();
            EXPECT_TRUE(save_stock(files_, stock_mode::edit, category_, item).ok());
        }
    }

    stock_movements_test& test_;
    const file_table& files_;
    category_record category_;
    std::mt19937 random_;
};

TEST_F(stock_movements_test, after_a_random_run_on_hand_is_the_sum_of_the_stock) {
    unsigned seed = 1;
    for (const char tracking : {TRACKING_SERIALIZED, TRACKING_QUANTITY}) {
        for (const char valuation :
             {VALUATION_FIFO, VALUATION_LIFO, VALUATION_WEIGHTED, VALUATION_OFF}) {
            const category_record category = add_category(tracking, valuation, 3);
            // Each of the eight pairs of tracking and valuation has its own fixed seed, 1 to 8, so
            // a failing run repeats.
            random_run run(*this, files, category, seed++);
            for (int step = 0; step < 60; ++step) {
                run.step();
                // This category is the copy from before the run and is never updated, which does
                // no harm because the check uses only its identifier.
                expect_counts_hold(category);
                // The checks do not stop the run themselves, and a wrong count would carry over
                // into later steps, so the first failing step is reported and the test ends.
                if (HasFailure()) {
                    FAIL() << tracking << valuation << " failed at step " << step;
                }
            }
        }
    }
}

}  // namespace
}  // namespace qv::office
