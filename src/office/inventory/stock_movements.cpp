/*
 * Carries out the changes to stock, sales, orders and categories and keeps each category's
 * counters in step. Apart from save_category, the writing functions hand their steps to
 * kept_whole, which commits on success and otherwise lets the unit be abandoned. The steps read
 * the stored record again before they change it, and most movements end in change_counts, which
 * adjusts on_hand and on_order and works out the order flags anew. Orders for stock lie in the
 * sales file too, as sale records with an ordered_date; on_order counts these, not the orders made
 * for a sale.
 */
#include "office/inventory/stock_movements.h"

#include <type_traits>
#include <vector>

#include "office/files/unit_of_work.h"

namespace qv::office {
namespace {

// Another workstation may write the category between our read and our write; each attempt
// reads it again. More attempts than this mean that something else is wrong.
constexpr int CONFLICT_ATTEMPTS = 8;

// No file call failed here, so the status is BTRV_OK and the step alone tells why the movement was
// refused.
constexpr movement_result refused(movement_step step) {
    return {step, BTRV_OK};
}

// For a file call that failed: the step says which part of the movement it was, the status what
// the file answered.
constexpr movement_result failed(movement_step step, btrv_status status) {
    return {step, status};
}

// A movement's records and its category's counters are one unit of work: a movement that stops,
// or is cut off, leaves none of its writes behind. The counters are written last, so a commit
// that fails is told as their failure.
template <class Movement>
auto kept_whole(const file_table& files, Movement movement) {
    // Each file that a movement may write has to be named here, and the unit has to begin before
    // the first write.
    unit_of_work unit(files, {FILE_CATEGORIES, FILE_STOCK, FILE_SALES});
    auto result = movement();
    // A movement that answers with a bare btrv_status can pass on the commit's status as it is; a
    // movement_result needs a step as well.
    if constexpr (std::is_same_v<decltype(result), btrv_status>) {
        return result == BTRV_OK ? unit.commit() : result;
    } else {
        // After a failure there is no commit, and the destructor of `unit` abandons the writes
        // made so far.
        if (result.ok()) {
            if (const btrv_status status = unit.commit(); status != BTRV_OK) {
                result = failed(movement_step::update_category, status);
            }
        }
        return result;
    }
}

// Just these groups may be folded into one record per location, with cost and price averaged;
// anything else keeps each addition as a record of its own.
bool merges_groups(const category_record& category) {
    return category.tracking == TRACKING_QUANTITY &&
           (category.valuation == VALUATION_WEIGHTED || category.valuation == VALUATION_OFF);
}

// Applies the change to the counters of the stored category and writes it back.
movement_result change_counts(const file_table& files, category_record& category,
                              std::int32_t on_hand_change, std::int32_t on_order_change) {
    record_file<category_record> categories = files.open<category_record>();
    if (!categories.is_open()) {
        return failed(movement_step::update_category, categories.status());
    }
    // Opened for update_order_flags alone; if it does not open, the flags go by the counters.
    record_file<sale_record> sales = files.open<sale_record>(OPEN_READ_ONLY);
    // Starts as a conflict so that the loop is entered.
    btrv_status status = BTRV_CONFLICT;
    for (int attempt = 0; attempt < CONFLICT_ATTEMPTS && status == BTRV_CONFLICT; ++attempt) {
        category_record stored{};
        status = categories.btrv_get(GET_EQUAL, CATEGORY_BY_ID, category.id, stored);
        if (status != BTRV_OK) {
            break;
        }
        // The change is added to the counters just read, not to the caller's copy. If on_hand was
        // read as 5 and another workstation writes 4 first, the update answers BTRV_CONFLICT, the
        // next attempt reads 4, and a change of -1 stores 3. With changes of 0 and 0 the record is
        // still written, for the sake of its flags.
        stored.on_hand += on_hand_change;
        stored.on_order += on_order_change;
        update_order_flags(sales, stored);
        status = categories.btrv_update(stored);
        if (status == BTRV_OK) {
            // The caller's copy follows the file only once the write has succeeded.
            category = stored;
        }
    }
    return status == BTRV_OK ? movement_result{} : failed(movement_step::update_category, status);
}

// The sale as stored now, current in `sales`.
btrv_status read_sale(record_file<sale_record>& sales, std::uint16_t sale_id, sale_record& sale) {
    return sales.btrv_get(GET_EQUAL, SALE_BY_ID, le<std::uint16_t>(sale_id), sale);
}

void merge_into_group(stock_record& group, const stock_record& entry) {
    const double group_quantity = group.quantity;
    const double entry_quantity = entry.quantity;
    const double total = group_quantity + entry_quantity;
    // Averages weighted by quantity: 2 units at 10.00 joined by 3 at 20.00 cost (3 * 20 + 10 * 2)
    // / 5 = 16.00. save_stock_steps has refused entries below 1, so with a stored group of 0 or
    // more the total is not 0.
    group.cost =
        static_cast<float>((entry_quantity * entry.cost + group.cost * group_quantity) / total);
    group.price =
        static_cast<float>((entry_quantity * entry.price + group.price * group_quantity) / total);
    group.quantity = group.quantity + entry.quantity;
    if (entry.received_date > group.received_date) {
        group.received_date = entry.received_date;
    }
}

// Adds the entry as an item or group of its own, or merges it into its location's group.
movement_result add_to_stock(record_file<stock_record>& stock, const category_record& category,
                             stock_record entry) {
    entry.category_id = category.id;
    entry.id = 0;  // the rest of a group may still hold the identifier that the entry had
    if (merges_groups(category)) {
        stock_record group{};
        // Category and location together find the group, so one category at two locations stays
        // two groups.
        const btrv_status found = stock.btrv_get(GET_EQUAL, STOCK_BY_CATEGORY_AND_LOCATION,
                                                 make_key(category.id, entry.location), group);
        // The group just read is current in the file, so the update writes over it. It keeps its
        // own identifier, and the entry gets no record.
        if (found == BTRV_OK) {
            merge_into_group(group, entry);
            const btrv_status written = stock.btrv_update(group);
            return written == BTRV_OK ? movement_result{}
                                      : failed(movement_step::write_stock, written);
        }
        // Not found is the ordinary case of a location without a group yet, and goes on to the
        // insert.
        if (!is_not_found(found)) {
            return failed(movement_step::read_stock, found);
        }
    }
    const btrv_status written = stock.btrv_insert(entry);
    return written == BTRV_OK ? movement_result{} : failed(movement_step::write_stock, written);
}

// Writes the edited item or group over the stored one; the quantity it gained or lost.
movement_result edit_stock(record_file<stock_record>& stock, const stock_record& entry,
                           std::int32_t& change) {
    stock_record stored{};
    const btrv_status found = stock.btrv_get(GET_EQUAL, STOCK_BY_ID, entry.id, stored);
    if (found != BTRV_OK) {
        // The item may have been sold or removed while it was being edited, which is told apart
        // from a read that failed.
        return failed(is_not_found(found) ? movement_step::item_taken : movement_step::read_stock,
                      found);
    }
    stock_record edited = entry;
    // An edit does not move the item to another category, whose counters would not follow.
    edited.category_id = stored.category_id;
    const btrv_status written = stock.btrv_update(edited);
    if (written != BTRV_OK) {
        return failed(movement_step::write_stock, written);
    }
    // From 3 to 5 units gives 2, from 5 to 3 gives -2; on a failure `change` is left alone.
    change = edited.quantity - stored.quantity;
    return {};
}

// The goods go straight into the sale that waits for them and do not enter the stock file, so both
// counters stay and change_counts is called just for the flags. The entry has to bring a
// received_date or an identifier, or is_on_hand would not count the sale as received.
movement_result receive_for_sale(const file_table& files, category_record& category,
                                 const stock_record& entry, const sale_record& order) {
    record_file<sale_record> sales = files.open<sale_record>();
    sale_record stored{};
    btrv_status status = read_sale(sales, order.id, stored);
    // A sale that is gone or no longer on order was dealt with since the caller read it; going on
    // would receive it twice.
    if (is_not_found(status) || (status == BTRV_OK && !is_on_order(stored))) {
        return refused(movement_step::order_received);
    }
    if (status == BTRV_OK) {
        stored.item = entry;
        stored.item.category_id = category.id;
        status = sales.btrv_update(stored);
    }
    if (status != BTRV_OK) {
        return failed(movement_step::write_sale, status);
    }
    return change_counts(files, category, 0, 0);
}

// Removes a stock order that has just been received.
movement_result remove_order(record_file<sale_record>& sales, std::uint16_t order_id) {
    sale_record stored{};
    btrv_status status = read_sale(sales, order_id, stored);
    if (status == BTRV_OK) {
        // Deletes the record that read_sale has just made current.
        status = sales.btrv_delete();
    }
    return status == BTRV_OK ? movement_result{} : failed(movement_step::delete_sale, status);
}

// Runs before the stock is written, so that an order already received, and so deleted by
// remove_order, does not bring its goods in a second time.
movement_result check_order_open(record_file<sale_record>& sales, const sale_record& order) {
    sale_record stored{};
    const btrv_status status = read_sale(sales, order.id, stored);
    if (is_not_found(status) || (status == BTRV_OK && !is_on_order(stored))) {
        return refused(movement_step::order_received);
    }
    return status == BTRV_OK ? movement_result{} : failed(movement_step::read_stock, status);
}

}  // namespace

// Either an identifier or a received_date is enough. With the next two tests this puts a sale in
// exactly one state: on hand, else on order if it has an ordered_date, else needed.
bool is_on_hand(const sale_record& sale) {
    return sale.item.id != 0 || !sale.item.received_date.is_zero();
}

bool is_on_order(const sale_record& sale) {
    return !is_on_hand(sale) && !sale.item.ordered_date.is_zero();
}

bool is_needed(const sale_record& sale) {
    return !is_on_hand(sale) && sale.item.ordered_date.is_zero();
}

// Nothing is stored yet: id stays 0 until save_category inserts the record. As valuation is off, a
// change of tracking to TRACKING_QUANTITY is enough to make merges_groups true.
category_record new_category() {
    category_record category{};
    category.stock_number = text<4>("NONE");
    category.guaranteed = 'N';
    category.special_order = 'N';
    category.tracking = TRACKING_SERIALIZED;
    category.valuation = VALUATION_OFF;
    return category;
}

// Sets both flags in `category` and returns whether something needs ordering. Writing the record
// is left to the caller.
bool update_order_flags(record_file<sale_record>& sales, category_record& category) {
    // Receiving an order of 3 against a counted 2 would otherwise leave -1, which would also set
    // the flag below.
    if (category.on_order < 0) {
        category.on_order = 0;
    }
    bool needed_sale = false;
    bool ordered_sale = false;
    if (sales.is_open()) {
        std::vector<positioned<sale_record>> unreceived;
        // A zero received_date in the key picks the unreceived sales as one run, without a walk
        // over the others. A sale in it that has an item identifier counts as on hand and sets no
        // flag.
        const btrv_status status = sales.read_run(SALE_BY_CATEGORY_AND_RECEIVED_DATE,
                                                  make_key(category.id, packed_date{}), unreceived);
        static_cast<void>(status);  // what could be read counts
        for (const positioned<sale_record>& sale : unreceived) {
            needed_sale = needed_sale || is_needed(sale.record);
            ordered_sale = ordered_sale || is_on_order(sale.record);
        }
    }
    category.on_order_flag = category.on_order != 0 || ordered_sale ? FLAG_SET : '\0';
    // With 2 on hand, 1 on order and a minimum of 4, 3 < 4 sets the flag; a minimum of 3 does not.
    // A sale that waits unordered sets it whatever the counters say.
    const bool needs = category.on_hand + category.on_order < category.minimum || needed_sale;
    category.needs_order_flag = needs ? FLAG_SET : '\0';
    return needs;
}

btrv_status read_category(const file_table& files, std::uint16_t category_id,
                          category_record& category) {
    record_file<category_record> categories = files.open<category_record>(OPEN_READ_ONLY);
    if (!categories.is_open()) {
        return categories.status();
    }
    return categories.btrv_get(GET_EQUAL, CATEGORY_BY_ID, le<std::uint16_t>(category_id), category);
}

movement_result save_category(const file_table& files, category_record& category, bool is_new) {
    record_file<category_record> categories = files.open<category_record>();
    record_file<sale_record> sales = files.open<sale_record>(OPEN_READ_ONLY);
    if (is_new) {
        // The insert puts the new identifier in the place of this 0. The counters start empty
        // whatever the caller filled in, since it is the movements that change them.
        category.id = 0;
        category.on_hand = 0;
        category.on_order = 0;
        update_order_flags(sales, category);
        const btrv_status status = categories.btrv_insert(category);
        return status == BTRV_OK ? movement_result{}
                                 : failed(movement_step::write_category, status);
    }
    btrv_status status = BTRV_CONFLICT;
    for (int attempt = 0; attempt < CONFLICT_ATTEMPTS && status == BTRV_CONFLICT; ++attempt) {
        category_record stored{};
        status = categories.btrv_get(GET_EQUAL, CATEGORY_BY_ID, category.id, stored);
        if (status != BTRV_OK) {
            break;
        }
        // What is in stock was recorded under the old tracking, so that may change only while
        // on_hand is 0. Each attempt tests the stored record, as stock may have come in since the
        // caller read it.
        if (stored.tracking != category.tracking && stored.on_hand != 0) {
            return refused(movement_step::tracking_locked);
        }
        category_record written = category;
        // Movements may have changed the counters while the category was being edited, so the
        // stored ones are kept. The flags are then worked out from them and the edited minimum;
        // the other fields are the caller's.
        written.on_hand = stored.on_hand;
        written.on_order = stored.on_order;
        update_order_flags(sales, written);
        status = categories.btrv_update(written);
        if (status == BTRV_OK) {
            category = written;
        }
    }
    return status == BTRV_OK ? movement_result{} : failed(movement_step::write_category, status);
}

namespace {

// The category goes last, and a step runs only if the one before it succeeded. `starting` is
// called without a test, so it must hold a function; it hears of a step before the step begins. A
// failure is told as delete_stock, whichever of the three files it came from.
movement_result delete_category_steps(const file_table& files, const category_record& category,
                                      const std::function<void(category_deletion)>& starting) {
    starting(category_deletion::items);
    btrv_status status = files.open<stock_record>().delete_run(STOCK_BY_CATEGORY, category.id);
    if (status == BTRV_OK) {
        starting(category_deletion::sales);
        status = files.open<sale_record>().delete_run(SALE_BY_CATEGORY, category.id);
    }
    if (status == BTRV_OK) {
        starting(category_deletion::category);
        record_file<category_record> categories = files.open<category_record>();
        category_record stored{};
        // A category that is already gone makes this step fail, and the unit with the deletions
        // above is then not committed.
        status = categories.btrv_get(GET_EQUAL, CATEGORY_BY_ID, category.id, stored);
        if (status == BTRV_OK) {
            status = categories.btrv_delete();
        }
    }
    return status == BTRV_OK ? movement_result{} : failed(movement_step::delete_stock, status);
}

}  // namespace

movement_result delete_category(const file_table& files, const category_record& category,
                                const std::function<void(category_deletion)>& starting) {
    return kept_whole(files, [&] { return delete_category_steps(files, category, starting); });
}

namespace {

// The checks come first, then the stock, then the removal of the order, and the counters last.
// `order` matters only for the two kinds of receipt.
movement_result save_stock_steps(const file_table& files, stock_mode mode,
                                 category_record& category, stock_record entry,
                                 const sale_record& order) {
    if (entry.quantity < 1) {
        return refused(movement_step::quantity_below_one);
    }
    if (mode == stock_mode::sale_order_receipt) {
        return receive_for_sale(files, category, entry, order);
    }
    record_file<sale_record> sales = files.open<sale_record>();
    if (mode == stock_mode::stock_order_receipt) {
        if (const movement_result open = check_order_open(sales, order); !open.ok()) {
            return open;
        }
    }
    record_file<stock_record> stock = files.open<stock_record>();
    // What an addition brings; edit_stock replaces it with the difference.
    std::int32_t on_hand_change = entry.quantity;
    const movement_result written = mode == stock_mode::edit
                                        ? edit_stock(stock, entry, on_hand_change)
                                        : add_to_stock(stock, category, entry);
    if (!written.ok()) {
        return written;
    }
    std::int32_t on_order_change = 0;
    if (mode == stock_mode::stock_order_receipt) {
        // The order is closed by what was ordered, not by what came: an order of 5 that brings 3
        // changes on_hand by 3 and on_order by -5.
        on_order_change = -order.item.quantity;
        if (const movement_result removed = remove_order(sales, order.id); !removed.ok()) {
            return removed;
        }
    }
    return change_counts(files, category, on_hand_change, on_order_change);
}

}  // namespace

movement_result save_stock(const file_table& files, stock_mode mode, category_record& category,
                           stock_record entry, const sale_record& order) {
    return kept_whole(files, [&] { return save_stock_steps(files, mode, category, entry, order); });
}

namespace {

movement_result remove_stock_steps(const file_table& files, category_record& category,
                                   std::uint16_t item_id, std::int32_t units,
                                   const std::function<void()>& updating_category) {
    // Nothing to remove counts as success, and neither the item nor the counters are touched.
    if (units <= 0) {
        return {};
    }
    record_file<stock_record> stock = files.open<stock_record>();
    stock_record stored{};
    btrv_status status = stock.btrv_get(GET_EQUAL, STOCK_BY_ID, le<std::uint16_t>(item_id), stored);
    if (is_not_found(status)) {
        return refused(movement_step::item_taken);
    }
    // Measured against the quantity stored now, which another workstation may have lowered since
    // the caller looked.
    if (status == BTRV_OK && units > stored.quantity) {
        return refused(movement_step::not_enough_stock);
    }
    if (status == BTRV_OK) {
        stored.quantity -= units;
        // The last unit takes the record with it: removing 3 of 3 deletes it, removing 2 of 3
        // leaves a record of 1.
        status = stored.quantity > 0 ? stock.btrv_update(stored) : stock.btrv_delete();
    }
    if (status != BTRV_OK) {
        return failed(movement_step::delete_stock, status);
    }
    // May be empty. It is called once the stock is written but before the commit, so it does not
    // yet mean that the removal will stand.
    if (updating_category) {
        updating_category();
    }
    return change_counts(files, category, -units, 0);
}

}  // namespace

movement_result remove_stock(const file_table& files, category_record& category,
                             std::uint16_t item_id, std::int32_t units,
                             const std::function<void()>& updating_category) {
    return kept_whole(files, [&] {
        return remove_stock_steps(files, category, item_id, units, updating_category);
    });
}

namespace {

// Refuses before a record is touched. A reserved_date alone is enough for a new sale, which is
// then a reservation; completing one needs the sold_date.
movement_result check_sale(sale_kind kind, const sale_record& sale) {
    if (sale.item.quantity < 1) {
        return refused(movement_step::quantity_below_one);
    }
    if (sale.reserved_date.is_zero() && sale.sold_date.is_zero()) {
        return refused(movement_step::no_sale_date);
    }
    if (kind == sale_kind::completing_reservation && sale.sold_date.is_zero()) {
        return refused(movement_step::no_date_of_sale);
    }
    return {};
}

// Takes the sale's quantity from the item or group as stored now; `taken` keeps what was there.
movement_result take_from_stock(record_file<stock_record>& stock, const sale_record& sale,
                                stock_record& taken) {
    btrv_status status = stock.btrv_get(GET_EQUAL, STOCK_BY_ID, sale.item.id, taken);
    // The category is compared too, because an identifier that now belongs to another category's
    // item is not the one chosen. save_sale_steps has to set sale.item.category_id before this.
    if (is_not_found(status) || (status == BTRV_OK && taken.category_id != sale.item.category_id)) {
        return refused(movement_step::item_taken);
    }
    if (status == BTRV_OK && sale.item.quantity > taken.quantity) {
        return refused(movement_step::not_enough_stock);
    }
    if (status == BTRV_OK) {
        // The change is made in a copy, as put_back needs `taken` just as it was read.
        stock_record rest = taken;
        rest.quantity -= sale.item.quantity;
        status = rest.quantity > 0 ? stock.btrv_update(rest) : stock.btrv_delete();
    }
    return status == BTRV_OK ? movement_result{} : failed(movement_step::adjust_stock, status);
}

// Puts back what take_from_stock took, after the sale could not be written.
void put_back(record_file<stock_record>& stock, stock_record taken) {
    stock_record rest{};
    // If units remained, the record is still there and gets its old contents back; if the last
    // ones were taken, it was deleted and has to be inserted. The results are dropped, since the
    // caller already reports the failed sale.
    if (stock.btrv_get(GET_EQUAL, STOCK_BY_ID, taken.id, rest) == BTRV_OK) {
        static_cast<void>(stock.btrv_update(taken));
    } else {
        static_cast<void>(stock.btrv_insert(taken));
    }
}

// The stock is taken first, so that a sale is written only for units that were still there.
movement_result sell_from_stock(const file_table& files, category_record& category,
                                sale_record& sale) {
    record_file<stock_record> stock = files.open<stock_record>();
    stock_record taken{};
    if (const movement_result took = take_from_stock(stock, sale, taken); !took.ok()) {
        return took;
    }
    // Only the sale gets a new identifier. sale.item.id keeps that of the stock item, and by it
    // is_on_hand later knows that these units came from stock.
    sale.id = 0;
    const btrv_status written = files.open<sale_record>().btrv_insert(sale);
    if (written != BTRV_OK) {
        // This matters when no unit could be begun and the stock write already stands on its own;
        // within a unit the abort undoes that write as well.
        put_back(stock, taken);
        return failed(movement_step::write_sale, written);
    }
    return change_counts(files, category, -sale.item.quantity, 0);
}

// A reservation from stock lowered on_hand when sell_from_stock wrote it, so taking the units
// again here would count them twice. Only the sale is written, and the counters stay.
movement_result complete_reservation(const file_table& files, category_record& category,
                                     const sale_record& sale) {
    record_file<sale_record> sales = files.open<sale_record>();
    sale_record stored{};
    // The read shows whether the reservation still exists and makes it current for the update; its
    // stored contents are not used.
    btrv_status status = read_sale(sales, sale.id, stored);
    if (is_not_found(status)) {
        return refused(movement_step::item_taken);
    }
    if (status == BTRV_OK) {
        status = sales.btrv_update(sale);
    }
    if (status != BTRV_OK) {
        return failed(movement_step::write_sale, status);
    }
    return change_counts(files, category, 0, 0);
}

movement_result save_sale_steps(const file_table& files, sale_kind kind, category_record& category,
                                sale_record& sale) {
    if (const movement_result checked = check_sale(kind, sale); !checked.ok()) {
        return checked;
    }
    sale.item.category_id = category.id;
    switch (kind) {
        case sale_kind::from_stock: return sell_from_stock(files, category, sale);
        case sale_kind::completing_reservation: return complete_reservation(files, category, sale);
        case sale_kind::out_of_stock: break;
    }
    // Nothing of it is on hand; it may have been ordered already.
    sale.id = 0;
    // With neither identifier nor received_date, is_on_hand is false. An ordered_date is kept and
    // makes the sale one on order; without it the sale is needed and sets the category's
    // needs_order_flag.
    sale.item.id = 0;
    sale.item.received_date = {};
    const btrv_status written = files.open<sale_record>().btrv_insert(sale);
    if (written != BTRV_OK) {
        return failed(movement_step::write_sale, written);
    }
    return change_counts(files, category, 0, 0);
}

}  // namespace

movement_result save_sale(const file_table& files, sale_kind kind, category_record& category,
                          sale_record& sale) {
    return kept_whole(files, [&] { return save_sale_steps(files, kind, category, sale); });
}

namespace {

// Deletes the sale as stored now; false with `result` set when it is not there to delete.
bool delete_sale(record_file<sale_record>& sales, const sale_record& sale, sale_record& stored,
                 movement_result& result) {
    // The deleted sale stays in `stored`. release_sale_steps decides by it and not by the caller's
    // copy, which may be older.
    btrv_status status = read_sale(sales, sale.id, stored);
    if (status == BTRV_OK) {
        status = sales.btrv_delete();
    }
    result = status == BTRV_OK      ? movement_result{}
             : is_not_found(status) ? refused(movement_step::item_taken)
                                    : failed(movement_step::delete_sale, status);
    return status == BTRV_OK;
}

movement_result release_sale_steps(const file_table& files, category_record& category,
                                   const sale_record& sale) {
    record_file<sale_record> sales = files.open<sale_record>();
    sale_record stored{};
    movement_result result;
    if (!delete_sale(sales, sale, stored, result)) {
        return result;
    }
    if (is_on_hand(stored)) {
        // Goes through save_stock so that the units merge into their group or become an item
        // again, and on_hand rises by them. The unit begun there joins the one of release_sale.
        result = save_stock(files, stock_mode::returned, category, stored.item);
    } else if (is_on_order(stored)) {
        // The order still comes, for the stock now.
        sale_record order{};
        // Only the item and the location pass to the new record, so nothing of the buyer or the
        // sale dates remains. It now counts as an order for stock: with on_order at 2, releasing a
        // sale of 3 makes it 5.
        order.item = stored.item;
        order.location = stored.location;
        const btrv_status status = sales.btrv_insert(order);
        result = status == BTRV_OK ? change_counts(files, category, 0, order.item.quantity)
                                   : failed(movement_step::write_sale, status);
    } else {
        // Nothing was on hand or ordered, but one sale fewer is waiting, which may clear
        // needs_order_flag.
        result = change_counts(files, category, 0, 0);
    }
    // These two steps mean that the item did not get into the stock. When the counters fail it is
    // already there, and a sale put back would hold the same units a second time.
    if (result.step == movement_step::read_stock || result.step == movement_step::write_stock) {
        static_cast<void>(sales.btrv_insert(stored));  // the sale stays as it was
    }
    return result;
}

}  // namespace

movement_result release_sale(const file_table& files, category_record& category,
                             const sale_record& sale) {
    return kept_whole(files, [&] { return release_sale_steps(files, category, sale); });
}

namespace {

movement_result dispose_of_sale_steps(const file_table& files, category_record& category,
                                      const sale_record& sale) {
    record_file<sale_record> sales = files.open<sale_record>();
    sale_record stored{};
    movement_result result;
    if (!delete_sale(sales, sale, stored, result)) {
        return result;
    }
    // The units do not return to the stock, so the counters stay. The flags may still change, as
    // the deleted sale may have been a needed or an ordered one.
    return change_counts(files, category, 0, 0);
}

}  // namespace

movement_result dispose_of_sale(const file_table& files, category_record& category,
                                const sale_record& sale) {
    return kept_whole(files, [&] { return dispose_of_sale_steps(files, category, sale); });
}

namespace {

movement_result save_order_steps(const file_table& files, category_record& category,
                                 sale_record& order, bool for_needed_sale, packed_date today) {
    record_file<sale_record> sales = files.open<sale_record>();
    order.item.category_id = category.id;
    order.item.ordered_date = today;
    btrv_status status = BTRV_OK;
    if (for_needed_sale) {
        sale_record stored{};
        status = read_sale(sales, order.id, stored);
        // A waiting sale that is gone, or that has been ordered in the meantime, gets no second
        // order.
        if (is_not_found(status) || (status == BTRV_OK && !stored.item.ordered_date.is_zero())) {
            return refused(movement_step::order_received);
        }
        if (status == BTRV_OK) {
            status = sales.btrv_update(order);
        }
    } else {
        // An order for stock is a record of its own, which check_order_open and remove_order look
        // up by its identifier when the goods come.
        order.id = 0;
        status = sales.btrv_insert(order);
    }
    if (status != BTRV_OK) {
        return failed(movement_step::write_sale, status);
    }
    // An order of 4 for stock raises on_order by 4. One for a waiting sale adds 0, because
    // receive_for_sale does not lower the counter again.
    return change_counts(files, category, 0, for_needed_sale ? 0 : order.item.quantity.value());
}

}  // namespace

movement_result save_order(const file_table& files, category_record& category, sale_record& order,
                           bool for_needed_sale, packed_date today) {
    return kept_whole(
        files, [&] { return save_order_steps(files, category, order, for_needed_sale, today); });
}

namespace {

btrv_status rename_buyer_steps(const file_table& files, const case_key& from, const case_key& to) {
    // Without this, each sale of the buyer would be written again unchanged.
    if (from == to) {
        return BTRV_OK;
    }
    record_file<sale_record> sales = files.open<sale_record>();
    if (!sales.is_open()) {
        return sales.status();
    }
    return sales.for_each_in_run(SALE_BY_BUYER, from, [&](sale_record& sale) {
        // Both fields belong to the key that the walk follows, so the update takes the sale out of
        // the run of `from`.
        sale.buyer_name = to.name;
        sale.buyer_account = to.funeral_number;
        return sales.btrv_update(sale);
    });
}

}  // namespace

btrv_status rename_buyer(const file_table& files, const case_key& from, const case_key& to) {
    return kept_whole(files, [&] { return rename_buyer_steps(files, from, to); });
}

namespace {

btrv_status sell_reservations_steps(const file_table& files, const case_key& buyer,
                                    packed_date today) {
    record_file<sale_record> sales = files.open<sale_record>();
    if (!sales.is_open()) {
        return sales.status();
    }
    return sales.for_each_in_run(SALE_BY_BUYER, buyer, [&](sale_record& sale) {
        // What was not reserved, or is sold already, keeps its dates; BTRV_OK lets the walk go on
        // to the next sale.
        if (sale.reserved_date.is_zero() || !sale.sold_date.is_zero()) {
            return BTRV_OK;
        }
        sale.sold_date = today;
        // No change_counts is needed, since sold_date enters neither the counters nor the flags.
        return sales.btrv_update(sale);
    });
}

}  // namespace

btrv_status sell_reservations(const file_table& files, const case_key& buyer, packed_date today) {
    return kept_whole(files, [&] { return sell_reservations_steps(files, buyer, today); });
}

namespace {

movement_result release_reservations_steps(const file_table& files, const case_key& buyer) {
    // The run is read to its end and the file closed before the first release, because releasing
    // deletes sales from that same run.
    std::vector<positioned<sale_record>> bought;
    {
        record_file<sale_record> sales = files.open<sale_record>(OPEN_READ_ONLY);
        if (!sales.is_open()) {
            return failed(movement_step::delete_sale, sales.status());
        }
        if (const btrv_status status = sales.read_run(SALE_BY_BUYER, buyer, bought);
            status != BTRV_OK) {
            return failed(movement_step::delete_sale, status);
        }
    }
    for (const positioned<sale_record>& sale : bought) {
        if (sale.record.reserved_date.is_zero() || !sale.record.sold_date.is_zero()) {
            continue;
        }
        category_record category{};
        // The id alone would not do: release_sale goes by the tracking and valuation to decide
        // whether returned units merge into a group.
        if (const btrv_status status = read_category(files, sale.record.item.category_id, category);
            status != BTRV_OK) {
            return failed(movement_step::update_category, status);
        }
        const movement_result released = release_sale(files, category, sale.record);
        // item_taken says that the sale is no longer there, so nothing is left to release. Another
        // failure ends the whole action, with the reservations after it not tried.
        if (!released.ok() && released.step != movement_step::item_taken) {
            return released;
        }
    }
    return {};
}

}  // namespace

movement_result release_reservations(const file_table& files, const case_key& buyer) {
    return kept_whole(files, [&] { return release_reservations_steps(files, buyer); });
}

}  // namespace qv::office
