/*
 * Reserves merchandise for one line of a case. The request arrives in a parameter block that
 * invxfce_main reads, a reservation object changes in place and invxfce_main writes back. A
 * reservation already on the line is first offered to be kept or released; otherwise the user goes
 * from the category list to the stock list, and the choice is saved as a sale. The result field is
 * cleared at the start and set again only by fill_block, so a user who quits the lists leaves it
 * at 0.
 */
#include "companions/invxfce/invxfce.h"

#include <array>
#include <optional>

#include "inventory/engine/pick_list.h"
#include "inventory/inventory.h"
#include "office/inventory/stock_movements.h"
#include "office/records/case_record.h"
#include "office/records/parameter_blocks.h"
#include "platform/programs/parameter_block.h"

namespace qv::companions {
namespace {

using inventory::column_type;
using inventory::HELP_LISTS;
using inventory::LIST_CLOSE;
using inventory::list_column;
using inventory::list_descriptor;
using inventory::LIST_KEY_TAKEN;
using inventory::LIST_REREAD;
using inventory::MESSAGE_ROW;
using inventory::pick_list;
using office::record_file;
using program_state = inventory::inventory;
using office::category_record;
using office::invxfce_block;
using office::sale_record;
using office::stock_record;
using winlib::YELLOW;

// Each column finds its member by byte offset in the record, so its type must match that member.
// The order follows the header text in choose_category.
constexpr std::array<list_column, 4> CATEGORY_COLUMNS = {{
    {column_type::text, true, offsetof(category_record, number), 4},
    {column_type::text, true, offsetof(category_record, short_name), 26},
    {column_type::long_number, true, offsetof(category_record, on_hand), 8},
    {column_type::money, true, offsetof(category_record, price), 9},
}};
// The order follows the header text in choose_item; location stands under FHL.
constexpr std::array<list_column, 4> STOCK_COLUMNS = {{
    {column_type::text, true, offsetof(stock_record, serial_number), 15},
    {column_type::int16, true, offsetof(stock_record, location), 2},
    {column_type::long_number, true, offsetof(stock_record, quantity), 8},
    {column_type::money, true, offsetof(stock_record, price), 9},
}};

constexpr std::string_view ITEM_TAKEN = "This item was taken at another workstation meanwhile.";

// Both lists call this from show_status, so each puts its own keys and hint in place of the
// other's.
void show_keys(program_state& program, std::string_view keys, std::string_view hint) {
    program.set_help(HELP_LISTS);
    program.show_key_line(keys);
    program.ui.put_text(MESSAGE_ROW, 1, hint, YELLOW);
}

// What the case's line takes from the reservation.
void fill_block(invxfce_block& block, const category_record& category, const sale_record& sale) {
    // The GL code is text in the category but a number in the block: "0042" becomes 42, and
    // choose_category turns it back into "0042" with %04d.
    block.code = static_cast<std::int16_t>(leading_int(category.gl_code.view()));
    block.description = text<24>::padded(category.short_name.trimmed());
    // The id is narrowed to a signed field, and keep_or_release casts it back to unsigned before
    // the lookup: 40000 is held as -25536 and read again as 40000.
    block.reservation = static_cast<std::int16_t>(sale.id.value());
    block.cost = sale.true_cost;
    // The amount covers the whole quantity while the cost above is copied as it stands: a price of
    // 250 and a quantity of 2 give 500.
    block.amount = static_cast<float>(sale.actual_price * sale.item.quantity);
    block.quantity = static_cast<std::int16_t>(sale.item.quantity.value());
    block.stock_number = category.stock_number;
    block.model = text<8>::padded(category.model_number.trimmed());
    block.details = text<30>::padded(category.description[0].trimmed());
    block.manufacturer_code = category.manufacturer_code;
    block.result = office::RESERVATION_ACCEPTED;
}

// Holds the block by reference, so its changes are what invxfce_main writes back. The status
// letter is copied at construction because run clears the field it came in, and reserve needs it
// later for the preneed flag.
class reservation {
public:
    // The block comes in holding the case's status letter where the answer goes.
    reservation(program_state& program, invxfce_block& block)
        : program_(program), block_(block), case_status_(static_cast<char>(block.result.value())) {}

    void run();

private:
    bool keep_or_release();
    void choose_category();
    bool choose_item(category_record& category);
    bool reserve(category_record& category, const stock_record* item);

    program_state& program_;
    invxfce_block& block_;
    char case_status_;
};

// A line that holds a reservation: true when the user keeps it.
bool reservation::keep_or_release() {
    sale_record held{};
    category_record category{};
    {
        // Opened read-only and in a scope of its own, so this file object is gone before
        // release_sale works on the files.
        record_file<sale_record> sales = program_.files.open<sale_record>(OPEN_READ_ONLY);
        // A number whose sale cannot be found, or whose buyer is not this case, counts as no
        // reservation: run then clears it and shows the lists.
        if (sales.btrv_get(
                GET_EQUAL, office::SALE_BY_ID,
                le<std::uint16_t>(static_cast<std::uint16_t>(block_.reservation.value())),
                held) != BTRV_OK ||
            !(office::case_key{held.buyer_name, held.buyer_account} == block_.owner)) {
            return false;
        }
    }
    if (office::read_category(program_.files, held.item.category_id, category) != BTRV_OK) {
        return false;
    }
    program_.ui.clear_message_area();
    constexpr std::string_view QUESTION =
        "This line holds a reservation.  (K)eep it or (R)elease it?: K";
    program_.ui.put_text(MESSAGE_ROW, 1, QUESTION, winlib::WHITE);
    // Other keys are ignored until one of the choices is made. Enter and F3 keep the reservation,
    // so leaving the question never releases anything.
    for (;;) {
        const key_code key = program_.wait_key();
        if (key == KEY_ENTER || key == 'K' || key == 'k' || key == KEY_F3) {
            fill_block(block_, category, held);
            return true;
        }
        if (key == 'R' || key == 'r') {
            const office::movement_result released =
                office::release_sale(program_.files, category, held);
            // A release that stops at item_taken is treated as done. After any other failure the
            // block is filled as if the user had chosen to keep, so the line still names its sale.
            if (!released.ok() && released.step != office::movement_step::item_taken) {
                program_.tell(format("Error: The reservation could not be released - B%02d",
                                     released.status));
                fill_block(block_, category, held);
                return true;
            }
            // False sends run on to the category list, where a replacement can be chosen for the
            // line.
            block_.reservation = 0;
            return false;
        }
    }
}

// With an item, the sale is built from that stock record; with null, from the category's own cost
// and price and the block's location, and it is saved as out_of_stock. True means that the sale is
// saved and the block filled.
bool reservation::reserve(category_record& category, const stock_record* item) {
    sale_record sale{};
    if (item != nullptr) {
        sale.item = *item;
        // One piece is reserved whatever quantity the stock record shows: a record of 5 still
        // makes a sale of 1.
        sale.item.quantity = 1;
    } else {
        sale.item.cost = category.cost;
        sale.item.price = category.price;
        sale.item.quantity = 1;
        sale.item.location = block_.location;
    }
    sale.buyer_name = block_.owner.name;
    sale.buyer_account = block_.owner.funeral_number;
    sale.service_type = text<2>::padded("Y");
    sale.preneed = case_status_ == office::STATUS_PRENEED ? 'Y' : 'N';
    sale.location = block_.location;
    sale.reserved_date = program_.today();
    // A zero cost or price on the item means the category's figure applies: an item cost of 0 with
    // a category cost of 800 gives 800, an item cost of 750 stays 750.
    sale.true_cost = sale.item.cost == 0 ? category.cost.value() : sale.item.cost.value();
    sale.actual_price = sale.item.price == 0 ? category.price.value() : sale.item.price.value();
    const office::movement_result saved = office::save_sale(
        program_.files,
        item != nullptr ? office::sale_kind::from_stock : office::sale_kind::out_of_stock, category,
        sale);
    // The block is filled only once the sale is saved. On failure its result stays 0 and its
    // reservation empty, and the user is back in the stock list.
    if (!saved.ok()) {
        program_.tell(saved.step == office::movement_step::item_taken
                          ? std::string(ITEM_TAKEN)
                          : format("Error: Sale/Reservation failure - B%02d", saved.status));
        return false;
    }
    fill_block(block_, category, sale);
    return true;
}

// The category's stock; Enter reserves the item, Ins one that is not in stock.
bool reservation::choose_item(category_record& category) {
    record_file<stock_record> file = program_.files.open<stock_record>();
    stock_record record{};
    bool reserved = false;
    list_descriptor list;
    list.top = 9;
    list.left = 20;
    list.title = " In Stock ";
    list.header = " Serial #        FHL  Quantity     Price";
    list.gone_notice = ITEM_TAKEN;
    list.columns = STOCK_COLUMNS;
    list.file = &file;
    // The list works on this one record, which the callbacks below read as the current row. They
    // capture locals by reference, which holds because pick_list returns before those locals go.
    list.record = writable_bytes_of(record);
    // The key is the raw bytes of the category id, and in_run ends the list at the first record of
    // another category.
    list.key_template = std::string(as_characters(bytes_of(category.id)));
    list.in_run = [&] { return record.category_id == category.id; };
    list.show_status = [&] {
        show_keys(program_, "Esc:Help  Ins:Not in stock  F3:Quit",
                  "\x18\x19 to the item, \x11\xD9 to reserve it; Ins reserves one to be ordered.");
    };
    list.on_key = [&](key_code key) {
        if (key == KEY_ESC) {
            program_.call_help();
        } else if (key == KEY_F3) {
            // Enter needs a record with an id, so it does nothing while the record is still
            // zeroed. Ins does not use the record and so works for a category without stock.
            return LIST_CLOSE;
        } else if ((key == KEY_ENTER && record.id != 0) || key == KEY_INS) {
            reserved = reserve(category, key == KEY_INS ? nullptr : &record);
            // A failed reservation keeps the list open and hands it KEY_CTRL_HOME instead of
            // closing.
            return reserved ? LIST_CLOSE : KEY_CTRL_HOME;
        }
        return LIST_KEY_TAKEN;
    };
    pick_list(program_.ui, program_.clock(), list);
    return reserved;
}

void reservation::choose_category() {
    record_file<category_record> file = program_.files.open<category_record>();
    if (!file.is_open()) {
        program_.tell(format("Error opening %s - B%02d", file.path().c_str(), file.status()));
        return;
    }
    // The index holds the code as four characters, so the number is padded with zeros: 42 looks up
    // "0042".
    const text<4> code = text<4>::padded(format("%04d", block_.code.value()));
    category_record record{};
    bool reserved = false;
    list_descriptor list;
    list.top = 5;
    list.left = 14;
    list.title = format(" Merchandise %s ", code.str().c_str());
    list.header = " Stk#  Short Name                   On Hand      Price";
    list.key_number = office::CATEGORY_BY_GL_CODE;
    list.columns = CATEGORY_COLUMNS;
    list.file = &file;
    list.record = writable_bytes_of(record);
    list.key_template = std::string(code.raw());
    // Keeps the list to one GL code; the file's other categories follow in the same index.
    list.in_run = [&] { return record.gl_code == code; };
    list.show_status = [&] {
        show_keys(program_, "Esc:Help  F3:Quit",
                  "\x18\x19 to the merchandise of choice, \x11\xD9 to see its stock.");
    };
    list.on_key = [&](key_code key) {
        if (key == KEY_ESC) {
            program_.call_help();
        } else if (key == KEY_F3) {
            return LIST_CLOSE;
        } else if (key == KEY_ENTER && record.id != 0) {
            // A copy, because choose_item and reserve take the category by a reference they may
            // change, and record belongs to the list.
            category_record chosen = record;
            reserved = choose_item(chosen);
            // Without a reservation the user returns to this list, which is asked to read its rows
            // again rather than go on with the old ones.
            return reserved ? LIST_CLOSE : LIST_REREAD;
        }
        return LIST_KEY_TAKEN;
    };
    pick_list(program_.ui, program_.clock(), list);
}

// Result still holds the case's status letter here and must be cleared first, or the caller could
// take the letter for an answer.
void reservation::run() {
    block_.result = 0;
    if (block_.reservation != 0 && keep_or_release()) {
        return;
    }
    // Reached when the line had no reservation, an unusable one or one just released. Clearing the
    // number means that quitting the lists leaves the line without one.
    block_.reservation = 0;
    const platform::saved_screen behind = program_.ui.save_screen();
    choose_category();
}

}  // namespace

// Anything but three words, or a block that cannot be opened or read, ends with the hint and exit
// code 1, as when the program is started by hand.
int invxfce_main(platform::machine& pc, const platform::arguments& words) {
    auto shared =
        words.size() == 3 ? platform::parameter_block::open(words[1], words[2]) : std::nullopt;
    std::optional<invxfce_block> block = shared ? shared->read<invxfce_block>() : std::nullopt;
    if (!block) {
        pc.screen.print("Merchandise is reserved with F2 on a merchandise line of a case.\n");
        return 1;
    }
    program_state program(pc);
    program.access_level = leading_int(words[0]);
    program.shows_clock = false;
    reservation(program, *block).run();
    // Exit code 0 says only that the block was written back. Whether something was reserved is
    // told by its result field.
    return shared->write(*block) == platform::DOS_OK ? 0 : 1;
}

}  // namespace qv::companions
