// What comes into the stock and what leaves it: receipts, sales, reservations, returns, orders
// and deletions. Each movement writes the stock and sale records it concerns and then applies
// its change to the category's counters as they are stored at that moment, all in one unit of
// work, so that whatever moment a kill or a power cut comes
//
//     a category's on-hand quantity equals the sum of its stock records' quantities, and
//     its on-order quantity the sum of its stock orders' quantities.
//
// Nothing here draws. The inventory program's forms and the case program's companions call the
// same functions; a refusal or a failed call comes back as the step that stopped the movement.
#pragma once

#include <functional>

#include "office/files/file_table.h"
#include "office/records/blocks.h"
#include "office/records/inventory.h"

namespace qv::office {

// How an entry comes into the stock.
enum class stock_mode : int {
    new_item = 0,
    edit = 1,
    returned = 5,              // a sale or reservation undone
    unordered_receipt = 9,     // stock that arrived without an order
    stock_order_receipt = 10,  // an order that is not tied to a buyer
    sale_order_receipt = 11,   // an order placed for a sale or reservation
};

enum class sale_kind : int {
    completing_reservation = 1,
    out_of_stock = 2,  // needs an order
    from_stock = 3,
};

// Where a movement stopped. The refusals come before anything is written; the failures name the
// record call that failed, and nothing of the movement is kept.
enum class movement_step {
    done,
    quantity_below_one,
    not_enough_stock,
    item_taken,      // another workstation has sold or removed the item meanwhile
    order_received,  // another workstation has received or removed the order meanwhile
    no_sale_date,    // neither reserved nor sold
    no_date_of_sale,
    tracking_locked,  // the tracking style changes only while nothing is on hand
    read_stock,
    write_stock,
    write_sale,
    adjust_stock,
    delete_sale,
    delete_stock,
    write_category,
    update_category,
};

struct movement_result {
    movement_step step = movement_step::done;
    btrv_status status = BTRV_OK;

    bool ok() const { return step == movement_step::done; }
};

// Where a sale's item is. A sale from the stock carries the stock item's identifier, and its
// item is on hand whatever dates the office gave it; any other sale's item is on hand once it
// has been received, on order once it has been ordered, and needed until then.
bool is_on_hand(const sale_record& sale);
bool is_on_order(const sale_record& sale);
bool is_needed(const sale_record& sale);

// A new category, as the category form starts it.
category_record new_category();

// Sets the category's on-order and needs-order flags from its counters and from its sales that
// are needed or on order, and keeps its on-order quantity from going below 0. True when it
// needs an order. `sales` may be closed: then only the counters count.
bool update_order_flags(record_file<sale_record>& sales, category_record& category);

// Inserts a new category, or writes an edited one over the stored one. The counters are the
// stored ones, which other workstations may have changed while the form was open. `category`
// comes back as written, with its identifier.
movement_result save_category(const file_table& files, category_record& category, bool is_new);

// Deletes the category's stock and sales, and then the category; `starting` hears of each of
// the three before it begins.
enum class category_deletion { items, sales, category };
movement_result delete_category(const file_table& files, const category_record& category,
                                const std::function<void(category_deletion)>& starting);

// Writes `entry` into the stock of `category`. `order` is the order being received in the two
// receipt modes: a stock order is then removed, and an order for a sale gets the entry as its
// item and writes no stock. Under weighted average, and with valuation off, an entry of a
// quantity category merges into the group at its location. `category` comes back as written.
movement_result save_stock(const file_table& files, stock_mode mode, category_record& category,
                           stock_record entry, const sale_record& order = {});

// Takes `units` of the stock item or group with identifier `item_id` out of the stock;
// `updating_category`, when given, hears when the stock is written and the category is next.
movement_result remove_stock(const file_table& files, category_record& category,
                             std::uint16_t item_id, std::int32_t units,
                             const std::function<void()>& updating_category = {});

// Records a sale or reservation. A sale from stock takes the item, or the quantity from its
// group, as the stock holds it now. `sale` comes back with its identifier.
movement_result save_sale(const file_table& files, sale_kind kind, category_record& category,
                          sale_record& sale);

// Undoes a sale or reservation: an item that was on hand goes back into the stock with an
// identifier of its own, an item on order stays on order for the stock, and a needed one is
// forgotten. The sale record goes only once that has been done.
movement_result release_sale(const file_table& files, category_record& category,
                             const sale_record& sale);
// Undoes it without returning anything to the stock.
movement_result dispose_of_sale(const file_table& files, category_record& category,
                                const sale_record& sale);

// Orders a needed sale's item (`for_needed_sale`), or inserts a new stock order, dated `today`.
movement_result save_order(const file_table& files, category_record& category, sale_record& order,
                           bool for_needed_sale, packed_date today);

// A case's merchandise, found by its name and funeral number. Each of these finds nothing to do
// when it has run before.
// The case's sale records take its new name and number.
btrv_status rename_buyer(const file_table& files, const case_key& from, const case_key& to);
// Its reservations become sales of `today`.
btrv_status sell_reservations(const file_table& files, const case_key& buyer, packed_date today);
// Its reservations are released; its sales stay, as the history of what was sold.
movement_result release_reservations(const file_table& files, const case_key& buyer);

// The category with that identifier, as stored now.
btrv_status read_category(const file_table& files, std::uint16_t category_id,
                          category_record& category);

}  // namespace qv::office
