/*
 * Compares the notecards named in the case in hand with the cards on file and lets the user settle
 * a difference. check_notecards hands references into app.case_detail to check_card, which opens
 * the card file, reads the card by its id and compares the names. If they differ or the card is
 * gone, settle_mismatch asks what to do and may run the pick list or the editor on the same open
 * file. Its answers change the case in memory only; nothing here writes the case to its own file.
 */
#include "case/notecards/notecard_check.h"

#include "case/notecards/notecard_cards.h"
#include "office/files/catalogue.h"
#include "office/texts.h"

namespace qv::cases {

using namespace office;
using namespace reclib;

namespace {

constexpr box MISMATCH_WINDOW = {7, 8, 71, 18};
constexpr std::string_view NOT_FOUND = "RECORD NOT FOUND";

struct checked_card {
    std::string_view label;
    notecard_ref& ref;
};

enum class choice { leave, corrected };

template <class Card>
std::vector<list_column> card_columns(const Card& card) {
    return {card.name};
}

// Asks what to do about a card whose name differs from the case's copy. `stored` is the card
// when it was found.
template <class Card>
void settle_mismatch(case_program& app, record_file<Card>& file, const checked_card& checked,
                     const std::optional<Card>& stored, int id_key,
                     card_screen (*screen_of)(Card&)) {
    const covered_screen covered(app, MISMATCH_WINDOW);
    app.print_at(7, 8, "\xB5" + format(" %s record mismatch ", std::string(checked.label).c_str()),
                 ATTR_CAPTION);
    app.put_string_attr("\xC6", ATTR_TEXT);
    // The precision in %.30s limits the name to 30 characters, which keeps the line within the
    // window.
    app.print_at(9, 8, format("Data from Arrangement Record: %.30s", checked.ref.name.raw().data()),
                 ATTR_TEXT);
    app.print_at(10, 10,
                 format("does not match data from file:  %.30s",
                        stored ? stored->name.raw().data() : NOT_FOUND.data()),
                 ATTR_TEXT);
    const std::string label(checked.label);
    // Without a card on file there is nothing to copy from, so C is not offered. The key is still
    // recognised below and answered with a refusal.
    if (stored) {
        app.print_at(14, 13, "C = Correct the Arrangement Record.", ATTR_TEXT);
    }
    app.print_at(15, 13,
                 format("L = Locate the %s record shown in the Arrangement.", label.c_str()),
                 ATTR_TEXT);
    app.print_at(16, 13, format("D = Define a new %s record.", label.c_str()), ATTR_TEXT);
    app.print_at(17, 13, "Q = Don't do anything", ATTR_TEXT);
    app.print_at(12, 10, "What would you like to do? ", ATTR_BRIGHT);
    app.beep();
    for (;;) {
        // Folding to upper case lets small letters work as well. The loop ends only on F3, Q, L, D
        // or an accepted C; other keys bring up a short message and the question stands.
        const key_code key = to_upper(app.get_key());
        if (key == KEY_F3 || key == 'Q') {
            return;
        }
        if (key == 'C') {
            if (!stored) {
                app.refuse(PROMPT_ROW,
                           "The NOTECARD record was not found, you can't correct the case "
                           "information.",
                           2.0);
                continue;
            }
            // Only the name is copied, because `stored` was found by the id that the case already
            // holds.
            checked.ref.name = stored->name;
            return;
        }
        if (key == 'L') {
            // A card of its own for the list to work on, so browsing leaves `stored` as it was
            // found.
            Card card{};
            // The screen is built anew at each call, since notecard_editor uses up the one it
            // gets.
            const auto editor = [&](edit_mode mode) {
                return notecard_editor(app, file, writable_bytes_of(card), screen_of(card), mode);
            };
            if (lookup_list(app, file, card,
                            {0,
                             checked.ref.name,
                             {17, 8, 59, 17},
                             checked.label,
                             card_columns(card),
                             editor})) {
                // Another card may have been picked, so name and id are replaced together. If the
                // list is left without a choice, the case keeps both, and the question is not
                // asked again.
                checked.ref = {card.name, card.id};
            }
            return;
        }
        if (key == 'D') {
            Card card{};
            // The new card starts with the name from the case, so the user needs to add only the
            // rest.
            card.name = checked.ref.name;
            if (notecard_editor(app, file, writable_bytes_of(card), screen_of(card),
                                edit_mode::add) &&
                file.btrv_get(GET_EQUAL, id_key, card.id, card) == BTRV_OK) {
                checked.ref.id = card.id;
            }
            return;
        }
        constexpr std::string_view BAD_CHOICE = "Bad Choice!";
        app.print_at(12, 39, BAD_CHOICE, ATTR_TEXT);
        app.wait_seconds(1.0);
        app.print_at(12, 39, repeated(BAD_CHOICE.size(), ' '), ATTR_TEXT);
    }
}

template <class Card>
void check_card(case_program& app, const checked_card& checked, int id_key,
                card_screen (*screen_of)(Card&)) {
    // A card typed by name only has id 0 and can't be looked up by id, and a blank name leaves
    // nothing to compare. Both pass without a message.
    if (checked.ref.id == 0 || is_blank(checked.ref.name)) {
        return;
    }
    record_file<Card> file = app.files.file<Card>();
    if (file.btrv_open() != BTRV_OK) {
        app.show_file_error("Can't open", file);
        return;
    }
    Card card{};
    // There are three outcomes. With id 12 and the name SMITH in the case, a card 12 named SMITH
    // is reported as OK, while a card 12 named SMITH JR, or no card 12 at all, leads to the
    // question. Any other status is a file error and is only reported, so that a read failure is
    // not taken for a missing card.
    const btrv_status status = file.btrv_get(GET_EQUAL, id_key, checked.ref.id, card);
    if (status != BTRV_OK && status != BTRV_KEY_NOT_FOUND) {
        app.show_message(format("Can't locate record %d in %s - %d", int{checked.ref.id},
                                file.path().c_str(), status));
    } else if (status == BTRV_OK && card.name == checked.ref.name) {
        app.show_briefly(PROMPT_ROW, format("Checked %s - OK!", std::string(checked.label).c_str()),
                         0.1);
    } else {
        // An empty optional tells settle_mismatch that the card is missing, as opposed to renamed.
        settle_mismatch(app, file, checked,
                        status == BTRV_OK ? std::optional<Card>(card) : std::nullopt, id_key,
                        screen_of);
    }
    app.close_side_file(file);
}

}  // namespace

void check_notecards(case_program& app) {
    // A reference, not a copy, so corrections reach the case in hand.
    case_detail_record& detail = app.case_detail;
    check_card<hospital_record>(app, {"Hospital", detail.hospital}, HOSPITAL_BY_ID, hospital_card);
    check_card<doctor_record>(app, {"Certifier", detail.certifier}, DOCTOR_BY_ID, doctor_card);
    check_card<doctor_record>(app, {"Certifier", detail.nosology.attending_doctor}, DOCTOR_BY_ID,
                              doctor_card);
    check_card<clergy_record>(app, {"Clergy", detail.clergy[0]}, CLERGY_BY_ID, clergy_card);
    check_card<clergy_record>(app, {"Clergy", detail.clergy[1]}, CLERGY_BY_ID, clergy_card);
    check_card<cemetery_record>(app, {"Cemetery", detail.funeral.cemetery}, CEMETERY_BY_ID,
                                cemetery_card);
    check_card<cemetery_record>(app, {"Cemetery", detail.additional_dispositions[0].cemetery},
                                CEMETERY_BY_ID, cemetery_card);
    check_card<cemetery_record>(app, {"Cemetery", detail.additional_dispositions[1].cemetery},
                                CEMETERY_BY_ID, cemetery_card);
    // Removes the last "Checked" message.
    app.clear_row(PROMPT_ROW);
}

}  // namespace qv::cases
