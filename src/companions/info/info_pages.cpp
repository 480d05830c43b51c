/*
 * Builds the pages of settings that the editor shows. Each page function binds fields directly to
 * members of the settings, so there is no step that copies entries back. row() makes the usual
 * field and refusing() a check that holds the user in it, while password_row() reads its keys
 * itself and fills typed_passwords, from which apply_to moves them into a location. Fields and
 * checks hold references, so the settings must stay in place while a page is in use.
 */
#include "companions/info/info_pages.h"

#include "companions/info/setting_rules.h"
#include "reclib/entry/field_slot.h"
#include "reclib/record_program.h"

namespace qv::companions {
namespace {

using namespace reclib;
using office::location_record;

// The masks contain a character outside ASCII, which is why row() passes each one through mask().
constexpr std::string_view TEXT_MASK = "%s|·[&X";
constexpr std::string_view CAPITALS_MASK = "%s|·[&!";
constexpr int LEFT = 2;
constexpr int RIGHT = 42;

std::string mask(std::string_view source) {
    return from_utf8(source).value_or(std::string(source));
}

// The condition takes no argument: it looks at the bound member, and so judges what that holds
// when the check runs. Condition and message are moved into the returned function because it is
// called after refusing() has ended.
field_proc refusing(std::function<bool()> usable, std::string message) {
    return [usable = std::move(usable), message = std::move(message)](const field_visit& visit) {
        if (usable()) {
            return field_result::accept;
        }
        visit.app.refuse(MESSAGE_ROW, message, 2);
        return field_result::stay;
    };
}

// Both limits are allowed: from 0 to 999, 0 and 999 pass and 1000 is refused. The member is
// captured by reference; a copy would keep judging the value that the page was built with.
template <class Number>
field_proc within(const le<Number>& member, int lowest, int highest) {
    return refusing([&member, lowest,
                     highest] { return member.value() >= lowest && member.value() <= highest; },
                    format("Type a number from %d to %d.", lowest, highest));
}

// Puts the arguments in field_def's order. The field gets a help line but no help topic, and
// no_check unless a check is given.
field_def row(int at, int column, field_data data, std::string_view label, std::string_view shape,
              std::string help, field_proc check = no_check) {
    return {at,       column,      std::move(data),    std::move(check),
            NO_TOPIC, mask(shape), std::string(label), std::move(help)};
}

info_page location_page(location_record& place) {
    // The number beside a numeric member is its width and agrees with its mask: 99.999 takes 6
    // columns, 99999.99 takes 8. The interest options are a sum of 1 and 2, so the limits 0 to 3
    // admit every combination.
    return {
        format("Location %d", place.number.value()),
        {
            row(2, LEFT, place.firm_name, "Firm name.......... ", TEXT_MASK,
                "The firm's name, as statements head it (they print 40 characters)"),
            row(3, LEFT, place.address, "Address............ ", TEXT_MASK,
                "The street address; lists of locations name the location by it"),
            row(4, LEFT, place.city_line, "City, state, ZIP... ", TEXT_MASK,
                "The second line of the address"),
            row(5, LEFT, place.phone, "Telephone.......... ", TEXT_MASK,
                "The telephone number, as statements print it"),
            row(7, LEFT, place.state_code, "State.............. ", "%s|·[AA",
                "Two capitals; TN, NC, CT and IL choose those states' tax rules",
                refusing([&place] { return is_state_code(place.state_code.view()); },
                         "The state is two capital letters.")),
            row(7, RIGHT, {place.grace_days, 3}, "Grace days......... ", "%i|·[999",
                "Days from the balance forward to the due date", within(place.grace_days, 0, 999)),
            row(8, LEFT, {place.state_tax_rate, 6}, "State tax %........ ", "%f|·[99.999",
                "The state's sales tax, in percent"),
            row(8, RIGHT, {place.local_tax_rate, 6}, "Local tax %........ ", "%f|·[99.999",
                "The local sales tax, in percent"),
            row(9, LEFT, {place.tax_cap, 8}, "Local tax cap...... ", "%f|·[99999.99",
                "The most of one item that the local tax is charged on; 0: no cap"),
            row(9, RIGHT, {place.tax_exemption, 8}, "Tax exemption...... ", "%f|·[99999.99",
                "The amount exempt from tax under the TN, NC and CT rules; 0: none"),
            row(10, LEFT, {place.apr, 5}, "Interest APR %..... ", "%f|·[99.99",
                "The yearly interest that new accounts are charged, in percent; 0: none"),
            row(10, RIGHT, {place.interest_options, 1}, "Interest options... ", "%i|·[9",
                "Add: 1 interest bears interest, 2 it runs from the case date, not the due date",
                within(place.interest_options, 0, 3)),
            row(11, LEFT, place.interest_template, "Interest line...... ", TEXT_MASK,
                "The explanation of an interest charge on the account"),
            row(13, LEFT, place.company_id, "Bookkeeping ID..... ", CAPITALS_MASK,
                "The company in the bookkeeping program, letters and digits; blank: none",
                refusing([&place] { return is_company_id(place.company_id.view()); },
                         "The company ID takes only letters and digits.")),
            row(13, RIGHT, {place.bookkeeping_method, 3}, "Bookkeeping method. ", "%i|·[999",
                "100: by case type; 200 or 201-204: PA, CH, FE, IN; 300-399: a number; 0: none",
                refusing([&place] { return is_bookkeeping_method(place.bookkeeping_method); },
                         "Type 0, 100 to 199, 200 to 204 or 300 to 399.")),
            row(14, LEFT, {place.statement_form, 2}, "Statement form..... ", "%i|·[99",
                "The form that statements print on: 10, 20, 40, 50 or 55",
                refusing([&place] { return is_statement_form(place.statement_form); },
                         "The statement form is 10, 20, 40, 50 or 55.")),
            row(14, RIGHT, {place.reference_date, 1}, "Reference date..... ", "%i|·[9",
                "What dates a case's account: 0 the death, 1 the funeral, 2 the disposition",
                refusing([&place] { return is_reference_date(place.reference_date); },
                         "The reference date is 0, 1 or 2.")),
            row(15, LEFT, {place.mark_settled, 1}, "Settled status..... ", "%i|·[9",
                "1: a paid account takes status S; 0: it keeps its status",
                within(place.mark_settled, 0, 1)),
            row(15, RIGHT, {place.allowances_are_discounts, 1}, "Allowances......... ", "%i|·[9",
                "1: every allowance is a discount; 0: only codes 4900 to 4999 are",
                within(place.allowances_are_discounts, 0, 1)),
            row(17, LEFT, place.veteran_codes, "Veteran answers.... ", "%s|·[XXXXXXX",
                "The seven answers that a new case's veteran page starts with"),
        },
    };
}

// A password is typed as stars, in a field of its own making: the engine would show it.
field_def password_row(console& ui, int at, office::password& typed, std::string label,
                       std::string help) {
    // The label is drawn from LEFT on and the stars follow it, so their column depends on the
    // label's length.
    const int column = LEFT + static_cast<int>(label.size());
    // Three characters in a password of 8 show as three stars and five dots, with the cursor
    // behind the last star.
    const auto draw = [&ui, at, column](const std::string& value) {
        const int count = static_cast<int>(value.size());
        ui.print_at(at, column,
                    repeated(count, '*') + repeated(office::password::size() - count, FILL_DOT),
                    ATTR_BRIGHT);
        ui.goto_rc(at, column + count);
    };
    // Called after password_row has returned, so its locals are captured by value. Only ui and
    // typed, which the caller owns, are taken by reference.
    sub_screen screen = [&ui, &typed, at, column, help = std::move(help), draw](std::string_view) {
        ui.print_row(MESSAGE_ROW, help, ATTR_HINT);
        // Starts with what was typed before, so passing through the field again does not lose it.
        std::string value(typed.trimmed());
        for (;;) {
            draw(value);
            const key_code key = ui.get_key();
            // With nothing to delete, Backspace reaches the last condition, which excludes it, so
            // it does not end the field.
            if (key == KEY_BACKSPACE && !value.empty()) {
                value.pop_back();
            } else if (key >= ' ' && key <= 0xFE) {
                // Once the password is full, further characters are dropped and the field stays
                // open.
                if (value.size() < office::password::size()) {
                    value += static_cast<char>(key);
                }
            } else if (key != KEY_BACKSPACE && key != KEY_HELP_DONE) {
                // Any other key ends the field and keeps the entry, whichever key it is.
                // KEY_HELP_DONE only leads to a redraw.
                typed = office::password::padded(value);
                ui.print_at(at, column,
                            repeated(value.size(), '*') +
                                repeated(office::password::size() - value.size(), ' '),
                            ATTR_TEXT);
                return key;
            }
        }
    };
    return {at, LEFT, std::move(screen), no_check, NO_TOPIC, "", std::move(label)};
}

info_page password_page(const page_context& context) {
    // These refer to the objects behind the context, not to the context itself. run_page passes a
    // temporary, which is gone by the time the fields and decorate run, so neither may capture it.
    console& ui = context.ui;
    typed_passwords& typed = context.passwords;
    const location_record& place = context.location;
    constexpr std::string_view HELP =
        "Up to 8 characters, case counts. Left empty: unchanged. A - alone removes it";
    const std::array<std::string, 4> labels = {
        "Password 1, level 1........ ", "Password 2, level 2........ ",
        "Password 3, level 3........ ", "Master password, level 1... "};
    constexpr std::array ROWS = {4, 5, 6, 9};
    info_page page{
        format("Passwords of location %d", place.number.value()),
        {
            password_row(ui, ROWS[0], typed.location[0], labels[0],
                         "Up to 8 characters, case counts. Empty: unchanged. A - alone: nobody "
                         "is asked"),
            password_row(ui, ROWS[1], typed.location[1], labels[1], std::string(HELP)),
            password_row(ui, ROWS[2], typed.location[2], labels[2], std::string(HELP)),
            password_row(ui, ROWS[3], typed.master, labels[3],
                         "It signs on at level 1 anywhere. Up to 8 characters; empty: unchanged; "
                         "-: removed"),
        },
    };
    // Copied while the page is built. A location password that was typed but not applied still
    // shows as not set until a page is built after apply_to.
    const std::array<bool, 4> is_set = {
        !place.passwords[0].trimmed().empty(), !place.passwords[1].trimmed().empty(),
        !place.passwords[2].trimmed().empty(), context.master_password_set};
    // Runs before the fields do and tells whether each password is set without showing it. One
    // index serves ROWS, labels and is_set; 3 is the master password.
    page.decorate = [&ui, labels, ROWS, is_set] {
        for (std::size_t index = 0; index < labels.size(); ++index) {
            ui.print_at(ROWS[index], LEFT,
                        labels[index] + repeated(office::password::size(), FILL_DOT) +
                            (is_set[index] ? "    (set)" : "    (not set)"),
                        ATTR_TEXT);
        }
        ui.print_at(12, LEFT,
                    "Once password 1 is set, Enter alone signs on at a level that has no password.",
                    ATTR_TEXT);
    };
    return page;
}

// The fields write to two records: the colour set number goes into the config, at the index of
// this user, and the others into the station's settings.
info_page workstation_page(office_settings& settings, int user) {
    office::user_settings& station = settings.station.user;
    constexpr std::string_view COMMAND = "%s|·[&X";
    info_page page{
        format("Workstation %03d", user),
        {
            row(3, LEFT, {station.statement_copies, 2}, "Statement copies......... ", "%i|·[99",
                "How many statements a new case prints", within(station.statement_copies, 0, 99)),
            row(4, LEFT, {station.idle_minutes, 3}, "Idle minutes............. ", "%i|·[999",
                "Minutes without a key until the menu hides and asks again; 0: never",
                within(station.idle_minutes, 0, 999)),
            row(7, LEFT, {station.word_processing_command, 38}, "E  Word Processing...... ",
                COMMAND, "The command that menu entry E runs, its program first"),
            row(8, LEFT, {station.bookkeeping_command, 38}, "F  Bookkeeping.......... ", COMMAND,
                "Entry F's command; the bookkeeping files go to its program's directory"),
            row(9, LEFT, {station.data_finder_command, 38}, "G  Data Finder.......... ", COMMAND,
                "The command that menu entry G runs"),
            row(10, LEFT, {station.inventory_command, 38}, "I  Inventory............ ", COMMAND,
                "A program that stands in for the inventory; blank: the suite's own"),
            row(11, LEFT, {station.extra_command, 38}, "K  (no label)........... ", COMMAND,
                "The command that the menu's unlabelled entry K runs"),
        },
    };
    // Any other number has no entry in the array, so its page goes without the colour field.
    if (user >= 0 && user < office::WORKSTATION_COUNT) {
        std::uint8_t& number = settings.config.colour_set_numbers[user];
        // Placed third, between the idle minutes and the first command, so that the fields run
        // down the screen in order: rows 3, 4, 5, 7.
        page.fields.insert(
            page.fields.begin() + 2,
            row(5, LEFT, {number, 1}, "Menu colour set.......... ", "%c|·[9",
                "0 to 9: the colours of this workstation's menus (Ctrl-F5 there tries them)"));
    }
    return page;
}

info_page printer_page(office_settings& settings) {
    info_page page{"Printers of this workstation", {}};
    for (int slot = 0; slot < office::PRINTER_SLOTS; ++slot) {
        office::printer_slot& printer = settings.station.user.printers[slot];
        // Each slot takes two rows and a blank one: slot 0 has rows 4 and 5, slot 1 rows 7 and 8.
        const int at = 4 + 3 * slot;
        page.fields.push_back(row(at, LEFT, {printer.printer_number, 2},
                                  format("Slot %d: printer ", slot + 1), "%i|·[99",
                                  "The record of qv.prn that this slot prints with; 0 is the first",
                                  within(printer.printer_number, 0, 99)));
        page.fields.push_back(
            row(at, 24, printer.port, "Port ", CAPITALS_MASK, "The port: LPT1: to LPT4:"));
        page.fields.push_back(row(at, 36, printer.styles, "Prints ", CAPITALS_MASK,
                                  "What it prints: D documents, F forms, R reports, E envelopes"));
        for (int style = 0; style < office::STYLE_COUNT; ++style) {
            office::paper_setting& paper = printer.paper[style];
            // The styles stand side by side, 19 columns each, at 2, 21 and so on. The letter and
            // the paper share an index, so the label names the setting that is changed.
            const int column = LEFT + 19 * style;
            const char letter = office::STYLE_LETTERS[style];
            // The label is ten characters long, which puts the feed letter at column + 10. The two
            // offsets behind it have no labels, so their help lines alone tell them apart.
            page.fields.push_back(row(at + 1, column, paper.feed_mode,
                                      format("  %c: feed ", letter), "%s|·[!",
                                      "C continuous paper, S single sheets, M by hand (asks)"));
            page.fields.push_back(row(at + 1, column + 12, {paper.line_offset, 2}, "", "%i|·[99",
                                      "Lines to move everything down by"));
            page.fields.push_back(row(at + 1, column + 15, {paper.column_offset, 2}, "", "%i|·[99",
                                      "Columns to move everything right by"));
        }
    }
    return page;
}

info_page reminder_page(office::master_record& master) {
    info_page page{"Statement reminders", {}};
    for (int level = 0; level < 4; ++level) {
        for (int line = 0; line < 3; ++line) {
            // Three lines and a blank row for each level: level index 1 with line index 2 goes to
            // row 9, and the next level starts in row 11. The first label is 20 characters long,
            // so 20 blanks line up the other two.
            page.fields.push_back(
                row(3 + 4 * level + line, LEFT, master.reminders[level][line],
                    line == 0 ? format("Reminder level %d... ", level + 1) : std::string(20, ' '),
                    TEXT_MASK,
                    format("Line %d of what statements say at reminder level %d", line + 1,
                           level + 1)));
        }
    }
    return page;
}

info_page folder_page(office::master_record& master) {
    info_page page{"Folders", {}};
    for (int folder = 0; folder < office::FOLDER_COUNT; ++folder) {
        // Twelve folders to a column: index 12, shown as folder 13, goes to row 3, column 28. With
        // %2d every label is ten characters long, which leaves 16 columns for a name before the
        // next column starts.
        page.fields.push_back(row(3 + folder % 12, LEFT + 26 * (folder / 12),
                                  master.folder_names[folder], format("Folder %2d ", folder + 1),
                                  TEXT_MASK,
                                  "The name of a folder that every case has; blank: no folder"));
    }
    return page;
}

}  // namespace

// Tells the editor of entries that a comparison of the settings would miss, as they are not
// applied yet. Blank ones do not count.
bool typed_passwords::any() const {
    return !master.trimmed().empty() ||
           std::ranges::any_of(location,
                               [](const office::password& p) { return !p.trimmed().empty(); });
}

// An empty entry leaves the location's password as it was, REMOVE_PASSWORD blanks it, and anything
// else replaces it. The master password is not touched, since it belongs to no location and is
// handed over by the editor's save().
void typed_passwords::apply_to(location_record& location_settings) {
    for (std::size_t index = 0; index < location.size(); ++index) {
        office::password& typed = location[index];
        if (typed.trimmed() == REMOVE_PASSWORD) {
            location_settings.passwords[index] = office::password::padded();
        } else if (!typed.trimmed().empty()) {
            location_settings.passwords[index] = office::password::padded(typed.view());
        }
        // Emptied at once, or the next call would give the same password to another location.
        typed = {};
    }
}

// The editor calls this for each showing, so titles and references fit the present location. The
// context itself is needed only during the call.
info_page build_page(page_number page, const page_context& context) {
    switch (page) {
        case PAGE_LOCATION: return location_page(context.location);
        case PAGE_PASSWORDS: return password_page(context);
        case PAGE_WORKSTATION: return workstation_page(context.settings, context.user);
        case PAGE_PRINTERS: return printer_page(context.settings);
        case PAGE_REMINDERS: return reminder_page(context.settings.master);
        case PAGE_FOLDERS: return folder_page(context.settings.master);
        // Not a page but their number; it yields an empty page without title or fields.
        case PAGE_COUNT: break;
    }
    return {};
}

}  // namespace qv::companions
