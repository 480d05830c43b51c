// The stock of a category: its list, the stock form for entries, edits and receipts, and the
// removal of items or part of a group.
#include "inventory/stock.h"

#include <array>

#include "inventory/engine/form.h"
#include "inventory/engine/pick_list.h"
#include "inventory/sales.h"
#include "inventory/screens.h"
#include "office/change_check.h"
#include "office/inventory/stock_movements.h"
#include "office/records/location_record.h"
#include "platform/base/code_page.h"

namespace qv::inventory {
namespace {

using namespace winlib;
using office::category_record;
using office::stock_mode;
using office::stock_record;

// Lists the stock of a category and lets the user add, edit, receive, remove or sell items from
// it. The list reads one record at a time into a buffer, and its key handler passes that record to
// the stock form, the sale form or the removal. The stock form fills a record for its mode, edits
// it in place, checks the codes by the check numbers in its field table, and loops until the save
// succeeds or the user leaves. The key handler for look-ups and the wording of failures also serve
// the sale form.
enum stock_check : int { NO_CHECK, CHECK_LOCATION, CHECK_PLAN, CHECK_FLOOR };
// Positions in the table of serial_fields, so they must follow its order: 0, 1, then 5, 6 and 7.
// Cost and price lie between them at 2 and 3.
enum : int { FIELD_SERIAL, FIELD_QUANTITY, FIELD_LOCATION = 5, FIELD_PLAN, FIELD_FLOOR };

// Offsets here count from the start of a stock record, not of a sale as in the sale form's table.
#define AT(member) offsetof(stock_record, member)
// clang-format off
constexpr std::array<form_field, 10> serial_fields() {
    // These are screen positions, not positions within the window. Serial number and quantity
    // overlap on row 4, so one of them carries the \xA8 mark. The notes are one text of 82
    // characters edited as two lines of 41, the second starting at offset 41.
    return {{
        {4, 25, "%s|\xFA[&!", "Serial #: ", "Enter the serial number or other I.D.", AT(serial_number), 15, NO_CHECK, 160},
        {4, 27, "%D>\xA8|\xFA[99999999", "Qty: ", "Enter the quantity of items for this group.", AT(quantity), 8, NO_CHECK, 161},
        {5, 26, "%f|\xFA[99999.99", "Cost: ", "Enter your cost each.", AT(cost), 8, NO_CHECK, 162},
        {6, 25, "%f|\xFA[99999.99", "Price: ", "Enter your selling price.", AT(price), 8, NO_CHECK, 163},
        {7, 26, "%j|\xFA[99/99/99", "Date: ", "Enter the date this item was recieved.", AT(received_date), 8, NO_CHECK, 164},
        {5, 47, "%u>|*[&9", "F.H. Location: ", "Enter the Funeral Home location code. <F2> for list.", AT(location), 2, CHECK_LOCATION, 165},
        {6, 51, "%s|*[&!", "Plan Code: ", "Enter the plan code, <Esc> for list.", AT(plan_code), 3, CHECK_PLAN, 166},
        {7, 47, "%s|*[&!", "Location Code: ", "Enter the location code of item <Esc> for list.", AT(floor_location_code), 3, CHECK_FLOOR, 167},
        {9, 25, "%s<|\xFA[&X", "Notes", "Enter any notes about this item.", AT(notes), 41, NO_CHECK, 168},
        {10, 25, "%s|\xFA[&X", "", "Enter any notes about this item.", AT(notes) + 41, 41, NO_CHECK, 168},
    }};
}
// clang-format on
constexpr std::array<form_field, 10> SERIAL_FIELDS = serial_fields();
// Starts from the serial table and changes just the specs: the \xA8 mark passes from quantity to
// serial number, and cost and price take three decimals. Positions, offsets and checks stay common
// to both.
constexpr std::array<form_field, 10> QUANTITY_FIELDS = [] {
    std::array<form_field, 10> fields = serial_fields();
    fields[FIELD_SERIAL].spec = "%s\xA8|\xFA[&!";
    fields[FIELD_QUANTITY].spec = "%D>|\xFA[99999999";
    fields[2].spec = "%f|\xFA[9999.999";
    fields[3].spec = "%f|\xFA[9999.999";
    return fields;
}();

// The columns have to keep the order of the headings that stock_items sets for the same list.
constexpr std::array<list_column, 6> SERIAL_COLUMNS = {{
    {column_type::date, true, AT(received_date), 8},
    {column_type::int16, true, AT(location), 2},
    {column_type::text, true, AT(serial_number), 15},
    {column_type::money, true, AT(cost), 8},
    {column_type::money, true, AT(price), 8},
    {column_type::text, true, AT(floor_location_code), 3},
}};
// A group shows its quantity where an item shows its serial number, and money with three decimals,
// as in the form.
constexpr std::array<list_column, 6> QUANTITY_COLUMNS = {{
    {column_type::date, true, AT(received_date), 8},
    {column_type::int16, true, AT(location), 2},
    {column_type::long_number, true, AT(quantity), 8},
    {column_type::money_3, true, AT(cost), 8},
    {column_type::money_3, true, AT(price), 8},
    {column_type::text, true, AT(floor_location_code), 3},
}};
#undef AT

// Covers rows 3 to 10 and columns 24 to 66. The field table and the rows written out in stock_form
// are fixed to the screen, so they don't follow if this box is moved.
constexpr box STOCK_WINDOW = {24, 3, 66, 10};

bool in_quantities(const category_record& category) {
    return category.tracking == office::TRACKING_QUANTITY;
}

}  // namespace

// Returns true when the field is left without a valid location, that is, when the number isn't
// found and the user picks none from the list.
bool check_location(inventory& program, form& entry, int field) {
    // Users count locations from 1 and the file from 0: an entry of 3 looks up record 2 and is
    // written back as 3.
    int number = leading_int(entry.entry(field)) - 1;
    // An entry outside 1 to 100 is looked up as the first location. For example, 0 gives -1, which
    // becomes 0 and is shown as 1 when that record exists.
    if (number < 0 || number > 99) {
        number = 0;
    }
    office::location_record location{};
    const btrv_status found =
        program.files.open<office::location_record>(OPEN_READ_ONLY)
            .btrv_get(GET_EQUAL, office::INFO_BY_LOCATION,
                      le<std::int16_t>(static_cast<std::int16_t>(number)), location);
    // Any other status, a failing file included, leads on to the list of locations.
    if (found == BTRV_OK) {
        entry.set_entry(field, format("%2d", number + 1));
        return false;
    }
    if (const std::optional<int> chosen = choose_location(program)) {
        entry.set_entry(field, format("%2d", *chosen));
        return false;
    }
    return true;
}

// Returns true when a code was typed that isn't on file and nothing was chosen instead. `index`
// says whether plans or floor locations are searched.
bool check_code(inventory& program, form& entry, int field, int index) {
    const std::string typed = entry.entry(field);
    // The code may be left out, so a blank field passes without a look-up.
    if (trim(typed).empty()) {
        return false;
    }
    // Plans and floor locations are both kept under NO_GL_CODE and told apart by the index. The
    // code is padded to its 3 characters, because the key is compared as a whole.
    const auto key =
        office::make_key(office::NO_GL_CODE, le<std::uint16_t>(static_cast<std::uint16_t>(index)),
                         text<3>::padded(typed));
    office::attribute_record found{};
    if (program.files.open<office::attribute_record>(OPEN_READ_ONLY)
            .btrv_get(GET_EQUAL, office::ATTRIBUTE_BY_CODE, key, found) == BTRV_OK) {
        return false;
    }
    // The list opens from the code as typed, so a near miss brings the user close to the right
    // one.
    const auto chosen = choose_attribute(program, office::NO_GL_CODE, index,
                                         index == office::ATTRIBUTE_PLAN ? " Plan " : " Location ",
                                         text<3>::padded(typed));
    if (!chosen) {
        return true;
    }
    entry.set_entry(field, chosen->code.view());
    return false;
}

// The keys of the stock and sale forms: help, the look-ups and today's date.
int item_form_key(inventory& program, form& entry, key_code key, int screen,
                  std::span<const int> location_fields, int plan_field, int floor_field) {
    // The result steers the form: FORM_KEY_TAKEN says that the key is used up, FORM_END closes the
    // form, and any other value is a key for the form itself to handle.
    const int field = entry.current();
    if (key == KEY_ESC) {
        program.set_help(screen, entry.help_id(), entry.field(field).row,
                         entry.field(field).column);
        program.call_help();
        return FORM_KEY_TAKEN;
    }
    // F1 and F3 end the form alike. Whether to save is decided by the caller, from the key that
    // edit_form gives back.
    if (key == KEY_F1 || key == KEY_F3) {
        return FORM_END;
    }
    // Date fields are known by a spec that starts with %j. Elsewhere F10 passes through to the
    // form like any other key.
    if (key == KEY_F10 && entry.field(field).spec.starts_with("%j")) {
        const office::packed_date today = program.today();
        entry.set_entry(field, format("%02d/%02d/%02d", today.month, today.day, today.year % 100));
        // Enter is handed back so that the form takes the new text as if the user had typed it and
        // confirmed it.
        return KEY_ENTER;
    }
    if (key != KEY_F2) {
        return key;
    }
    // The location fields come as a list because the sale form has two of them and the stock form
    // has one.
    if (std::ranges::find(location_fields, field) != location_fields.end()) {
        if (const std::optional<int> chosen = choose_location(program)) {
            entry.set_entry(field, format("%2d", *chosen));
            return KEY_ENTER;
        }
    } else if (field == plan_field || field == floor_field) {
        // The index and the title must agree, as the one selects the records and the other names
        // them to the user.
        const int index =
            field == plan_field ? office::ATTRIBUTE_PLAN : office::ATTRIBUTE_FLOOR_LOCATION;
        if (const auto chosen = choose_attribute(program, office::NO_GL_CODE, index,
                                                 field == plan_field ? " Plan " : " Location ",
                                                 text<3>::padded(entry.entry(field)))) {
            entry.set_entry(field, chosen->code.view());
            return KEY_ENTER;
        }
    }
    // Reached by F2 in a field without a look-up, or when the user leaves the list without
    // choosing. The entry stays as it was.
    return FORM_KEY_TAKEN;
}

// `writing` is used for one step only, a failed write of the stock record: "Insert" with status 5
// gives "Error: Insert Stock failure - B05". There is no default case, so a step added to the enum
// without a case here yields an empty message.
std::string movement_message(const office::movement_result& result, std::string_view writing) {
    switch (result.step) {
        case office::movement_step::quantity_below_one:
            return "You must set quantity to at least one (1).";
        case office::movement_step::not_enough_stock:
            return "Not enough stock in group to support sale.";
        case office::movement_step::item_taken:
            return "This item was taken at another workstation meanwhile.";
        case office::movement_step::order_received:
            return "This order was received at another workstation meanwhile.";
        case office::movement_step::no_sale_date:
            return "You must set a date of Sale or Reservation.";
        case office::movement_step::no_date_of_sale: return "You must set a date of Sale.";
        case office::movement_step::read_stock:
            return format("Error: Record retrieval failure - B%02d", result.status);
        case office::movement_step::write_stock:
            return format("Error: %s Stock failure - B%02d", std::string(writing).c_str(),
                          result.status);
        case office::movement_step::write_sale:
            return format("Error: Sale/Reservation failure - B%02d", result.status);
        case office::movement_step::adjust_stock:
            return format("Error: Update record failure during quantity adjustment - B%02d",
                          result.status);
        case office::movement_step::delete_sale:
            return format("Error: Delete record failure during UnSell/UnReserve - B%02d",
                          result.status);
        case office::movement_step::delete_stock:
            return format("Error: Delete record failure - B%02d", result.status);
        // Both steps concern the category's record, so they share one text. Callers that want
        // another wording test for the step before they come here.
        case office::movement_step::update_category:
        case office::movement_step::write_category:
            return format("Error: Update quantity failure - B%02d", result.status);
        case office::movement_step::tracking_locked:
            return "The 'ONHAND' quantity must be zero to modify the tracking style.";
        // Success has no message; callers look at ok() first.
        case office::movement_step::done: break;
    }
    return {};
}

// These four steps come from what was entered, a quantity or a date, and can be put right in the
// form. An item taken at another workstation is not among them, since no entry would cure that.
bool is_check_refusal(office::movement_step step) {
    using office::movement_step;
    return step == movement_step::quantity_below_one || step == movement_step::no_sale_date ||
           step == movement_step::no_date_of_sale || step == movement_step::not_enough_stock;
}

namespace {

// What the form starts with in each mode.
stock_record fill_entry(inventory& program, const category_record& category, stock_mode mode,
                        const office::sale_record& order) {
    // Editing and receiving an order start from the item handed in; the two modes below that have
    // no item to start from clear it.
    stock_record item = order.item;
    if (mode == stock_mode::new_item || mode == stock_mode::unordered_receipt) {
        item = {};
        item.location = 1;
        item.quantity = 1;
    }
    // A stock order takes the category's present cost and price over those on the order: ordered
    // at 90 with the category now at 100, the form opens with 100. An order for a sale is left out
    // here, so it keeps its own figures.
    if (mode == stock_mode::new_item || mode == stock_mode::unordered_receipt ||
        mode == stock_mode::stock_order_receipt) {
        item.cost = category.cost;
        item.price = category.price;
        item.received_date = program.today();
        if (in_quantities(category)) {
            // A group has no serial number of its own, so it gets the common one.
            item.serial_number = office::QUANTITY_GROUP_SERIAL;
        }
    }
    // A receipt date already on the order is kept; today's date fills just an empty one.
    if (mode == stock_mode::sale_order_receipt && item.received_date.is_zero()) {
        item.received_date = program.today();
    }
    return item;
}

// Writes the entry; true when the form may end.
bool write_entry(inventory& program, category_record& category, stock_mode mode,
                 const stock_record& item, const office::sale_record& order) {
    desktop& ui = program.ui;
    ui.clear_message_area();
    ui.put_text(MESSAGE_ROW, 1,
                format("%s Stock...", mode == stock_mode::new_item ? "Inserting" : "Updating"),
                WHITE);
    ui.pc.pause(milliseconds(30));
    // The mode and the order go along with the item, as a receipt also concerns the order that it
    // fulfils.
    const office::movement_result saved =
        office::save_stock(program.files, mode, category, item, order);
    if (saved.ok()) {
        ui.clear_message_area();
        return true;
    }
    const std::string message =
        movement_message(saved, mode == stock_mode::new_item ? "Insert" : "Update");
    // The same division as in the sale form: entries to correct on one side, other failures on the
    // other. False sends the user back to the form.
    if (is_check_refusal(saved.step)) {
        program.refuse(message);
    } else {
        program.tell(message);
    }
    return false;
}

}  // namespace

// The order is used as a carrier: when editing, stock_items puts the record into its item and
// leaves the rest empty. True means that something was written, false that the form was left
// without saving.
bool stock_form(inventory& program, category_record& category, stock_mode mode,
                const office::sale_record& order) {
    desktop& ui = program.ui;
    const platform::saved_screen behind = ui.save_screen();
    program.show_key_line("Esc:Help  F1:Save  F3:Quit");
    ui.open_window(STOCK_WINDOW, frame_style::double_top_and_bottom, CYAN);
    const bool receipt = mode == stock_mode::unordered_receipt ||
                         mode == stock_mode::stock_order_receipt ||
                         mode == stock_mode::sale_order_receipt;
    ui.draw_title(STOCK_WINDOW, frame_style::double_top_and_bottom, CYAN, LIST_TITLE,
                  mode == stock_mode::new_item ? " Stock Entry "
                  : receipt                    ? " Order Stock "
                                               : " Stock Edit ");
    ui.put_text(4, 56, "Unit: Ea.", CYAN);
    ui.put_text(8, STOCK_WINDOW.left, repeated(STOCK_WINDOW.width(), U'─'_cp), BLUE);
    stock_record item = fill_entry(program, category, mode, order);
    // Compared with the item as filled in, so today's date or the category's price don't count as
    // changes.
    const office::change_check<stock_record> as_read(item);
    // A receipt is saved on F1 even as it stands: the order has arrived.
    const bool saves_unchanged =
        mode == stock_mode::stock_order_receipt || mode == stock_mode::sale_order_receipt;
    for (;;) {
        program.set_help(HELP_STOCK_FORM);
        // Each pass opens the form again over the same item, which keeps the entries after a
        // refused save.
        form entry(ui, in_quantities(category) ? QUANTITY_FIELDS : SERIAL_FIELDS,
                   writable_bytes_of(item), program.today());
        static constexpr std::array<int, 1> LOCATIONS = {FIELD_LOCATION};
        const key_code key = entry.edit_form(
            program.clock(),
            [&](form& in, key_code typed) {
                return item_form_key(program, in, typed, HELP_STOCK_FORM, LOCATIONS, FIELD_PLAN,
                                     FIELD_FLOOR);
            },
            [&](form& in, int check, int) {
                // The numbers come from the check column of the field table. True reports an entry
                // that could not be settled, and fields with NO_CHECK fall to the default and
                // pass.
                switch (check) {
                    case CHECK_LOCATION: return check_location(program, in, FIELD_LOCATION);
                    case CHECK_PLAN:
                        return check_code(program, in, FIELD_PLAN, office::ATTRIBUTE_PLAN);
                    case CHECK_FLOOR:
                        return check_code(program, in, FIELD_FLOOR,
                                          office::ATTRIBUTE_FLOOR_LOCATION);
                    default: return false;
                }
            });
        const bool changed = as_read.changed(item);
        if (key == KEY_F3) {
            // Leaving is free when nothing was changed, except in a receipt for a sale order,
            // where F3 asks every time.
            if ((!changed && mode != stock_mode::sale_order_receipt) || ask_quit(program)) {
                return false;
            }
            continue;
        }
        // Saving an untouched form writes nothing and closes it with false, just as quitting does.
        // A new item therefore needs at least one entry that differs from the defaults.
        if (!changed && !saves_unchanged) {
            return false;
        }
        if (write_entry(program, category, mode, item, order)) {
            return true;
        }
    }
}

// Redraws the number before each key, so the screen shows the value as it stands. With
// `display_only` it draws once and returns 0 without waiting.
key_code edit_long(inventory& program, int row, int column, int width, std::int32_t& value,
                   colour shown_in, bool display_only) {
    desktop& ui = program.ui;
    bool first = true;
    for (;;) {
        ui.put_text(row, column, format("%*d", width, value), shown_in);
        if (display_only) {
            return 0;
        }
        ui.set_cursor(row, column + width - 1);
        const key_code key = program.wait_key();
        // The first digit replaces the number shown and later ones are added on the right: over
        // 12, typing 5 and 7 gives 5 and then 57. The sum is made in 64 bits so that it can't
        // overflow before its length is checked, and it means nothing unless the key is a digit.
        const std::int64_t grown = static_cast<std::int64_t>(first ? 0 : value) * 10 + (key - '0');
        if (is_digit(key)) {
            // A digit that would make the number wider than its field is ignored. At width 8 the
            // largest value is 99999999, which fits the 32 bits of `value`.
            if (format("%lld", static_cast<long long>(grown)).size() <=
                static_cast<std::size_t>(width)) {
                value = static_cast<std::int32_t>(grown);
            }
        } else if (key == KEY_BACKSPACE) {
            // Drops the last digit, even as the first key: 12 becomes 1, and a following 5 gives
            // 15.
            value /= 10;
        } else if (key == ' ' || key == KEY_CTRL_BACKSPACE) {
            value = 0;
        } else if (key == KEY_ESC) {
            program.call_help();
        } else {
            return key;
        }
        // Set after any key handled here, help included, so a digit typed after Esc is added to
        // the number instead of replacing it.
        first = false;
    }
}

namespace {

void delete_stock(inventory& program, category_record& category, const stock_record& item) {
    desktop& ui = program.ui;
    // An item with a serial number is removed as one unit; the question about the quantity is for
    // groups.
    std::int32_t units = 1;
    std::string question;
    if (in_quantities(category)) {
        ui.clear_message_area();
        ui.put_text(MESSAGE_ROW, 1, "Enter the Quantity to delete from this group:", WHITE);
        for (;;) {
            // Put back to the whole group on every pass, so after an entry out of range the user
            // starts again from the full quantity. The copy also keeps the record itself from
            // being changed by typing.
            units = item.quantity;
            const key_code key = edit_long(program, MESSAGE_ROW, 47, 8, units, WHITE);
            if (key == KEY_F3) {
                ui.clear_message_area();
                return;
            }
            // For a group of 10, entries from 0 to 10 are taken; with 12 the loop shows 10 again.
            // Keys other than Enter and F3 also lead back to the entry.
            if (key == KEY_ENTER && units >= 0 && units <= item.quantity) {
                break;
            }
        }
        question = format("Delete %d units from this group, are you sure? (Y/N): ", units);
    } else {
        question =
            format("Delete %-15.15s, are you sure? (Y/N): ", item.serial_number.str().c_str());
    }
    if (program.confirm(question)) {
        ui.put_text(23, 1, "Deleting item...", WHITE);
        // Brings the message onto the screen before the work on the files begins.
        ui.pc.refresh();
        // The item is named by its id and the units to take away. The function passed along
        // announces the category update on the same row as the first message.
        const office::movement_result removed =
            office::remove_stock(program.files, category, item.id, units, [&] {
                ui.put_text(23, 1,
                            format("Updating Category record %4.4s", category.number.str().c_str()),
                            WHITE);
                ui.pc.refresh();
            });
        if (removed.step == office::movement_step::delete_stock) {
            // What is left of a group is written back; a whole item or group goes.
            program.tell(format(units < item.quantity ? "Error: Update record failure - B%02d"
                                                      : "Error: Delete record failure - B%02d",
                                removed.status));
        } else if (removed.step == office::movement_step::update_category) {
            // Two steps are worded here and the rest come from movement_message, so this chain has
            // to test them first.
            program.tell(format("Error: Update Record failure - B%02d", removed.status));
        } else if (!removed.ok()) {
            program.tell(movement_message(removed, "Update"));
        }
    }
    ui.clear_message_area();
}

}  // namespace

// With `for_sale` the same list serves the sales menu: Enter and Ins lead to the sale form, and
// editing and deleting are switched off.
void stock_items(inventory& program, category_record& category, bool for_sale) {
    record_file<stock_record> file = program.files.open<stock_record>();
    if (!file.is_open()) {
        program.tell(format("Error opening %s - B%02d", file.path().c_str(), file.status()));
        return;
    }
    // Shared by the list and the handlers below, which hold it by reference, so it has to stay in
    // place until pick_list returns.
    stock_record record{};
    const bool quantities = in_quantities(category);
    list_descriptor list;
    list.top = 8;
    list.left = 15;
    list.title = quantities ? " Quantity Groups " : " Serialized Stock ";
    list.header = quantities ? "   Date    FHL   Quantity     Cost      Price     LOC"
                             : "   Date    FHL       Serial #       Cost       Price     LOC";
    list.columns = quantities ? std::span<const list_column>(QUANTITY_COLUMNS) : SERIAL_COLUMNS;
    list.file = &file;
    list.record = writable_bytes_of(record);
    // The category's id alone is the key to start from, and in_run ends the list at the first
    // record of another category.
    list.key_template = std::string(as_characters(bytes_of(category.id)));
    list.in_run = [&] { return record.category_id == category.id; };
    list.show_status = [&] {
        program.set_help(HELP_LISTS);
        desktop& ui = program.ui;
        draw_bar(
            ui, KEY_LINE_ROW,
            for_sale ? "Esc:Help  F3:Quit" : "Esc:Help  Ins:Add  Del:Delete  F2:Edit  F3:Quit");
        ui.clear_message_area();
        ui.put_text(
            MESSAGE_ROW, 1,
            for_sale ? "\x18\x19 to Stock Item of choice, \x11\xD9 for sales or other action key."
                     : "\x18\x19 to Stock Item of choice then strike action key.",
            YELLOW);
    };
    list.on_key = [&](key_code key) -> int {
        switch (key) {
            case KEY_ESC: program.call_help(); return LIST_KEY_TAKEN;
            case KEY_F3: return LIST_CLOSE;
            case KEY_INS:
                // Ins works on an empty list too, as it is handled before the test for a record.
                // When selling, it records a sale of something that isn't in stock.
                if (for_sale) {
                    sale_form(program, category, office::sale_kind::out_of_stock, {});
                } else {
                    stock_form(program, category, stock_mode::new_item, {});
                }
                return KEY_CTRL_HOME;
            default: break;
        }
        // An id of 0 means that there is no item under the cursor; the keys below all need one.
        if (record.id == 0) {
            return LIST_KEY_TAKEN;
        }
        // With nothing on hand in the category, Enter does nothing, even when the list shows
        // items.
        if (key == KEY_ENTER && for_sale && category.on_hand != 0) {
            office::sale_record sale{};
            // The form takes over just the item from this record, and fills cost, price and
            // location of the sale from it.
            sale.item = record;
            sale_form(program, category, office::sale_kind::from_stock, sale);
            return KEY_CTRL_HOME;
        }
        if (key == KEY_F2 && !for_sale) {
            office::sale_record holder{};
            holder.item = record;
            stock_form(program, category, stock_mode::edit, holder);
            // After an edit the list rereads where it stands. Adding, selling and deleting answer
            // with Ctrl-Home instead, since they can change which records there are.
            return LIST_REREAD;
        }
        if (key == KEY_DEL && !for_sale) {
            delete_stock(program, category, record);
            return KEY_CTRL_HOME;
        }
        return LIST_KEY_TAKEN;
    };
    pick_list(program.ui, program.clock(), list);
}

}  // namespace qv::inventory
