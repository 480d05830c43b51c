/*
 * Builds the entry screen for each kind of notecard and runs the editor that stores a card. A
 * builder such as doctor_card ties table fields to the members of the card it is given and returns
 * them with a window, a caption and, where needed, a function that draws headings. notecard_editor
 * takes that result with the bytes of the same card, so what is typed lands in the card and goes
 * from there to the Btrieve file. Field and heading positions count from the corner of the screen,
 * not of the window, so a window can't be moved without moving its contents.
 */
#include "case/notecards/notecard_cards.h"

#include "case/help_topics.h"
#include "reclib/entry/run_screen.h"

namespace qv::cases {

using namespace office;
using namespace reclib;

namespace {

// Boxes run left, top, right, bottom, while fields and print_at take the row before the column.
// This one covers columns 8 to 71 and rows 5 to 16, so a field at {6, 9} sits just inside its top
// left corner.
constexpr box WIDE_CARD = {8, 5, 71, 16};
constexpr box NARROW_CARD = {24, 5, 55, 16};
// Reaches one row beyond the narrow card at the top and at the bottom, because eight fields, the
// Notes heading and four notes take up rows 5 to 17.
constexpr box DIRECTOR_CARD = {24, 4, 55, 17};
constexpr box GROUP_CARD = {13, 11, 66, 14};

// Uses the fixed rows 10 to 13, which on a wide card lie between the block headings on row 9 and
// the Notes heading on row 14. Two calls with columns 9 and 41 put two blocks side by side.
void add_contact(field_table& fields, contact_block& contact, int column) {
    fields.push_back({10, column, contact.address.line_1, no_check, TOPIC_TEXT});
    fields.push_back({11, column, contact.address.line_2, no_check, TOPIC_TEXT});
    fields.push_back({12, column, contact.address.city_line, no_check, TOPIC_TEXT});
    fields.push_back({13, column, contact.phone, no_check, TOPIC_TEXT});
}

// Four lines of notes, two in each half of a wide card.
void add_wide_notes(field_table& fields, notecard_notes& notes) {
    for (int line = 0; line < 4; ++line) {
        fields.push_back({15 + line % 2, line < 2 ? 9 : 41, notes[line], no_check, TOPIC_TEXT});
    }
}

// The window must have room down to first_row + 3. The vendor card passes 15, so its last note is
// on row 18, the bottom row of its box.
void add_column_notes(field_table& fields, notecard_notes& notes, int first_row) {
    for (int line = 0; line < 4; ++line) {
        fields.push_back({first_row + line, 25, notes[line], no_check, TOPIC_TEXT});
    }
}

// One string holds both headings, and the blanks inside it place the second over the right block.
// A longer or shorter first heading needs the blanks adjusted.
void two_blocks(display& ui, std::string_view headings, int column) {
    ui.print_at(9, column, headings, ATTR_TEXT);
    ui.print_at(14, 37, "Notes", ATTR_TEXT);
}

}  // namespace

// The card must outlive the screen returned, here and in the other builders.
card_screen doctor_card(doctor_record& card) {
    field_table fields = {
        {6, 9, card.name, no_check, TOPIC_TEXT},
        {7, 9, card.license, no_check, TOPIC_TEXT},
    };
    add_contact(fields, card.office, 9);
    add_contact(fields, card.home, 41);
    add_wide_notes(fields, card.notes);
    return {SCREEN_DOCTOR, WIDE_CARD, "Certifier Notecard", std::move(fields),
            [](display& ui) { two_blocks(ui, "Office                           Home", 21); }};
}

// The address is laid out by hand from row 7, since add_contact can only start at row 10.
card_screen hospital_card(hospital_record& card) {
    field_table fields = {
        {6, 25, card.name, no_check, TOPIC_TEXT},
        {7, 25, card.contact.address.line_1, no_check, TOPIC_TEXT},
        {8, 25, card.contact.address.line_2, no_check, TOPIC_TEXT},
        {9, 25, card.contact.address.city_line, no_check, TOPIC_TEXT},
        {10, 25, card.contact.phone, no_check, TOPIC_TEXT},
        {10, 38, card.county, no_check, TOPIC_TEXT},
    };
    add_column_notes(fields, card.notes, 12);
    return {SCREEN_HOSPITAL, NARROW_CARD, "Hospital Notecard", std::move(fields),
            [](display& ui) { ui.print_at(11, 37, "Notes", ATTR_TEXT); }};
}

card_screen cemetery_card(cemetery_record& card) {
    field_table fields = {
        {6, 9, card.name, no_check, TOPIC_TEXT},
        {6, 41, card.caretaker_name, no_check, TOPIC_TEXT},
        {7, 9, card.county, no_check, TOPIC_TEXT},
    };
    add_contact(fields, card.grounds, 9);
    add_contact(fields, card.caretaker, 41);
    add_wide_notes(fields, card.notes);
    return {SCREEN_CEMETERY, WIDE_CARD, "Cemetery Notecard", std::move(fields),
            [](display& ui) { two_blocks(ui, "Cemetery                       Caretaker", 20); }};
}

card_screen clergy_card(clergy_record& card) {
    field_table fields = {
        {6, 9, card.name, no_check, TOPIC_TEXT},
        {6, 41, {card.church, 30}, no_check, TOPIC_TEXT},
        {7, 9, card.denomination, no_check, TOPIC_TEXT},
    };
    add_contact(fields, card.office, 9);
    add_contact(fields, card.home, 41);
    add_wide_notes(fields, card.notes);
    return {SCREEN_CLERGY, WIDE_CARD, "Clergy Notecard", std::move(fields),
            [](display& ui) { two_blocks(ui, "Office                           Home", 21); }};
}

card_screen director_card(director_record& card) {
    field_table fields = {
        {5, 25, card.code, no_check, TOPIC_TEXT},
        {6, 25, card.name, no_check, TOPIC_TEXT},
        {7, 25, card.contact.address.line_1, no_check, TOPIC_TEXT},
        {8, 25, card.contact.address.line_2, no_check, TOPIC_TEXT},
        {9, 25, card.contact.address.city_line, no_check, TOPIC_TEXT},
        {10, 25, card.contact.phone, no_check, TOPIC_TEXT},
        {11, 25, card.director_license, no_check, TOPIC_TEXT},
        {12, 25, card.embalmer_license, no_check, TOPIC_TEXT},
    };
    add_column_notes(fields, card.notes, 14);
    return {SCREEN_DIRECTOR, DIRECTOR_CARD, "Director Notecard", std::move(fields),
            [](display& ui) { ui.print_at(13, 37, "Notes", ATTR_TEXT); }};
}

// This card has neither headings nor notes, so draw_texts stays empty.
card_screen group_card(group_record& card) {
    return {SCREEN_GROUP,
            GROUP_CARD,
            "Group Notecard",
            {
                {12, 14, card.name, no_check, TOPIC_TEXT},
                {13, 14, card.description, no_check, TOPIC_TEXT},
            },
            {}};
}

card_screen payor_card(payor_record& card) {
    field_table fields = {
        {7, 9, card.number, no_check, TOPIC_TEXT},
        {9, 9, card.name, no_check, TOPIC_TEXT},
        {9, 41, card.contact_name, no_check, TOPIC_TEXT},
    };
    // Row 9 holds the two names here, so each block continues the name above it: the contact under
    // contact_name at column 41, the billing address under the client's name at column 9. That
    // leaves no row for block headings, and only Notes is drawn.
    add_contact(fields, card.contact, 41);
    add_contact(fields, card.billing, 9);
    add_wide_notes(fields, card.notes);
    return {SCREEN_PAYOR, {8, 7, 71, 16}, "TW Client Notecard", std::move(fields), [](display& ui) {
                ui.print_at(14, 37, "Notes", ATTR_TEXT);
            }};
}

card_screen vendor_card(vendor_record& card) {
    field_table fields = {
        {6, 25, card.number, no_check, TOPIC_TEXT},
        {7, 25, card.name, no_check, TOPIC_TEXT},
        {8, 25, card.contact_name, no_check, TOPIC_TEXT},
        {9, 25, card.contact.address.line_1, no_check, TOPIC_TEXT},
        {10, 25, card.contact.address.line_2, no_check, TOPIC_TEXT},
        {11, 25, card.contact.address.city_line, no_check, TOPIC_TEXT},
        {12, 25, card.contact.phone, no_check, TOPIC_TEXT},
    };
    add_column_notes(fields, card.notes, 15);
    return {SCREEN_VENDOR, {24, 6, 56, 18}, "Vendor Notecard", std::move(fields), [](display& ui) {
                ui.print_at(14, 37, "Notes", ATTR_TEXT);
            }};
}

// `record` has to be the bytes of the very card that the fields refer to, or the file would get
// something other than what was typed. The fields are moved out of `card`, so each edit needs a
// newly built card_screen.
bool notecard_editor(case_program& app, btrv_file& file, byte_span record, card_screen card,
                     edit_mode mode) {
    const help_block kept_help = app.help;
    bool stored = false;
    {
        // The block bounds the life of the window. The loaded screen, declared later, is destroyed
        // first, then the covered screen, and only after both are the status rows cleared and the
        // old help put back.
        const covered_screen covered(app, card.window);
        if (!card.caption.empty()) {
            app.draw_frame_caption(card.window.top, card.window.left, card.caption);
        }
        // Calling an empty std::function throws, so a card without headings must skip this.
        if (card.draw_texts) {
            card.draw_texts(app);
        }
        app.clear_status_rows();
        app.print_row(PROMPT_ROW, " NOTECARD entry/modify...");
        app.print_row(LAST_ROW, "  When finished, Press F1:SAVE or F3:QUIT.");
        app.set_help(NO_TOPIC, HELP_NOTECARD);
        const loaded_screen screen(app, card.screen, std::move(card.fields));
        // F3 alone gives up the edit; any other key that ends the run stores the card. After F3
        // the typed text is still in the caller's card, so callers must go by the returned value
        // and not by the card's contents.
        if (screen.run() == KEY_F3) {
            app.print_row(LAST_ROW, "Not Saved");
        } else {
            const bool adds = mode == edit_mode::add;
            // A Btrieve update applies to the record the file is positioned on. To change a card,
            // the caller must have read it through this same `file`, with no other read on it in
            // between.
            const btrv_status status = adds ? file.btrv_insert(record) : file.btrv_update(record);
            if (status == BTRV_OK) {
                stored = true;
                app.print_row(LAST_ROW, adds ? "Inserted..." : "Saved...");
            } else {
                app.show_message(format(adds ? "Error inserting record in %s - code %d"
                                             : "Error updating record in %s - code %d",
                                        file.path().c_str(), status));
            }
        }
        // Keeps the result on the last row long enough to be read, as the rows are cleared right
        // after the block.
        app.wait_seconds(1.0);
    }
    app.clear_status_rows();
    app.help = kept_help;
    return stored;
}

}  // namespace qv::cases
