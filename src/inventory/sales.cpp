// Main menu items 4 and 5: selling and reserving merchandise, and undoing a sale or reservation.
#include "inventory/sales.h"

#include <array>

#include "inventory/category_list.h"
#include "inventory/engine/form.h"
#include "inventory/screens.h"
#include "inventory/stock.h"
#include "office/change_check.h"
#include "office/help.h"
#include "office/money.h"
#include "platform/base/code_page.h"

namespace qv::inventory {
namespace {

using namespace winlib;
using office::category_record;
using office::sale_kind;
using office::sale_record;

// Takes the user from a category to its stock items or its sales, and records a sale or
// reservation or undoes one. The category browser comes first; its keys open the stock list or the
// list of reservations, and from there the sale form or the undo window, which share one frame and
// layout. The form edits the bytes of a sale record through a table of field offsets. Changes to
// the files are left to the office functions, which report a step and a status. The browser's
// category record is passed by reference all the way down.
constexpr box SALE_WINDOW = {11, 4, 69, 12};

// Positions in RELATIVE_SALE_FIELDS, counted from 0. A row added to or moved within that table
// shifts them, and the look-ups and the quantity layout would then act on the wrong field.
enum : int {
    FIELD_SALE_LOCATION = 3,
    FIELD_QUANTITY = 11,
    FIELD_SERIAL = 12,
    FIELD_ITEM_LOCATION = 13,
    FIELD_PLAN = 14,
    FIELD_FLOOR = 15,
};

// The form and the lists reach a value by its byte offset in the sale record, so a member of the
// stock item inside it, such as item.quantity, is given by its offset from the start of the whole
// sale.
#define AT(member) offsetof(sale_record, member)
// Rows and columns from the window's interior.
// clang-format off
constexpr std::array<form_field, 18> RELATIVE_SALE_FIELDS = {{
    {0, 1, "%s+|\xFA[&X", "Name: ", "Enter the name of the buyer.", AT(buyer_name), 30, 0, 170},
    {0, 40, "%s|\xFA[&!", "Number: ", "Enter the account number of the buyer.", AT(buyer_account), 9, 0, 171},
    {1, 4, "%s|\xFA[!!", "Service Type: ", "Is this sale/reservation to a funeral case? (Y/N)", AT(service_type), 2, 0, 201},
    {1, 23, "%u>|*[99", "F.H. Location: ", "Funeral Home location of transaction.", AT(location), 2, 0, 173},
    {1, 45, "%s|\xFA[!", "Preneed: ", "Is this a preneed case? (Y/N)", AT(preneed), 1, 0, 174},
    {3, 2, "%f|\xFA[99999.99", "Cost: ", "Enter the true cost for this item.", AT(true_cost), 8, 0, 175},
    {4, 1, "%f|\xFA[99999.99", "Price: ", "Enter the actual price for this item.", AT(actual_price), 8, 0, 176},
    {3, 20, "%j+|\xFA[99/99/99", "Ordered: ", "Enter the date this item was Ordered. <F10> Today's date", AT(item.ordered_date), 8, 0, 177},
    {4, 21, "%j|\xFA[99/99/99", "Onhand: ", "Enter the date this item was Onhand. <F10> Today's date", AT(item.received_date), 8, 0, 178},
    {3, 39, "%j+|\xFA[99/99/99", "Reserved: ", "Enter the date this item was Reserved. <F10> Today's date", AT(reserved_date), 8, 0, 179},
    {4, 43, "%j|\xFA[99/99/99", "Sold: ", "Enter the date this item was Sold. <F10> Today's date", AT(sold_date), 8, 0, 180},
    {6, 1, "%D>\xA8|\xFA[99999999", "Quantity: ", "Enter the quantity of items for this sale.", AT(item.quantity), 8, 0, 181},
    {6, 1, "%s|\xFA[&!", "Serial #: ", "Enter the Serial # of this item.", AT(item.serial_number), 15, 0, 182},
    {6, 40, "%u>|*[99", "F.H. Location: ", "Enter the Funeral Home where item is located.", AT(item.location), 2, 0, 183},
    {7, 1, "%s|*[&!", "Plan Code: ", "Enter the Plan Code under which this item is managed.", AT(item.plan_code), 3, 0, 184},
    {8, 1, "%s|*[&!", "Loc. Code: ", "Enter the Floor Location Code for this item.", AT(item.floor_location_code), 3, 0, 185},
    {7, 17, "%s<|\xFA[&X", "Notes", "Enter any specific notes for this sale/reservation.", AT(item.notes), 41, 0, 186},
    {8, 17, "%s|\xFA[&X", "", "Enter any specific notes for this sale/reservation.", AT(item.notes) + 41, 41, 0, 186},
}};
// clang-format on

constexpr std::array<form_field, 18> placed(bool quantities) {
    // Works on a copy of the table, moved from the window's interior to the screen. With the
    // window's top at 4 and left at 11, the buyer's name at row 0, column 1 lands at row 4, column
    // 12.
    std::array<form_field, 18> fields = RELATIVE_SALE_FIELDS;
    for (form_field& field : fields) {
        field.row += SALE_WINDOW.top;
        field.column += SALE_WINDOW.left;
    }
    // Quantity and serial number share row 6, column 1, so exactly one of the two specs carries
    // the \xA8 mark; here it moves from the quantity to the serial number. Cost and price, fields
    // 5 and 6, go from two decimals to three in the same 8 characters.
    if (quantities) {
        fields[FIELD_QUANTITY].spec = "%D>|\xFA[99999999";
        fields[FIELD_SERIAL].spec = "%s\xA8|\xFA[&!";
        fields[5].spec = "%f|\xFA[9999.999";
        fields[6].spec = "%f|\xFA[9999.999";
    }
    return fields;
}
// Both layouts are worked out at compile time, and a sale form picks one by the tracking style of
// its category.
constexpr std::array<form_field, 18> SERIAL_SALE_FIELDS = placed(false);
constexpr std::array<form_field, 18> QUANTITY_SALE_FIELDS = placed(true);

// Shows two locations: first the one where the sale is made, then the one where the item stands,
// in the order of the SFHL and FHL headings in sale_list.
constexpr std::array<list_column, 5> RESERVED_COLUMNS = {{
    {column_type::date, true, AT(reserved_date), 8},
    {column_type::int16, true, AT(location), 2},
    {column_type::int16, true, AT(item.location), 2},
    {column_type::text, true, AT(buyer_name), 30},
    {column_type::text, true, AT(buyer_account), 9},
}};
// The list for undoing has the sold date in place of the two locations, since its rows may be
// reserved, sold or both.
constexpr std::array<list_column, 4> RESERVED_SOLD_COLUMNS = {{
    {column_type::date, true, AT(reserved_date), 8},
    {column_type::date, true, AT(sold_date), 8},
    {column_type::text, true, AT(buyer_name), 30},
    {column_type::text, true, AT(buyer_account), 9},
}};
#undef AT

// Settles two things together wherever it is asked: quantity or serial number, and three decimals
// or two.
bool in_quantities(const category_record& category) {
    return category.tracking == office::TRACKING_QUANTITY;
}

// Draws what the sale form and the undo window have in common, so that the field table and
// show_sale can rely on the same frame and rules.
void draw_sale_window(inventory& program, std::string_view title) {
    desktop& ui = program.ui;
    ui.open_window(SALE_WINDOW, frame_style::double_top_and_bottom, CYAN);
    ui.draw_title(SALE_WINDOW, frame_style::double_top_and_bottom, CYAN, LIST_TITLE, title);
    const std::string rule = repeated(SALE_WINDOW.width(), U'─'_cp);
    // Screen rows 6 and 9, which the field table leaves free as its rows 2 and 5. The text starts
    // one column left of the interior so that the end pieces fall on the frame.
    for (const int row : {SALE_WINDOW.top + 2, SALE_WINDOW.top + 5}) {
        ui.put_text(row, SALE_WINDOW.left - 1, std::string(1, U'├'_cp) + rule + U'┤'_cp, CYAN);
    }
    // Parts cost and price, which end at interior column 15, from the dates, which start at column
    // 20.
    ui.draw_vline(SALE_WINDOW.left + 17, SALE_WINDOW.top + 3, SALE_WINDOW.top + 4, U'│'_cp, CYAN);
    ui.put_text(SALE_WINDOW.top + 6, SALE_WINDOW.left + 28, "Unit: Ea.", CYAN);
}

// Esc: help, whose answer, when it gives one, goes into the field.
int sale_form_key(inventory& program, form& entry, key_code key) {
    // Esc is dealt with here and not in item_form_key, because the help of this form can hand back
    // a value. The help gets the field's own help number and position.
    if (key == KEY_ESC) {
        const int field = entry.current();
        program.set_help(HELP_SALE_FORM, entry.help_id(), entry.field(field).row,
                         entry.field(field).column);
        static_cast<void>(office::run_help(program.ui.pc.children, program.help));
        if (program.help.topic == office::HELP_ANSWERED) {
            // The answer is cut to the field's width, so a long one can't run past what the field
            // holds.
            entry.set_entry(field, program.help.answer.view().substr(0, entry.field(field).width));
        }
        return FORM_KEY_TAKEN;
    }
    // F2 offers the list of locations in both fields: where the sale is made and where the item
    // stands.
    static constexpr std::array<int, 2> LOCATIONS = {FIELD_SALE_LOCATION, FIELD_ITEM_LOCATION};
    return item_form_key(program, entry, key, HELP_SALE_FORM, LOCATIONS, FIELD_PLAN, FIELD_FLOOR);
}

}  // namespace

// The sale is taken by value, so quitting leaves the caller's record as it was. A sale out of
// stock starts from a blank record, one from stock keeps just the item, and a reservation being
// completed keeps everything already entered.
bool sale_form(inventory& program, category_record& category, sale_kind kind, sale_record sale) {
    desktop& ui = program.ui;
    const platform::saved_screen behind = ui.save_screen();
    program.show_key_line("Esc:Help  F1:Save  F3:Quit");
    draw_sale_window(program, " Item Sales/Reservation ");
    if (kind == sale_kind::out_of_stock) {
        sale = {};
        sale.item.cost = category.cost;
        sale.item.price = category.price;
        sale.item.location = 1;
        sale.item.quantity = 1;
        sale.location = 1;
        sale.item.category_id = category.id;
    } else if (kind == sale_kind::from_stock) {
        // The item is set aside first, because clearing the sale clears the item within it as
        // well.
        const office::stock_record item = sale.item;
        sale = {};
        sale.item = item;
        sale.true_cost = item.cost;
        sale.actual_price = item.price;
        sale.location = item.location;
    }
    // A cost or price of 0 counts as not set and gives way to the category's. An item that cost
    // 120 keeps 120 even if the category says 100, while one with 0 gets 100. This is also what
    // fills both values for a sale out of stock.
    if (sale.true_cost == 0) {
        sale.true_cost = category.cost;
    }
    if (sale.actual_price == 0) {
        sale.actual_price = category.price;
    }
    // Taken after the defaults are filled in, so they don't count as changes and F3 on an
    // untouched form leaves without a question.
    const office::change_check<sale_record> as_read(sale);
    for (;;) {
        program.set_help(HELP_SALE_FORM);
        // Built anew on each pass over the same record, so what was typed is still there after a
        // refused save or a declined quit.
        form entry(ui, in_quantities(category) ? QUANTITY_SALE_FIELDS : SERIAL_SALE_FIELDS,
                   writable_bytes_of(sale), program.today());
        const key_code key = entry.edit_form(program.clock(), [&](form& in, key_code typed) {
            return sale_form_key(program, in, typed);
        });
        if (key == KEY_F3) {
            if (!as_read.changed(sale) || ask_quit(program)) {
                return false;
            }
            continue;
        }
        // Any ending other than F3 goes on to save, whether or not something was changed.
        ui.clear_message_area();
        // A sold date makes it a sale; without one it is announced as a reservation.
        ui.put_text(MESSAGE_ROW, 1,
                    format("%s Stock...", sale.sold_date.is_zero() ? "Reserving" : "Selling"),
                    WHITE);
        ui.pc.pause(milliseconds(30));
        const office::movement_result saved =
            office::save_sale(program.files, kind, category, sale);
        if (saved.ok()) {
            ui.clear_message_area();
            return true;
        }
        const std::string message = movement_message(saved, "Update");
        // Refusals that the user can cure in the form are told apart from failures of the files.
        // Either way the loop returns to the form.
        if (is_check_refusal(saved.step)) {
            program.refuse(message);
        } else {
            // A failed category update gets its own wording here, in place of the general one in
            // movement_message.
            program.tell(saved.step == office::movement_step::update_category
                             ? format("Error: Update onhand failure - B%02d", saved.status)
                             : message);
        }
    }
}

namespace {

// Two digits for the year: 9 March 2007 gives 03/09/07.
std::string date_text(office::packed_date date) {
    return format("%02d/%02d/%02d", date.month, date.day, date.year % 100);
}

// Prints the values at the interior positions that RELATIVE_SALE_FIELDS uses, leaving out the
// notes. The positions are repeated here, so a field moved in the table has to be moved here too.
void show_sale(inventory& program, const category_record& category, const sale_record& sale) {
    desktop& ui = program.ui;
    const int top = SALE_WINDOW.top;
    const int left = SALE_WINDOW.left;
    // Matches the decimals that the form takes for the same category.
    const int places = in_quantities(category) ? 3 : 2;
    const auto at = [&](int row, int column, const std::string& shown) {
        ui.put_text(top + row, left + column, shown, CYAN);
    };
    at(0, 1, format("Name: %-30.30s", sale.buyer_name.str().c_str()));
    at(0, 40, format("Number: %-9.9s", sale.buyer_account.str().c_str()));
    at(1, 4, format("Service Type: %-2.2s", sale.service_type.str().c_str()));
    at(1, 23, format("F.H. Location: %2d", sale.location.value()));
    // A preneed byte of 0 is shown as a space, as it would otherwise put a null character into the
    // text.
    at(1, 45, format("Preneed: %c", sale.preneed == 0 ? ' ' : sale.preneed));
    at(3, 2, "Cost: " + office::amount_cell(sale.true_cost.value(), 8, places));
    at(4, 1, "Price: " + office::amount_cell(sale.actual_price.value(), 8, places));
    at(3, 20, "Ordered: " + date_text(sale.item.ordered_date));
    at(4, 21, "Onhand: " + date_text(sale.item.received_date));
    at(3, 39, "Reserved: " + date_text(sale.reserved_date));
    at(4, 43, "Sold: " + date_text(sale.sold_date));
    at(6, 1,
       in_quantities(category)
           ? format("Quantity: %8d", sale.item.quantity.value())
           : format("Serial #: %-15.15s", sale.item.serial_number.str().c_str()));
    at(6, 40, format("F.H. Location: %2d", sale.item.location.value()));
    at(7, 1, format("Plan Code: %-3.3s", sale.item.plan_code.str().c_str()));
    at(8, 1, format("Loc. Code: %-3.3s", sale.item.floor_location_code.str().c_str()));
}

// Shows the sale and waits for one of three keys. A failure is reported and the window closes all
// the same; to try again, the user picks the sale from the list once more.
void unsell_window(inventory& program, category_record& category, const sale_record& sale) {
    desktop& ui = program.ui;
    const platform::saved_screen behind = ui.save_screen();
    draw_sale_window(program, " UnSell/UnReserve ");
    ui.clear_message_area();
    ui.put_text(MESSAGE_ROW, 1, "<F1> Return stock to onhand  <F2> Dispose of stock  <F3> Quit",
                WHITE);
    show_sale(program, category, sale);
    key_code key = 0;
    while (key != KEY_F1 && key != KEY_F2 && key != KEY_F3) {
        key = program.wait_key();
    }
    ui.clear_message_area();
    if (key == KEY_F3) {
        return;
    }
    // Both ways undo the sale and differ in what becomes of the goods: F1 puts them back on hand,
    // F2 does not.
    const office::movement_result undone =
        key == KEY_F1 ? office::release_sale(program.files, category, sale)
                      : office::dispose_of_sale(program.files, category, sale);
    if (!undone.ok()) {
        program.tell(movement_message(undone, "Insert"));
    }
}

// The category's reservations (to sell them) or its reservations and sales (to undo one).
void sale_list(inventory& program, category_record& category, bool undoing) {
    record_file<sale_record> file = program.files.open<sale_record>();
    if (!file.is_open()) {
        program.tell(format("Error opening %s - B%02d", file.path().c_str(), file.status()));
        return;
    }
    // The one buffer that the list reads into. The column offsets, the filter and the key handler
    // below all look at it, so it has to outlive pick_list.
    sale_record record{};
    list_descriptor list;
    list.top = 8;
    list.left = 11;
    list.title = undoing ? " Reserved/Sold " : " Reserved Stock ";
    list.header = undoing ? " Reserved     Sold                 Name                 Number"
                          : "   Date    SFHL  FHL               Name                 Number";
    list.columns = undoing ? std::span<const list_column>(RESERVED_SOLD_COLUMNS) : RESERVED_COLUMNS;
    list.key_number = office::SALE_BY_CATEGORY_AND_SOLD_DATE;
    // The key is made of the category's id and an empty sold date.
    list.key_template =
        std::string(as_characters(office::make_key(category.id, office::packed_date{})));
    list.file = &file;
    list.record = writable_bytes_of(record);
    // Tells the list where the category's records end, whereas the filter picks among those within
    // it.
    list.in_run = [&] { return record.item.category_id == category.id; };
    // A reservation not yet sold shows in both lists. One that has since been sold, or a sale that
    // was never reserved, shows just when undoing, and a record with neither date shows in
    // neither.
    list.filter = [&] {
        const bool reserved = !record.reserved_date.is_zero();
        return record.item.category_id == category.id &&
               (undoing ? reserved || !record.sold_date.is_zero()
                        : reserved && record.sold_date.is_zero());
    };
    list.show_status = [&] {
        program.set_help(HELP_LISTS);
        draw_bar(program.ui, KEY_LINE_ROW, "Esc:Help  F3:Quit");
        program.ui.clear_message_area();
        program.ui.put_text(
            MESSAGE_ROW, 1,
            undoing ? "\x18\x19 to Stock Item of choice, \x11\xD9 to UnSell/UnReserve or other "
                      "action key."
                    : "\x18\x19 to Stock Item of choice, \x11\xD9 to Sell or other action key.",
            YELLOW);
    };
    list.on_key = [&](key_code key) -> int {
        if (key == KEY_F3) {
            return LIST_CLOSE;
        }
        if (key == KEY_ESC) {
            // An id of 0 means that no record was read, as in an empty list, so Enter has nothing
            // to act on.
            program.call_help();
        } else if (key == KEY_ENTER && record.id != 0) {
            if (undoing) {
                unsell_window(program, category, record);
                // The sale just undone may be gone from the file, so the list is sent Ctrl-Home
                // rather than asked to reread around it.
                return KEY_CTRL_HOME;
            }
            sale_form(program, category, sale_kind::completing_reservation, record);
            return LIST_REREAD;
        }
        return LIST_KEY_TAKEN;
    };
    pick_list(program.ui, program.clock(), list);
}

// Enter in the Sell/Reserve list: the stock or the reservations.
int available_or_reserved(inventory& program) {
    desktop& ui = program.ui;
    constexpr std::string_view QUESTION = "Do you want (A)vailable or (R)eserved?: A";
    ui.clear_message_area();
    ui.put_text(MESSAGE_ROW, 1, QUESTION, WHITE);
    for (;;) {
        // The text starts at column 1, so its length is also the column of its last character: the
        // cursor sits on the A that Enter accepts.
        ui.set_cursor(MESSAGE_ROW, static_cast<int>(QUESTION.size()));
        const key_code key = program.wait_key();
        if (key == KEY_ENTER || key == 'A' || key == 'a') {
            return KEY_F6;
        }
        if (key == 'R' || key == 'r') {
            return KEY_F7;
        }
        if (key == KEY_F3) {
            return 0;
        }
        ui.tone(300);
    }
}

}  // namespace

// One browser serves both menu items, with `undoing` choosing the title, the key line and what
// Enter leads to.
void sell_reserve(inventory& program, bool undoing) {
    category_browser browser(program, undoing ? " UnSell/UnReserve " : " Sell/Reserve ",
                             " Stk#  GLCode  MFG          Short Name           S/Q  On Hand",
                             category_column::tracking);
    const auto status = [&] {
        draw_bar(program.ui, KEY_LINE_ROW,
                 undoing ? "Esc:Help  F3:Quit  F5:Sort"
                         : "Esc:Help  F3:Quit  F5:Sort  F6:Available List  F7: Reserved List");
        program.ui.clear_message_area();
        program.ui.put_text(MESSAGE_ROW, 1,
                            "\x18\x19 to Category of choice then press desired action key.",
                            YELLOW);
    };
    browser.run(
        [&](key_code key) -> int {
            // Without a category under the cursor there is no record to pass on to the lists.
            if (!browser.on_a_category()) {
                return LIST_KEY_TAKEN;
            }
            // Undoing needs no question, as reservations and sales stand in one list.
            if (key == KEY_ENTER && undoing) {
                sale_list(program, browser.record, true);
                return LIST_REREAD;
            }
            if (key == KEY_ENTER) {
                // Replaces Enter with the key chosen, which the two tests below then handle. This
                // must come before them.
                key = available_or_reserved(program);
            }
            if (key == KEY_F6 && !undoing) {
                // The list works on the browser's own record, which may have changed by the time
                // it returns; hence the reread.
                stock_items(program, browser.record, true);
                return LIST_REREAD;
            }
            if (key == KEY_F7 && !undoing) {
                sale_list(program, browser.record, false);
                return LIST_REREAD;
            }
            return LIST_KEY_TAKEN;
        },
        status);
}

}  // namespace qv::inventory
