// Main menu item 1: the category list, the category form and the deletion of a category.
#include <array>
#include <optional>

#include "inventory/category_list.h"
#include "inventory/engine/form.h"
#include "inventory/price.h"
#include "inventory/screens.h"
#include "office/change_check.h"
#include "office/inventory/stock_movements.h"
#include "office/passwords.h"
#include "platform/base/code_page.h"

namespace qv::inventory {
namespace {

using namespace winlib;
using office::category_record;

// Ties a row of CATEGORY_FIELDS to its test: the form passes the row's value to
// category_form::check when a field is left. NO_CHECK matches no test there and lets the entry
// pass.
enum category_check : int {
    NO_CHECK,
    CHECK_STOCK_NUMBER,
    CHECK_GL_CODE,
    CHECK_MANUFACTURER,
    CHECK_YES_NO,
    CHECK_TRACKING,
    CHECK_VALUATION,
    CHECK_COST,
    CHECK_PRICE,
    CHECK_ATTRIBUTE,
};

// Positions in CATEGORY_FIELDS, counted from 0. The jumps pass over fields that no code here asks
// for by number, such as the model number at 5. A row put into the table shifts the rows behind
// it, and these numbers must follow.
enum : int {
    FIELD_NUMBER,
    FIELD_STOCK_NUMBER,
    FIELD_GL_CODE,
    FIELD_SHORT_NAME,
    FIELD_MANUFACTURER,
    FIELD_COST = 6,
    FIELD_PRICE = 7,
    FIELD_TRACKING = 10,
    FIELD_VALUATION = 11,
    FIELD_FIRST_ATTRIBUTE = 14,
};

#define AT(member) offsetof(category_record, member)

// The codes lie one after another, three bytes each, so index 2 starts 6 bytes into the array. The
// same 3 is the length given in the table's attribute rows.
constexpr std::size_t attribute_at(int index) {
    return AT(attribute_codes) + static_cast<std::size_t>(index) * 3;
}

constexpr std::string_view ATTRIBUTE_HELP =
    "Enter the attribute code for category or <F2> for list.";

// clang-format off
constexpr std::array<form_field, 22> CATEGORY_FIELDS = {{
    {4, 10, "%s+|\xFA[&!", "Category Number: ", "Enter your Identification Number for this category.", AT(number), 4, NO_CHECK, 101},
    {5, 10, "%s|\xFA[&!", "QVT #: ", "Enter the Stock Number that will be reported to Quarrow Tallion.", AT(stock_number), 4, CHECK_STOCK_NUMBER, 102},
    {5, 23, "%s|*[&9", "GL Code: ", "Enter the GL Code or strke <F2> for list.", AT(gl_code), 4, CHECK_GL_CODE, 103},
    {6, 10, "%s<|\xFA[&X", "Short Name", "Enter the short description for this category.", AT(short_name), 26, NO_CHECK, 104},
    {4, 41, "%s+|*[&!", "Mfg/Splr Code: ", "Enter the Manufacturer/Supplier ID for this category, <F2> for list.", AT(manufacturer_code), 3, CHECK_MANUFACTURER, 105},
    {6, 41, "%s|\xFA[&!", "Model Number: ", "Enter the Model number for this category.", AT(model_number), 15, NO_CHECK, 106},
    {8, 10, "%f+|\xFA[99999.999", "Cost: ", "Enter your cost for one item of this category.", AT(cost), 9, CHECK_COST, 107},
    {9, 9, "%f|\xFA[99999.999", "Price: ", "Enter your price for one item of this category.", AT(price), 9, CHECK_PRICE, 108},
    {8, 27, "%s+|\xFA[!", "Guaranteed: ", "Is this category guaranteed for price/availability? (Y/N) ", AT(guaranteed), 1, CHECK_YES_NO, 109},
    {9, 27, "%s|\xFA[!", "Spl. Order: ", "Is this a \"Special Order\" category? (Y/N) ", AT(special_order), 1, CHECK_YES_NO, 110},
    {10, 27, "%s|\xFA[!", "Serial/Qty: ", "Enter 'S' for specific identification or 'Q' for quantity grouping.", AT(tracking), 1, CHECK_TRACKING, 111},
    {11, 39, "%s\xA8|*[&!", "", "Enter valuation method, (F)IFO - (L)IFO - (W)EIGHTED AVERAGE.", AT(valuation), 1, CHECK_VALUATION, 112},
    {12, 27, "%D>|\xFA[99999999", "Min: ", "Enter the Minimum amount to keep on hand. (Zero = 'Non-Stock')", AT(minimum), 8, NO_CHECK, 113},
    {13, 27, "%D>|\xFA[99999999", "Max: ", "Enter the Maximum amount to keep on hand.", AT(maximum), 8, NO_CHECK, 114},
    {8, 52, "%s+\xA8|*[&!", "", ATTRIBUTE_HELP, attribute_at(0), 3, CHECK_ATTRIBUTE, 115},
    {9, 52, "%s\xA8|*[&!", "", ATTRIBUTE_HELP, attribute_at(1), 3, CHECK_ATTRIBUTE, 115},
    {10, 52, "%s\xA8|*[&!", "", ATTRIBUTE_HELP, attribute_at(2), 3, CHECK_ATTRIBUTE, 115},
    {11, 52, "%s\xA8|*[&!", "", ATTRIBUTE_HELP, attribute_at(3), 3, CHECK_ATTRIBUTE, 115},
    {12, 52, "%s\xA8|*[&!", "", ATTRIBUTE_HELP, attribute_at(4), 3, CHECK_ATTRIBUTE, 115},
    {13, 52, "%s\xA8|*[&!", "", ATTRIBUTE_HELP, attribute_at(5), 3, CHECK_ATTRIBUTE, 115},
    {15, 10, "%s<+|\xFA[&X", "Description", "Enter a description for this category.", AT(description), 61, NO_CHECK, 116},
    {16, 10, "%s|\xFA[&X", "", "Enter a description for this category.", AT(description) + 61, 61, NO_CHECK, 117},
}};
// clang-format on
#undef AT

// The rows and columns in draw_layout and in the other calls to put_text count from the screen's
// corner, not from this box. Moving the box alone would leave the contents behind.
constexpr box FORM_WINDOW = {9, 4, 71, 16};

// One session with the form, for a new category or an existing one. The form edits the bytes of
// the caller's record directly, so the checks and key handlers read current values from record_.
// When they change record_ themselves, they call reload to bring the field on the screen up to
// date. The checks return true to refuse an entry and false to let the user go on.
class category_form {
public:
    category_form(inventory& program, category_record& record, bool editing)
        : program_(program),
          record_(record),
          editing_(editing),
          stored_tracking_(record.tracking) {}

    void run();

private:
    void draw_layout();
    void show_gl_code(form& entry, bool quiet);
    void show_manufacturer_name(std::string_view name);
    void hide_attributes(form& entry);
    // An attribute that the category does not have; one never set keeps its bytes.
    void clear_attribute(int index) {
        // Code and description are tested apart, so a description left behind under a blank code
        // is cleared as well.
        if (!record_.attribute_codes[index].trimmed().empty()) {
            record_.attribute_codes[index] = text<3>::padded();
        }
        if (!record_.attribute_descriptions[index].trimmed().empty()) {
            record_.attribute_descriptions[index] = text<15>::padded();
        }
    }
    void show_attribute_description(int index);
    int on_key(form& entry, key_code key);
    bool check(form& entry, int check, int direction);
    bool check_gl_code(form& entry);
    bool check_manufacturer(form& entry);
    bool check_attribute(form& entry);
    bool check_price(form& entry, bool from_cost, int direction);
    void switch_valuation(form& entry);
    bool may_save();
    bool save();

    inventory& program_;
    // The caller's object: changes stay in it even when the user quits without saving, so the
    // caller passes a copy when it wants to keep the old values.
    category_record& record_;
    // Chooses between update and insert, in the titles and messages as well as in the save.
    bool editing_;
    // The tracking style when the form was opened. The form overwrites the one in record_, so the
    // check for a change needs this copy.
    char stored_tracking_;
};

void category_form::draw_layout() {
    desktop& ui = program_.ui;
    const std::string rule = repeated(FORM_WINDOW.width(), U'─'_cp);
    ui.put_text(7, FORM_WINDOW.left, rule, BLUE);
    ui.put_text(14, FORM_WINDOW.left, rule, BLUE);
    ui.put_text(10, 10, repeated(14, U'─'_cp), BLUE);
    // Covers the place of the valuation prompt, which is hidden while valuation is off.
    // switch_valuation draws the same 13 characters when it hides the field again.
    ui.put_text(11, 27, repeated(13, U'─'_cp), BLUE);
    ui.draw_vline(38, 4, 6, U'│'_cp, BLUE);
    ui.draw_vline(25, 8, 13, U'│'_cp, BLUE);
    ui.draw_vline(41, 8, 13, U'│'_cp, BLUE);
    // Starting figures; show_markup is called once cost and price are known.
    ui.put_text(11, 9, "Multiple    0.00", CYAN);
    ui.put_text(12, 9, "Markup        0%", CYAN);
    ui.put_text(13, 9, "Margin        0%", CYAN);
    show_manufacturer_name("");
}

void category_form::show_manufacturer_name(std::string_view name) {
    // The placeholder is 13 letters and 17 dots, 30 characters like a fitted name, so either one
    // covers the other completely.
    const std::string shown = name.empty() ? "Mfg/Splr name" + repeated(17, '\xFA') : fit(name, 30);
    program_.ui.put_text(5, 41, shown, CYAN);
}

void category_form::hide_attributes(form& entry) {
    // Blanks columns 42 to 70 of each row: the caption from 42, the code from 52 and the
    // description from 56, which is 15 wide.
    for (int index = 0; index < office::ATTRIBUTE_COUNT; ++index) {
        entry.set_hidden(FIELD_FIRST_ATTRIBUTE + index, true);
        program_.ui.put_text(8 + index, 42, repeated(29, ' '), CYAN);
    }
}

void category_form::show_attribute_description(int index) {
    // Padded to the full 15 characters, so a shorter description or an empty one wipes out the one
    // before.
    program_.ui.put_text(8 + index, 56,
                         format("%-15.15s", record_.attribute_descriptions[index].str().c_str()),
                         CYAN);
}

// Offers the attributes that the category's GL code has captions for. False when the code is
// not on file.
void category_form::show_gl_code(form& entry, bool quiet) {
    // Starts with all attributes hidden and brings back those that have a caption, so none stays
    // from an earlier GL code.
    hide_attributes(entry);
    // Without a GL code there are no captions, and the attributes lose their meaning; what they
    // held is cleared from the record.
    if (record_.gl_code.trimmed().empty()) {
        for (int index = 0; index < office::ATTRIBUTE_COUNT; ++index) {
            clear_attribute(index);
        }
        return;
    }
    office::gl_code_record code{};
    record_file<office::gl_code_record> codes =
        program_.files.open<office::gl_code_record>(OPEN_READ_ONLY);
    if (codes.btrv_get(GET_EQUAL, office::GL_CODE_BY_CODE, record_.gl_code, code) != BTRV_OK) {
        if (!quiet) {
            program_.tell(
                format("Error: GL Code (%-4.4s) not recognized.", record_.gl_code.str().c_str()));
        }
        // The unknown code is taken out of the record, and reload shows the field empty. The
        // attributes stay hidden.
        record_.gl_code = text<4>::padded();
        entry.reload(FIELD_GL_CODE);
        return;
    }
    // A caption in the GL code's record is what makes an attribute exist for this category. One
    // without a caption is cleared, so a change of GL code leaves no value that the form can't
    // show.
    for (int index = 0; index < office::ATTRIBUTE_COUNT; ++index) {
        const std::string_view caption = code.attribute_captions[index].trimmed();
        if (caption.empty()) {
            clear_attribute(index);
            continue;
        }
        program_.ui.put_text(8 + index, 42, format("%8.8s:", std::string(caption).c_str()), CYAN);
        entry.set_hidden(FIELD_FIRST_ATTRIBUTE + index, false);
        show_attribute_description(index);
    }
}

// Accepts a blank code or one on file, and offers the list for any other. Leaving the list without
// a choice refuses the entry and keeps the attributes hidden.
bool category_form::check_gl_code(form& entry) {
    if (!record_.gl_code.trimmed().empty()) {
        record_file<office::gl_code_record> codes =
            program_.files.open<office::gl_code_record>(OPEN_READ_ONLY);
        office::gl_code_record code{};
        if (codes.btrv_get(GET_EQUAL, office::GL_CODE_BY_CODE, record_.gl_code, code) != BTRV_OK) {
            // Closed by hand, because the object itself lives on while the list is open.
            static_cast<void>(codes.btrv_close());
            const auto chosen = choose_gl_code(program_, record_.gl_code);
            if (!chosen) {
                hide_attributes(entry);
                return true;
            }
            record_.gl_code = chosen->code;
            entry.reload(FIELD_GL_CODE);
        }
    }
    // By now the code is blank, was found or comes from the list, so show_gl_code is told to keep
    // quiet. It reads the GL code again to set up the attributes.
    show_gl_code(entry, true);
    return false;
}

// A blank code is allowed and brings the placeholder back. Otherwise the record comes from the
// file or from the list, and both ways meet below, where code and name are shown.
bool category_form::check_manufacturer(form& entry) {
    if (record_.manufacturer_code.trimmed().empty()) {
        show_manufacturer_name("");
        return false;
    }
    office::manufacturer_record found{};
    {
        record_file<office::manufacturer_record> makers =
            program_.files.open<office::manufacturer_record>(OPEN_READ_ONLY);
        if (makers.btrv_get(GET_EQUAL, office::MANUFACTURER_BY_CODE, record_.manufacturer_code,
                            found) != BTRV_OK) {
            static_cast<void>(makers.btrv_close());
            const auto chosen = choose_manufacturer(program_, record_.manufacturer_code);
            if (!chosen) {
                return true;
            }
            found = *chosen;
        }
    }
    // Needed for a choice from the list, which can differ from what was typed; for a code found
    // directly it writes the same code back.
    record_.manufacturer_code = found.code;
    entry.reload(FIELD_MANUFACTURER);
    show_manufacturer_name(found.company_name.str());
    return false;
}

bool category_form::check_attribute(form& entry) {
    // From field number to attribute: field 16 is attribute 16 - 14 = 2.
    const int index = entry.current() - FIELD_FIRST_ATTRIBUTE;
    // A blank code is allowed, but takes its description with it, so the record holds no
    // description without a code.
    if (record_.attribute_codes[index].trimmed().empty()) {
        record_.attribute_descriptions[index] = text<15>::padded();
        show_attribute_description(index);
        return false;
    }
    office::attribute_record found{};
    {
        record_file<office::attribute_record> codes =
            program_.files.open<office::attribute_record>(OPEN_READ_ONLY);
        // The key is made of GL code, attribute number and code, in this order. The same three
        // letters can therefore mean different things under another GL code or in another
        // attribute.
        const auto key =
            office::make_key(record_.gl_code, le<std::uint16_t>(static_cast<std::uint16_t>(index)),
                             record_.attribute_codes[index]);
        if (codes.btrv_get(GET_EQUAL, office::ATTRIBUTE_BY_CODE, key, found) != BTRV_OK) {
            static_cast<void>(codes.btrv_close());
            const auto chosen = choose_attribute(program_, record_.gl_code, index, " Attribute ",
                                                 record_.attribute_codes[index]);
            if (!chosen) {
                return true;
            }
            found = *chosen;
        }
    }
    record_.attribute_codes[index] = found.code;
    // The description is copied into the category, which lets the form show it later without
    // reading the attribute file.
    record_.attribute_descriptions[index] = found.description;
    entry.reload(entry.current());
    show_attribute_description(index);
    return false;
}

// Asks for a confirmation when the price is below the cost, then shows the markup. It serves both
// fields, and from_cost tells which one is being left.
bool category_form::check_price(form& entry, bool from_cost, int direction) {
    // Going back to an earlier field is allowed without the question, and the markup stays as it
    // was.
    if (direction < 0) {
        return false;
    }
    const float cost = record_.cost;
    // When the cost is left, the price comes from the text standing in its entry; when the price
    // is left, it comes from the record.
    const float price = from_cost ? static_cast<float>(leading_double(entry.entry(FIELD_PRICE)))
                                  : record_.price.value();
    // A zero counts as not yet given: cost 100 with price 80 asks, cost 100 with price 0 does not.
    if (cost != 0 && price != 0 && price < cost) {
        program_.ui.tone(300);
        program_.ui.clear_message_area();
        program_.ui.put_text(MESSAGE_ROW, 1,
                             from_cost
                                 ? "Are you sure the cost & price values are correct? (Y/N): N"
                                 : "Are you sure the cost & price values are correct? (Y/N): ",
                             WHITE);
        const key_code answer = program_.wait_key();
        program_.ui.clear_message_area();
        // Anything but Y, Enter included, counts as no and refuses the entry, so the user stays to
        // correct it.
        if (answer != 'Y' && answer != 'y') {
            return true;
        }
    }
    show_markup(program_.ui, price, cost);
    return false;
}

// Sends the larger tests to their own methods and handles the one-letter fields below. `direction`
// matters to the price tests alone.
bool category_form::check(form& entry, int check, int direction) {
    switch (check) {
        case CHECK_STOCK_NUMBER:
            if (record_.stock_number.trimmed().empty()) {
                // A stock number left blank is stored as "NONE", and reload puts the word on the
                // screen.
                record_.stock_number = text<4>("NONE");
                entry.reload(FIELD_STOCK_NUMBER);
            }
            return false;
        case CHECK_GL_CODE: return check_gl_code(entry);
        case CHECK_MANUFACTURER: return check_manufacturer(entry);
        case CHECK_ATTRIBUTE: return check_attribute(entry);
        case CHECK_COST: return check_price(entry, true, direction);
        case CHECK_PRICE: return check_price(entry, false, direction);
        default: break;
    }
    // Reads the first byte of the current field through its offset in the record. A zero byte, as
    // in a field that was never filled, counts as a blank, and the letter tests below then refuse
    // it.
    const char value = entry.record()[entry.field(entry.current()).offset] == std::byte{}
                           ? ' '
                           : static_cast<char>(entry.record()[entry.field(entry.current()).offset]);
    if (check == CHECK_YES_NO && value != 'Y' && value != 'N') {
        program_.warn("Error: Only 'Y' or 'N' allowed for this field.");
        return true;
    }
    if (check == CHECK_TRACKING) {
        // Items in stock were entered under the old style, so it is fixed until none are on hand.
        // The comparison is with the style at opening, which lets the user type the old letter
        // back. A new category is exempt.
        if (editing_ && value != stored_tracking_ && record_.on_hand != 0) {
            program_.warn("The 'ONHAND' quantity must be zero to modify the tracking style.");
            return true;
        }
        if (value != 'S' && value != 'Q') {
            program_.warn("Error: Only 'S' or 'Q' allowed for this field.");
            return true;
        }
    }
    if (check == CHECK_VALUATION && value != 'F' && value != 'L' && value != 'W') {
        program_.warn("Error: Valuation must be (F)IFO, (L)IFO or (W)eighted Average.");
        return true;
    }
    return false;
}

// Ctrl-F5 turns valuation on as weighted, and off again from weighted. From F or L the user has to
// change to W first; the message says so.
void category_form::switch_valuation(form& entry) {
    desktop& ui = program_.ui;
    if (record_.valuation == office::VALUATION_OFF) {
        record_.valuation = office::VALUATION_WEIGHTED;
        ui.put_text(11, 27, " Valuation: W", CYAN);
        entry.set_hidden(FIELD_VALUATION, false);
        return;
    }
    // The field under the cursor must not vanish, so in weighted mode the switch is refused there
    // and works from any other field.
    if (record_.valuation == office::VALUATION_WEIGHTED && entry.current() != FIELD_VALUATION) {
        record_.valuation = office::VALUATION_OFF;
        entry.set_hidden(FIELD_VALUATION, true);
        ui.put_text(11, 27, repeated(13, U'─'_cp), BLUE);
        return;
    }
    ui.clear_message_area();
    ui.tone(300);
    ui.put_text(MESSAGE_ROW, 1,
                record_.valuation == office::VALUATION_WEIGHTED
                    ? "Can not hide current field, move off field and try again."
                    : "Valuation can only be turned off in 'W' mode.",
                WHITE);
}

// The result tells the form what to do next: FORM_KEY_TAKEN when the key is dealt with, FORM_END
// to leave, or a key code to handle as if it had been typed.
int category_form::on_key(form& entry, key_code key) {
    const int field = entry.current();
    switch (key) {
        case KEY_ESC:
            program_.set_help(HELP_CATEGORY_FORM, entry.help_id(), entry.field(field).row,
                              entry.field(field).column);
            program_.call_help();
            return FORM_KEY_TAKEN;
        case KEY_F1:
        // Save and quit both end the form here; run tells them apart by the key that edit_form
        // returns.
        case KEY_F3: return FORM_END;
        case KEY_F5:
            // Nothing comes back when the calculator is left without a price, and the record stays
            // as it is.
            if (const auto price = price_calculator(program_, record_.cost, record_.price)) {
                record_.price = *price;
                entry.reload(FIELD_PRICE);
                show_markup(program_.ui, record_.price, record_.cost);
            }
            return FORM_KEY_TAKEN;
        case KEY_F10:
            // In the stock number field F10 copies the category number and goes on as Enter, so
            // the copy passes through the usual check. In other fields the key does nothing.
            if (field == FIELD_STOCK_NUMBER) {
                entry.set_entry(field, record_.number.view());
                return KEY_ENTER;
            }
            return FORM_KEY_TAKEN;
        case KEY_CTRL_F5: switch_valuation(entry); return FORM_KEY_TAKEN;
        // F2 goes on to the lists below the switch; a key without a case is handed back to the
        // form unchanged.
        case KEY_F2: break;
        default: return key;
    }
    if (field == FIELD_GL_CODE) {
        if (const auto chosen = choose_gl_code(program_, text<4>::padded(entry.entry(field)))) {
            // The choice goes into the entry, not straight into the record, and Enter is returned
            // so that it is checked like a typed code. The other lists below work the same way.
            entry.set_entry(field, chosen->code.view());
            return KEY_ENTER;
        }
    } else if (field == FIELD_MANUFACTURER) {
        if (const auto chosen =
                choose_manufacturer(program_, text<3>::padded(entry.entry(field)))) {
            entry.set_entry(field, chosen->code.view());
            return KEY_ENTER;
        }
    } else if (field >= FIELD_FIRST_ATTRIBUTE && field < FIELD_FIRST_ATTRIBUTE + 6) {
        const int index = field - FIELD_FIRST_ATTRIBUTE;
        // Read for the caption alone. If the GL code is not found, the zeroed record gives an
        // empty caption, and the list opens under a blank title.
        office::gl_code_record code{};
        static_cast<void>(program_.files.open<office::gl_code_record>(OPEN_READ_ONLY)
                              .btrv_get(GET_EQUAL, office::GL_CODE_BY_CODE, record_.gl_code, code));
        const std::string title = format(" %-8.8s ", code.attribute_captions[index].str().c_str());
        if (const auto chosen = choose_attribute(program_, record_.gl_code, index, title,
                                                 text<3>::padded(entry.entry(field)))) {
            entry.set_entry(field, chosen->code.view());
            return KEY_ENTER;
        }
    }
    // Also the end for F2 in a field without a list, and for a list left without a choice.
    return FORM_KEY_TAKEN;
}

// Up to three tries at a password, typed behind the request on row 23; nothing when all fail.
std::optional<office::access_rights> ask_higher_password(inventory& program) {
    // The request on this row is 45 characters long from column 1, so the bracket at 47 follows
    // after one blank.
    constexpr int ROW = 23;
    constexpr int COLUMN = 47;
    constexpr int ATTEMPTS = 3;
    desktop& ui = program.ui;
    const auto cursor = ui.set_cursor_shape(cursor_shape::normal);
    for (int attempt = 0; attempt < ATTEMPTS; ++attempt) {
        // A new entry for each try, so no character of a failed password is carried over.
        office::password_entry entry;
        while (!entry.is_complete()) {
            ui.put_text(ROW, COLUMN, format("[%-8s]", repeated(entry.length(), '*').c_str()),
                        WHITE);
            // One column past the bracket plus the characters typed: after three of them the
            // cursor stands at 47 + 1 + 3 = 51.
            ui.set_cursor(ROW, COLUMN + 1 + entry.length());
            entry.take(program.wait_key());
        }
        // Any password that is on file ends the tries, whatever its level; may_save judges the
        // level.
        if (const auto rights = office::rights_for_password(
                ui.pc.files, program.files.directories(), program.info.location, entry.value())) {
            return rights;
        }
        ui.tone(300);
    }
    return std::nullopt;
}

// At level 3 a higher password allows this one save.
bool category_form::may_save() {
    if (!program_.is_restricted()) {
        return true;
    }
    desktop& ui = program_.ui;
    ui.clear_message_area();
    ui.put_text(22, 1, "You are not authorized for this operation. Enter a management or", WHITE);
    ui.put_text(23, 1, "director level password to perform operation.", WHITE);
    const auto rights = ask_higher_password(program_);
    ui.clear_message_area();
    // All tries failed. This notice stays on the screen, without waiting for a key.
    if (!rights) {
        ui.put_text(22, 1, "You have exceeded the number of attempts allowed. You may not perform",
                    WHITE);
        ui.put_text(23, 1, "the requested function. To complete the desired operation, the correct",
                    WHITE);
        ui.put_text(24, 1, "password will be required.", WHITE);
        return false;
    }
    // The password is known but its level is too low. The notice waits for a key, and the save is
    // refused; the form stays open, so F1 can be pressed again.
    if (!rights->has_full_rights()) {
        ui.put_text(22, 1, "The password you entered did not meet the security level requirements.",
                    WHITE);
        ui.put_text(23, 1, "You may try again if you made a mistake.", WHITE);
        ui.put_text(24, 1, "Any key to continue...", WHITE);
        static_cast<void>(program_.wait_key());
        ui.clear_message_area();
        return false;
    }
    // The rights found are dropped here and the program's own level is unchanged, so the next save
    // asks again.
    return true;
}

// Returns true when the record is stored. On false, run shows the form again with what was typed
// still in it.
bool category_form::save() {
    // Comes before may_save, so nobody is asked for a password for a record that can't be stored
    // anyway.
    if (record_.number.trimmed().empty()) {
        program_.refuse("Can't save record without Category Number!");
        return false;
    }
    if (!may_save()) {
        return false;
    }
    program_.ui.clear_message_area();
    program_.ui.put_text(MESSAGE_ROW, 1,
                         format("%s Category: %-4.4s", editing_ ? "Updating" : "Inserting",
                                record_.number.str().c_str()),
                         WHITE);
    program_.ui.pc.pause(milliseconds(30));
    const office::movement_result saved = office::save_category(program_.files, record_, !editing_);
    if (saved.ok()) {
        return true;
    }
    // save_category makes its own test of the tracking style and reports it as a step, so this is
    // looked at before the status. The message is the one that check gives.
    if (saved.step == office::movement_step::tracking_locked) {
        program_.tell("The 'ONHAND' quantity must be zero to modify the tracking style.");
    } else if (saved.status == BTRV_DUPLICATE_KEY) {
        program_.tell("Duplicate codes are not allowed.");
    } else {
        program_.tell(format("Error: %s Category failure - B%02d", editing_ ? "Update" : "Insert",
                             saved.status));
    }
    return false;
}

// Shows the form until the record is saved, the user gives it up or nothing was changed. Each
// round builds a new form over the same record, so typed values survive a refused save.
void category_form::run() {
    desktop& ui = program_.ui;
    const platform::saved_screen behind = ui.save_screen();
    program_.show_key_line("Esc:Help  F1:Save  F3:Quit  F5:Calculator");
    ui.open_window(FORM_WINDOW, frame_style::double_top_and_bottom, CYAN);
    ui.draw_title(FORM_WINDOW, frame_style::double_top_and_bottom, CYAN, LIST_TITLE,
                  editing_ ? " Category Edit " : " Category Entry ");
    draw_layout();
    if (editing_ && record_.cost != 0 && record_.price != 0) {
        show_markup(ui, record_.price, record_.cost);
    }
    // Taken before the loop, because show_gl_code and the manufacturer lookup may blank an unknown
    // code. That too is then a change that can be saved.
    const office::change_check<category_record> as_read(record_);
    for (;;) {
        program_.set_help(HELP_CATEGORY_FORM);
        form entry(ui, CATEGORY_FIELDS, writable_bytes_of(record_), program_.today());
        // The 12 characters from column 27 end just before column 39, where the table places the
        // valuation field.
        if (record_.valuation != office::VALUATION_OFF) {
            ui.put_text(11, 27, " Valuation: ", CYAN);
            entry.set_hidden(FIELD_VALUATION, false);
        }
        // Not quiet here: a stored code that is no longer on file is reported to the user before
        // it is blanked.
        show_gl_code(entry, false);
        // Shows the name behind a stored code before any key is pressed. A code that can't be read
        // is reported and blanked, as with the GL code.
        if (!record_.manufacturer_code.trimmed().empty()) {
            office::manufacturer_record maker{};
            const btrv_status status =
                program_.files.open<office::manufacturer_record>(OPEN_READ_ONLY)
                    .btrv_get(GET_EQUAL, office::MANUFACTURER_BY_CODE, record_.manufacturer_code,
                              maker);
            if (status == BTRV_OK) {
                show_manufacturer_name(maker.company_name.str());
            } else {
                program_.tell(format("Error: MFG Code (%-3.3s) not recognized - B%02d.",
                                     record_.manufacturer_code.str().c_str(), status));
                record_.manufacturer_code = text<3>::padded();
                entry.reload(FIELD_MANUFACTURER);
            }
        }
        const key_code key = entry.edit_form(
            program_.clock(), [&](form& in, key_code typed) { return on_key(in, typed); },
            [&](form& in, int check_id, int direction) { return check(in, check_id, direction); });
        // An unchanged record leaves at once, for F1 as well as F3: nothing is written, and
        // neither the quit question nor a password is asked.
        if (!as_read.changed(record_)) {
            return;
        }
        // A no to the question falls through to the next round, and the form opens again with the
        // changes in place.
        if (key == KEY_F3) {
            if (ask_quit(program_)) {
                return;
            }
        } else if (save()) {
            return;
        }
    }
}

void delete_category(inventory& program, const category_record& category) {
    if (!program.confirm(
            format("Delete %4.4s, are you sure? (Y/N): ", category.number.str().c_str()))) {
        program.ui.clear_message_area();
        return;
    }
    // delete_category calls back as it comes to the items, the sales and the category record, so
    // the user can follow a long deletion.
    const office::movement_result deleted =
        office::delete_category(program.files, category, [&](office::category_deletion step) {
            // Each notice is longer than the one before, and covers it.
            program.ui.put_text(
                23, 1,
                step == office::category_deletion::items ? std::string("Deleting items...")
                : step == office::category_deletion::sales
                    ? std::string("Deleting Sold/Reserved...")
                    : format("Deleting Category record %4.4s", category.number.str().c_str()),
                WHITE);
            // No key is awaited during the deletion, so the screen has to be refreshed here for
            // the notice to appear in time.
            program.ui.pc.refresh();
        });
    if (!deleted.ok()) {
        program.tell(format("Error: Delete Record failure - B%02d", deleted.status));
    }
    program.ui.clear_message_area();
}

}  // namespace

// Runs the list and acts on its keys. The handler's result steers the list: LIST_KEY_TAKEN leaves
// it alone, LIST_REREAD has it read again, and a key code is passed on as if typed.
void category_maintenance(inventory& program) {
    category_browser browser(program, " Categories ",
                             " Stk#  GLCode  MFG          Short Name           S/Q  On Hand",
                             category_column::tracking);
    const auto status = [&] {
        draw_bar(program.ui, KEY_LINE_ROW,
                 "Esc:Help  Ins:Add  Del:Delete  F2:Edit  F3:Quit  F5:Sort");
        program.ui.clear_message_area();
        program.ui.put_text(
            MESSAGE_ROW, 1,
            "\x18\x19 to Category of choice, \x11\xD9 for Stock maintenance or other action key.",
            YELLOW);
    };
    browser.run(
        [&](key_code key) {
            // Handled before the test for a category, so the first one can be added while the list
            // is empty.
            if (key == KEY_INS) {
                category_record fresh = office::new_category();
                category_form(program, fresh, false).run();
                return KEY_CTRL_HOME;
            }
            if (!browser.on_a_category()) {
                return LIST_KEY_TAKEN;
            }
            if (key == KEY_ENTER) {
                stock_items(program, browser.record, false);
                return LIST_REREAD;
            }
            if (key == KEY_F2) {
                // The form writes into the record it is given, so it gets a copy; an edit that is
                // given up leaves the browser's record as it was.
                category_record edited = browser.record;
                category_form(program, edited, true).run();
                return LIST_REREAD;
            }
            if (key == KEY_DEL) {
                delete_category(program, browser.record);
                // The record that the list stood on may be gone, so the list is sent a key instead
                // of being asked to read that place again.
                return KEY_CTRL_HOME;
            }
            return LIST_KEY_TAKEN;
        },
        status);
}

}  // namespace qv::inventory
