/*
 * Handles what lies behind the merchandise and cash advance descriptions on page 4. The way the
 * user leaves a description decides what happens: forward opens a small entry drawn over the same
 * row, and lookup sends the merchandise line to the inventory program. The line is found from the
 * buffer that the field edits, so the procedures need no line number. An inventory answer is
 * written to the line and, for a casket, urn or vault, to the case detail as well.
 */
#include "case/merchandise/merchandise.h"

#include "case/help_topics.h"
#include "case/notecards/notecard_lookups.h"
#include "case/pages/page_fields.h"
#include "office/records/parameter_blocks.h"
#include "office/records/transaction_codes.h"
#include "office/texts.h"
#include "reclib/entry/field_slots.h"
#include "reclib/entry/mask.h"
#include "reclib/entry/run_screen.h"

namespace qv::cases {

using namespace office;
using namespace reclib;

namespace {

constexpr int LEFT_DESCRIPTION_COLUMN = 6;

// The line whose description the cursor is in.
merchandise_line* line_of(case_program& app, const field_visit& visit) {
    for (merchandise_line& line : app.case_detail.merchandise) {
        // Compares the buffer being edited, not its text, so two lines with the same description
        // are not confused.
        if (visit.field.edits(line.description)) {
            return &line;
        }
    }
    return nullptr;
}

bool has_company(const case_program& app) {
    return !is_blank(app.info.location.company_id);
}

// Only a reminder: a blank stock number is accepted after the message.
field_result check_stock_number(case_program& app, const field_visit& visit) {
    if (visit.field.is_blank()) {
        app.show_message("You should enter a stock number here.");
    }
    return field_result::accept;
}

// Text without a leading number counts as 0 and brings the message, but the value is accepted all
// the same.
field_result check_quantity(case_program& app, const field_visit& visit) {
    if (leading_int(visit.field.text()) == 0) {
        app.show_message("You should enter at least 1 here if merchandise was sold.");
    }
    return field_result::accept;
}

field_result edit_link(case_program& app, const field_visit& visit, merchandise_line& line) {
    const bool company = has_company(app);
    const access_rights rights = app.access_level;
    // With a company id on the location, the entry shows the cost alone and is open to owners.
    // Without one, it needs full rights. Other users pass on as if there were nothing to enter.
    if (company ? !rights.is_owner() : !rights.has_full_rights()) {
        return field_result::accept;
    }
    const int row = visit.field.def().row;
    // Lines stand in two halves of the page, and the description's column tells which one this is.
    // The entry's columns follow from it: 20, 25 and 29 on the left, 60, 65 and 69 on the right.
    const bool left = visit.field.def().column == LEFT_DESCRIPTION_COLUMN;
    const int stock_column = left ? 20 : 60;
    field_table inline_fields;
    std::string_view bracket = " [          ]";
    if (company) {
        inline_fields.push_back({row,
                                 stock_column,
                                 {line.cost, 8},
                                 no_check,
                                 TOPIC_NUMBER,
                                 std::string("%f|·[99999.99"_cp),
                                 "",
                                 "merchandise cost"});
    } else {
        inline_fields.push_back({row, stock_column, line.stock_number,
                                 with(app, check_stock_number), TOPIC_TEXT,
                                 std::string("%s|·[&!"_cp), "", "inventory stock number"});
        inline_fields.push_back({row,
                                 left ? 25 : 65,
                                 {line.quantity, 3},
                                 with(app, check_quantity),
                                 TOPIC_NUMBER,
                                 std::string("%i|·[&9"_cp),
                                 "",
                                 "quantity"});
        // Others with full rights get the stock number and quantity; an owner gets the cost as a
        // third field, which needs the wider bracket.
        if (rights.is_owner()) {
            bracket = " [                   ]";
            inline_fields.push_back(
                {row,
                 left ? 29 : 69,
                 {line.cost, 8},
                 no_check,
                 TOPIC_NUMBER,
                 std::string("%f|·[99999.99"_cp),
                 "",
                 "merchandise cost, optional if integrated with Quarrow Tallion"});
        }
    }
    const covered_screen covered(app);
    app.print_at(row, stock_column - 3, bracket, ATTR_TEXT);
    // However the small entry ends, its values are already in the line and the description is
    // accepted.
    static_cast<void>(run_screen(app, inline_fields));
    return field_result::accept;
}

// Asks the inventory for an item; the line takes what it answers.
field_result reserve(case_program& app, const field_visit& visit, merchandise_line& line) {
    const case_record& current = app.current_case;
    // Neither this check nor the next one changes the line; the cursor simply moves on.
    if (is_blank(current.key.name)) {
        app.show_briefly(PROMPT_ROW,
                         "Can't reserve Merchandise without a name for this arrangement.", 1.0);
        return field_result::accept;
    }
    if (line.code == 0) {
        app.show_briefly(PROMPT_ROW, "Select a Merchandise GL Code first.", 1.0);
        return field_result::accept;
    }
    invxfce_block block{};
    block.code = line.code;
    // The line's present reservation goes along, and the block brings back the one that holds from
    // now on.
    block.reservation = line.reservation;
    // Where the case's other dependents are: what a new case files follows its first save.
    block.owner = app.dependents_key();
    block.case_type = current.case_type;
    block.details = text<30>(visit.field.text());
    block.location = current.location;
    // Used both ways: it goes out with the case's status and is read below as the inventory's
    // verdict.
    block.result = current.status;
    const platform::child_result result =
        app.pc.children.run_with_block("invxfce", block, {format("%d", app.access_level.level)});
    if (!result.started()) {
        app.show_briefly(PROMPT_ROW, "The inventory is not installed; nothing was reserved.", 1.0);
        return field_result::accept;
    }
    // Until the inventory has run to its end, the block holds only what it was given.
    if (!result.succeeded()) {
        app.show_briefly(PROMPT_ROW, "The inventory gave no answer; the line is unchanged.", 1.0);
        return field_result::accept;
    }
    // From here on the block holds the inventory's answer, and the line is overwritten with it.
    line.reservation = block.reservation;
    if (line.reservation != 0) {
        app.note_filed(dependent::reservation);
    }
    // Without a reservation the block is emptied, so that the assignments below clear the line's
    // stock number, quantity, cost and amount. The numbers are zeroed after the fill, because
    // bytes of spaces do not read as 0.
    if (line.reservation == 0) {
        std::ranges::fill(writable_bytes_of(block), std::byte{' '});
        block.reservation = 0;
        block.quantity = 0;
        block.cost = 0;
        block.amount = 0;
    }
    if (block.result == RESERVATION_ACCEPTED) {
        // Filled through the field and not the record; at most the first 24 characters are used.
        static_cast<void>(visit.field.fill(block.description.view().substr(0, 24)));
    }
    line.cost = block.cost;
    line.quantity = block.quantity;
    line.stock_number = block.stock_number;
    line.amount = block.amount;
    // The amount is another field of the page, so it has to be shown anew here.
    visit.slots.show(line.amount);
    case_detail_record& detail = app.case_detail;
    // These three kinds also have a place of their own in the case detail, which is kept in step
    // with the line.
    switch (block.code) {
        case CODE_CASKET:
            detail.casket.description = text<21>(block.description.view());
            detail.casket.model = block.model;
            detail.casket.manufacturer_code = block.manufacturer_code;
            detail.casket.details = block.details;
            break;
        case CODE_URN:
            detail.urn.description = text<21>(block.description.view());
            detail.urn.model = block.model;
            break;
        case CODE_VAULT:
            detail.vault.description = text<21>(block.description.view());
            detail.vault.model = block.model;
            break;
        default: break;
    }
    // With nothing reserved, the cursor stays on the description so that the user can try again or
    // type.
    return line.reservation == 0 ? field_result::stay : field_result::accept;
}

}  // namespace

field_result edit_merchandise_link(case_program& app, const field_visit& visit) {
    merchandise_line* const line = line_of(app, visit);
    // A field that edits none of the merchandise descriptions is accepted untouched.
    if (line == nullptr) {
        return field_result::accept;
    }
    const char status = app.current_case.status;
    if (visit.way == direction::lookup) {
        // Cases with the status of a model or a payor summary reserve nothing.
        return status == STATUS_MODEL || status == STATUS_PAYOR_SUMMARY
                   ? field_result::accept
                   : reserve(app, visit, *line);
    }
    // Moving backward, for example, passes through without opening the entry.
    return visit.way == direction::forward ? edit_link(app, visit, *line) : field_result::accept;
}

field_result edit_cash_advance_vendor(case_program& app, const field_visit& visit) {
    // A vendor is asked for only when there is a description, and only on the way forward.
    if (visit.way != direction::forward || visit.field.is_blank()) {
        return field_result::accept;
    }
    for (cash_advance_line& line : app.case_detail.cash_advances) {
        if (!visit.field.edits(line.description)) {
            continue;
        }
        const int row = visit.field.def().row;
        // The vendor entry starts at column 9 for a line in the left half and 49 for one in the
        // right.
        const int vendor_column = visit.field.def().column == LEFT_DESCRIPTION_COLUMN ? 9 : 49;
        const field_table vendor = {
            {row, vendor_column, line.vendor_number, with(app, lookup_vendor), TOPIC_TEXT,
             std::string("%s|•[&!"_cp), "Vendor: ", "Enter the vendor code"}};
        const covered_screen covered(app);
        app.print_at(row, vendor_column - 3, " [                   ]  ", ATTR_TEXT);
        static_cast<void>(run_screen(app, vendor));
    }
    return field_result::accept;
}

void mark_merchandise_lookups(field_table& page4) {
    // The description is the second field of a line, hence the + 1; stepping by FIELDS_PER_LINE
    // reaches the same field of the next line.
    for (std::size_t number = FIRST_MERCHANDISE_FIELD + 1; number < page4.size();
         number += FIELDS_PER_LINE) {
        std::string& mask = page4[number].mask;
        // One character is exchanged in place, so the rest of the mask stays as it was. A mask
        // without the dot is left alone.
        if (const std::size_t fill = mask.find(FILL_DOT); fill != std::string::npos) {
            mask[fill] = FILL_LOOKUP;
        }
    }
}

}  // namespace qv::cases
