/*
 * Lets the user give a contract its finance code from a pick list and then edit the funding that
 * goes with it. check_finance_code opens the finance file, runs pick_finance_code, writes the
 * choice into the field and, when it departs from a remembered code, has changes_financing_type
 * ask first. A yes empties the contract's funding and moves the remembered code; a no puts the
 * remembered code's record back in place of the chosen one. edit_funding then runs on whichever
 * record results. finance_card and check_finance_type serve the editor inside the list.
 */
#include "case/preneed/finance_codes.h"

#include <optional>

#include "case/help_topics.h"
#include "case/preneed/funding.h"
#include "office/files/catalogue.h"
#include "office/texts.h"
#include "reclib/entry/field_slots.h"

namespace qv::cases {

using namespace office;
using namespace reclib;

namespace {

using finance_file = record_file<preneed_finance_record>;

constexpr box FINANCE_LIST = {17, 8, 59, 17};
constexpr box FINANCE_CARD = {21, 5, 57, 17};
constexpr int TYPE_NAME_ROW = 5;
constexpr int TYPE_NAME_COLUMN = 45;

// List, editor and result share the one `card`: the editor's fields write into it, and a
// successful lookup leaves the choice there to be copied out. Empty when nothing was chosen.
std::optional<preneed_finance_record> pick_finance_code(case_program& app, finance_file& file,
                                                        std::string_view typed) {
    preneed_finance_record card{};
    const auto edit_finance_card = [&](edit_mode mode) {
        return notecard_editor(app, file, writable_bytes_of(card), finance_card(card), mode);
    };
    if (lookup_list(app, file, card,
                    {FINANCE_BY_CODE,
                     as_bytes(typed.substr(0, card.code.size())),
                     FINANCE_LIST,
                     "PN Finance Code",
                     {card.code, card.name},
                     edit_finance_card})) {
        return card;
    }
    return std::nullopt;
}

// After a choice of another code than the remembered one. False when the user keeps the
// financing type: then `funder` becomes the remembered code's record again, if it can be read.
bool changes_financing_type(case_program& app, finance_file& file, const text<4>& remembered,
                            preneed_finance_record& funder) {
    const std::string_view question = "Do you really want to change the financing type? (Y/N) Y";
    app.print_row(MESSAGE_ROW, question);
    app.goto_rc(MESSAGE_ROW, static_cast<int>(question.size()));  // on the Y
    const bool changes = app.ask_yes_no(asking::default_no) == answer::yes;
    app.put_string_attr(changes ? "Y" : "N", ATTR_BRIGHT);
    if (!changes) {
        preneed_finance_record kept{};
        if (file.btrv_get(GET_EQUAL, FINANCE_BY_CODE, remembered, kept) == BTRV_OK) {
            funder = kept;
        } else {
            app.show_message(format("Can't find last finance code record - %d", file.status()));
        }
    }
    app.clear_row(MESSAGE_ROW);
    return changes;
}

}  // namespace

// The fields are bound to `card`, which must therefore outlive the returned screen.
card_screen finance_card(preneed_finance_record& card) {
    field_table fields = {
        {5, 22, card.code, no_check, TOPIC_TEXT},
        {5, 36, {card.finance_type}, check_finance_type, TOPIC_CODE},
        {7, 22, card.name, no_check, TOPIC_TEXT},
        {8, 22, card.address[0], no_check, TOPIC_TEXT},
        {9, 22, card.address[1], no_check, TOPIC_TEXT},
        {10, 22, card.address[2], no_check, TOPIC_CITY_LINE},
        {11, 22, card.contact_name, no_check, TOPIC_PERSON},
        {11, 43, card.phone, no_check, TOPIC_NUMBER},
        {12, 22, card.routing_number, no_check, TOPIC_NUMBER},
        {12, 39, card.tax_number, no_check, TOPIC_NUMBER},
    };
    // The notes take rows 14 to 17, the last being the bottom row of FINANCE_CARD.
    for (int line = 0; line < 4; ++line) {
        fields.push_back({14 + line, 22, card.notes[line], no_check, TOPIC_TEXT});
    }
    // Its window has neither caption nor headings.
    return {SCREEN_FINANCE_CODE, FINANCE_CARD, "", std::move(fields), {}};
}

field_result check_finance_type(const field_visit& visit) {
    std::string_view name;
    // Each name is padded to nine characters so that it covers the one before: a bare "Trust" over
    // "Insurance" would leave "Trustance".
    switch (visit.field.text().front()) {
        case FINANCE_TRUST: name = "Trust    "; break;
        case FINANCE_INSURANCE: name = "Insurance"; break;
        case FINANCE_CONTRACT: name = "Contract "; break;
        default:
            visit.app.show_message("You must enter I, T or C to continue.");
            return field_result::stay;
    }
    visit.app.print_at(TYPE_NAME_ROW, TYPE_NAME_COLUMN, name, ATTR_BRIGHT);
    return field_result::accept;
}

field_result check_finance_code(case_program& app, preneed_contract& contract, text<4>& remembered,
                                const field_visit& visit) {
    // Going up skips the list. Since a list left without a choice holds the cursor here, this is
    // the way out for a user who wants none.
    if (visit.way == direction::up) {
        return field_result::accept;
    }
    std::optional<preneed_finance_record> funder;
    const bool opened = app.with_file<preneed_finance_record>([&](finance_file& file) {
        funder = pick_finance_code(app, file, visit.field.text());
        if (!funder) {
            return;
        }
        static_cast<void>(visit.field.fill(funder->code.view()));
        // Compared trimmed, so that padding makes no difference of code. With nothing remembered
        // there is no earlier type to give up, and no question.
        if (!is_blank(remembered) && funder->code.trimmed() != remembered.trimmed()) {
            const text<4> chosen = funder->code;
            if (changes_financing_type(app, file, remembered, *funder)) {
                // The account number lies outside `finance`, so it survives the clearing.
                contract.finance = {};
                remembered = chosen;
            }
        }
    });
    if (!opened || !funder) {
        return field_result::stay;
    }
    edit_funding(app, contract, *funder);
    return field_result::accept;
}

}  // namespace qv::cases
