// Main menu items 2 and 3: ordering what is needed and receiving what was ordered.
#include <array>

#include "inventory/category_list.h"
#include "inventory/screens.h"
#include "inventory/stock.h"
#include "platform/base/code_page.h"

namespace qv::inventory {
namespace {

using namespace winlib;
using office::category_record;
using office::sale_record;

// The list is given the record as plain bytes, so each column names its field by offset. The
// column type has to match the field at that offset, as the compiler cannot check it.
#define AT(member) offsetof(sale_record, member)
constexpr std::array<list_column, 4> ORDER_COLUMNS = {{
    {column_type::date, true, AT(item.ordered_date), 8},
    {column_type::int16, true, AT(item.location), 2},
    {column_type::text, true, AT(buyer_name), 30},
    {column_type::text, true, AT(buyer_account), 9},
}};
#undef AT

// The seven rows are shared out by offsets from the top: category facts on rows 3 and 4, attribute
// names on 6 and 7, the rule on 8 and the values to edit on 9.
constexpr box ORDER_WINDOW = {11, 3, 70, 9};

// Needed is what would bring the category up to its maximum once all orders have come in. With a
// maximum of 10, 3 on hand and 2 ordered it is 5; with more on hand and on order than the maximum
// it goes below zero and is shown so.
std::string needed_footer(const category_record& category) {
    return format(" Onhand: %8d     Ordered: %8d    Needed: %8d", category.on_hand.value(),
                  category.on_order.value(),
                  category.maximum - category.on_hand - category.on_order);
}

void show_manufacturer(inventory& program, const category_record& category) {
    desktop& ui = program.ui;
    ui.clear_message_area();
    // A blank code gets its own message and no lookup, so "not found" is kept for a code that was
    // entered but could not be read.
    if (category.manufacturer_code.trimmed().empty()) {
        program.warn("No MFG/SPLR entered for this Category.");
        return;
    }
    office::manufacturer_record maker{};
    const btrv_status status =
        program.files.open<office::manufacturer_record>(OPEN_READ_ONLY)
            .btrv_get(GET_EQUAL, office::MANUFACTURER_BY_CODE, category.manufacturer_code, maker);
    if (status != BTRV_OK) {
        program.warn(format("MFG/SPLR (%-3.3s) not found - B%02d",
                            category.manufacturer_code.str().c_str(), status));
        return;
    }
    const platform::saved_screen behind = ui.save_screen();
    const box window = {16, 3, 66, 14};
    ui.open_window(window, frame_style::double_top_and_bottom, CYAN);
    ui.draw_title(window, frame_style::double_top_and_bottom, CYAN, LIST_TITLE, " MFG/SPLR ");
    // Places are counted from the window's corner. The formats pad and cut each value to a fixed
    // width, so a long one cannot run into its neighbour: the code ends at offset 9 and the
    // company name starts at 11.
    const auto at = [&](int row, int column, const std::string& shown) {
        ui.put_text(window.top + row, window.left + column, shown, CYAN);
    };
    at(1, 1, format("Code: %-3.3s", maker.code.str().c_str()));
    at(1, 11, format("Co. Name: %-30.30s", maker.company_name.str().c_str()));
    at(2, 1, format("Account Number: %-15.15s", maker.account_number.str().c_str()));
    at(3, 1, format("Contact: %-30.30s", maker.contact_name.str().c_str()));
    at(5, 1, format("%-30.30s", maker.service_center.str().c_str()));
    at(6, 1, format("%-30.30s", maker.address.line_1.str().c_str()));
    at(7, 1, format("%-30.30s", maker.address.line_2.str().c_str()));
    at(8, 1, format("%-30.30s", maker.address.city_line.str().c_str()));
    at(5, 35, format("%-14.14s", maker.phones[0].str().c_str()));
    // The first phone has 14 characters on row 5; the other three have 12 each on rows 6 to 8,
    // beside the address.
    for (int phone = 1; phone < 4; ++phone) {
        at(5 + phone, 35, format("%-12.12s", maker.phones[phone].str().c_str()));
    }
    at(10, 1, format("%-49.49s", maker.notes[0].str().c_str()));
    at(11, 1, format("%-49.49s", maker.notes[1].str().c_str()));
    static_cast<void>(program.wait_key());
}

void show_category_facts(desktop& ui, const category_record& category) {
    const int top = ORDER_WINDOW.top;
    const int left = ORDER_WINDOW.left;
    ui.put_text(top, left + 1,
                format("Model Number: %-15.15s", category.model_number.str().c_str()), CYAN);
    ui.put_text(top, left + 33, format("%-26.26s", category.short_name.str().c_str()), CYAN);
    ui.put_text(top + 1, left + 1, format("Guaranteed: %c", category.guaranteed), CYAN);
    ui.put_text(top + 1, left + 16, format("Spl. Order: %c", category.special_order), CYAN);
    ui.put_text(top + 1, left + 31, format("Min: %8d", category.minimum.value()), CYAN);
    ui.put_text(top + 1, left + 46, format("Max: %8d", category.maximum.value()), CYAN);
    // Six names in two rows of three: row 0 shows names 0 to 2 and row 1 names 3 to 5.
    for (int row = 0; row < 2; ++row) {
        const auto& names = category.attribute_descriptions;
        ui.put_text(top + 3 + row, left + 5,
                    format("%-15.15s   %-15.15s   %-15.15s", names[row * 3].str().c_str(),
                           names[row * 3 + 1].str().c_str(), names[row * 3 + 2].str().c_str()),
                    CYAN);
    }
}

// Takes the location and, for a new order of a quantity category, the quantity; false for F3.
bool edit_order_values(inventory& program, sale_record& order, bool quantity_too) {
    const int top = ORDER_WINDOW.top;
    const int left = ORDER_WINDOW.left;
    bool on_quantity = false;
    for (;;) {
        program.set_help(HELP_ORDER_WINDOW);
        // The editor works on 32-bit copies, and these are stored back after each key. A quit
        // therefore leaves the typed values in `order`, and it is for the caller to drop them when
        // the result is false.
        std::int32_t location = order.location;
        std::int32_t quantity = order.item.quantity;
        // Both fields are first drawn in plain white, then the active one is edited in the title
        // colour, and its key decides what happens next. The offsets 28 and 47 are where the
        // labels that order_window writes come to an end.
        edit_long(program, top + 6, left + 28, 2, location, WHITE, true);
        edit_long(program, top + 6, left + 47, 8, quantity, WHITE, true);
        const key_code key = on_quantity
                                 ? edit_long(program, top + 6, left + 47, 8, quantity, LIST_TITLE)
                                 : edit_long(program, top + 6, left + 28, 2, location, LIST_TITLE);
        order.location = static_cast<std::int16_t>(location);
        // An order is for at least one: 0 or less becomes 1 as soon as a key ends the edit, also
        // where the quantity is only shown.
        order.item.quantity = std::max(quantity, 1);
        if (key == KEY_F3 || key == KEY_F1) {
            return key == KEY_F1;
        }
        // Without `quantity_too` the bar never leaves the location. With two fields, left and
        // right do the same thing: each goes to the other field.
        if (quantity_too && (key == KEY_ENTER || key == KEY_LEFT || key == KEY_RIGHT)) {
            on_quantity = !on_quantity;
        }
    }
}

// Takes an order for a sale that waits for stock, or a new one to fill up the category. `order` is
// a copy, so leaving with F3 changes nothing in the caller's list record, while `category` is the
// caller's own and is handed to save_order by reference.
void order_window(inventory& program, category_record& category, sale_record order,
                  bool for_needed_sale) {
    desktop& ui = program.ui;
    const platform::saved_screen behind = ui.save_screen();
    ui.open_window(ORDER_WINDOW, frame_style::double_top_and_bottom, CYAN);
    ui.draw_title(ORDER_WINDOW, frame_style::double_top_and_bottom, CYAN, LIST_TITLE,
                  for_needed_sale ? " Order Stock " : " Replenish Stock ");
    const int top = ORDER_WINDOW.top;
    const int left = ORDER_WINDOW.left;
    // Starts one column left of the inside, on the frame itself, so that the two end pieces join
    // the rule to the frame's sides.
    ui.put_text(top + 5, left - 1,
                std::string(1, U'├'_cp) + repeated(ORDER_WINDOW.width(), U'─'_cp) + U'┤'_cp, CYAN);
    draw_bar(ui, KEY_LINE_ROW, "Esc:Help  F1:Save  F3:Quit");
    ui.clear_message_area();
    // An order for stock belongs to no sale: whatever record came in is blanked, and location 1
    // and quantity 1 are offered.
    if (!for_needed_sale) {
        order = {};
        order.location = 1;
        order.item.quantity = 1;
    }
    show_category_facts(ui, category);
    ui.put_text(top + 6, left + 5, format("Funeral Home Location: %2d", order.location.value()),
                WHITE);
    ui.put_text(top + 6, left + 37, format("Quantity: %8d", order.item.quantity.value()), WHITE);
    // The quantity can be typed only for a stock order in a category tracked by quantity. A sale
    // keeps the quantity it was made with, and a stock order with other tracking stays at the 1
    // set above.
    const bool quantity_too = !for_needed_sale && category.tracking == office::TRACKING_QUANTITY;
    if (!edit_order_values(program, order, quantity_too)) {
        return;
    }
    // The blanked record has no location in its item yet, and the FHL column of the order list
    // reads that one and not order.location.
    if (!for_needed_sale) {
        order.item.location = order.location;
    }
    ui.clear_message_area();
    ui.put_text(MESSAGE_ROW, 1, "Saving order...", WHITE);
    ui.pc.pause(milliseconds(30));
    const office::movement_result saved =
        office::save_order(program.files, category, order, for_needed_sale, program.today());
    // A failure at one of these two steps means that the order itself was not stored, and the user
    // is told so. A failure at another step is reported as one of the quantities, without saying
    // that the order is lost.
    if (saved.step == office::movement_step::write_sale ||
        saved.step == office::movement_step::order_received) {
        ui.clear_message_area();
        ui.put_text(MESSAGE_ROW, 1, format("Error: Save order failure - B%02d", saved.status),
                    WHITE);
        ui.put_text(23, 1, "Your order has NOT been saved.  Press any key to continue...", WHITE);
        static_cast<void>(program.wait_key());
    } else if (!saved.ok()) {
        program.tell(format("Error: Update quantity failure - B%02d", saved.status));
    }
    ui.clear_message_area();
}

// Answers the list's keys for both screens. The result tells the list what to do: close, treat the
// key as dealt with, or act on KEY_CTRL_HOME in place of the key that was pressed.
int order_list_key(inventory& program, category_record& category, const sale_record& record,
                   bool ordering, key_code key) {
    if (ordering) {
        program.ui.put_text(16, 15, needed_footer(category), WHITE);
    }
    switch (key) {
        case KEY_F3: return LIST_CLOSE;
        case KEY_ESC: program.call_help(); return LIST_KEY_TAKEN;
        case KEY_F5:
            // The manufacturer is offered only while ordering; on the receiving screen F5 is taken
            // and does nothing.
            if (ordering) {
                show_manufacturer(program, category);
            }
            return LIST_KEY_TAKEN;
        case KEY_INS:
            // Ins does not depend on the line under the bar: it starts from an empty record, as a
            // stock order or as the receipt of goods that were never ordered. It therefore works
            // on an empty list too.
            if (ordering) {
                order_window(program, category, {}, false);
            } else {
                stock_form(program, category, office::stock_mode::unordered_receipt, {});
            }
            return KEY_CTRL_HOME;
        case KEY_ENTER: break;
        default: return LIST_KEY_TAKEN;
    }
    // `record` starts out blank in order_list, so an id of 0 means that no sale has been read into
    // it and Enter has nothing to act on.
    if (record.id == 0) {
        return LIST_KEY_TAKEN;
    }
    if (ordering) {
        order_window(program, category, record, true);
    } else {
        // A reserved or sold date means that the goods are meant for a buyer. With neither date
        // the order was made to fill up stock, and the stock form runs in the other mode.
        const bool for_sale = !record.reserved_date.is_zero() || !record.sold_date.is_zero();
        stock_form(program, category,
                   for_sale ? office::stock_mode::sale_order_receipt
                            : office::stock_mode::stock_order_receipt,
                   record);
    }
    // The form may have ordered or received the very record under the bar, which then no longer
    // passes the filter, so the list is sent to its start and does not stay on that line.
    return KEY_CTRL_HOME;
}

// The category's needed sales (to order them) or its orders (to receive them).
void order_list(inventory& program, category_record& category, bool ordering) {
    record_file<sale_record> file = program.files.open<sale_record>();
    if (!file.is_open()) {
        program.tell(format("Error opening %s - B%02d", file.path().c_str(), file.status()));
        return;
    }
    // The list reads into this one variable, and the callbacks below look at it through
    // references. All of them are locals of this function, which is enough because pick_list
    // returns before they go.
    sale_record record{};
    list_descriptor list;
    list.top = 8;
    list.left = 15;
    list.title = ordering ? " Needed Stock " : " Ordered Stock ";
    list.header = " Ord Date   FHL                Name                 Number";
    list.footer = ordering ? needed_footer(category) : "";
    list.columns = ORDER_COLUMNS;
    list.key_number = office::SALE_BY_CATEGORY_AND_RECEIVED_DATE;
    // A zero date is the mark of goods not yet received. The key sorts by category and then by
    // received date, so these records of a category lie next to each other and the search can
    // start right at them.
    list.key_template =
        std::string(as_characters(office::make_key(category.id, office::packed_date{})));
    if (ordering) {
        list.key_template += std::string(4, '\0');
    }
    list.file = &file;
    list.record = writable_bytes_of(record);
    // Tells where the run of records ends: at the next category or at the first received item. The
    // filter then picks lines within that run, so a record that fails the filter is passed over
    // while one that fails this test ends the reading.
    list.in_run = [&] {
        return record.item.category_id == category.id && record.item.received_date.is_zero();
    };
    list.filter = [&] {
        return record.item.category_id == category.id &&
               (ordering ? office::is_needed(record) : office::is_on_order(record));
    };
    list.show_status = [&] {
        if (ordering) {  // the counts as an order just left them
            program.ui.put_text(16, 15, needed_footer(category), WHITE);
        }
        program.set_help(ordering ? HELP_NEEDED_STOCK : HELP_ORDERED_STOCK);
        draw_bar(program.ui, KEY_LINE_ROW,
                 ordering ? "Esc:Help  Ins:Order  F3:Quit  F5: View MFG"
                          : "Esc:Help  Ins:Receive non-ordered  F3:Quit");
        program.ui.clear_message_area();
        program.ui.put_text(
            MESSAGE_ROW, 1,
            ordering ? "\x18\x19 to Item of choice, \x11\xD9 to order item or other action key."
                     : "\x18\x19 to Item of choice, \x11\xD9 to receive item or other action key.",
            YELLOW);
    };
    list.on_key = [&](key_code key) {
        return order_list_key(program, category, record, ordering, key);
    };
    pick_list(program.ui, program.clock(), list);
}

}  // namespace

void order_receive(inventory& program, bool ordering) {
    // One browser serves both menu items; `ordering` changes the title, the heading and the number
    // in the second-last column, needed or on order.
    category_browser browser(program, ordering ? " Order Stock " : " Receive Stock ",
                             ordering
                                 ? " Stk#  GLCode  MFG          Short Name          Need  On Hand"
                                 : " Stk#  GLCode  MFG          Short Name           Ord  On Hand",
                             ordering ? category_column::needs_order : category_column::on_order);
    const auto status = [&] {
        draw_bar(program.ui, KEY_LINE_ROW, "Esc:Help  F3:Quit  F5:Sort");
        program.ui.clear_message_area();
        program.ui.put_text(MESSAGE_ROW, 1,
                            "\x18\x19 to Category of choice then press desired action key.",
                            YELLOW);
    };
    browser.run(
        [&](key_code key) -> int {
            // Without a category under the bar there is no record to open a list for, so Enter is
            // swallowed there.
            if (key != KEY_ENTER || !browser.on_a_category()) {
                return LIST_KEY_TAKEN;
            }
            // browser.record goes in by reference and its counts may change with an order or a
            // receipt, so the browser is told to read again afterwards.
            order_list(program, browser.record, ordering);
            return LIST_REREAD;
        },
        status);
}

void start_report(inventory& program, std::string_view name, std::string_view argument) {
    // The program is looked for first, so a missing report gives a message and no attempt to run
    // it. The name is copied to a std::string for %s, which needs a closing zero that a
    // string_view does not promise.
    if (!program.ui.pc.children.find(name)) {
        program.tell(format("%s is not installed.", std::string(name).c_str()));
        return;
    }
    // The argument is passed twice: the third report runs invvelm with "50" and "50".
    static_cast<void>(
        program.ui.pc.children.run(name, {std::string(argument), std::string(argument)}));
}

}  // namespace qv::inventory
