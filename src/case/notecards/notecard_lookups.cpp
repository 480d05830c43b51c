/*
 * Checks what is typed in the case's notecard fields and offers a pick list when it matches no
 * card. pick_card runs that list, with notecard_editor behind it for adding and changing cards.
 * look_up_named serves references kept as name and id, look_up_coded those where the field's own
 * text is the key, and the payor and vendor checks insist on a card being found. Each check looks
 * at the way the field is left: going up passes at once, going forward tries the typed value
 * first, and any other way goes straight to the list.
 */
#include "case/notecards/notecard_lookups.h"

#include "case/notecards/notecard_cards.h"
#include "office/files/catalogue.h"
#include "office/texts.h"
#include "reclib/entry/field_slots.h"

namespace qv::cases {

using namespace office;
using namespace reclib;

namespace {

constexpr box CARD_LIST = {17, 8, 59, 17};
constexpr box DIRECTOR_LIST = {22, 8, 55, 17};
constexpr box GROUP_LIST = {10, 8, 68, 17};

// name_key orders the pick list and id_key serves the direct read, so both must be keys of the
// same card file.
struct card_lookup {
    int name_key;
    int id_key;
    std::string_view title;
};

// Opens the pick list on a file of cards of one type, whose editor is `screen_of`.
template <class Card, class Screen>
std::optional<Card> pick_card(case_program& app, record_file<Card>& file, int key,
                              std::string_view start, const box& area, std::string_view title,
                              std::vector<list_column> (*columns)(const Card&), Screen screen_of) {
    // The list and the editor share this one card: the list is given it to fill, and the editor
    // stores its bytes. The lambda holds it by reference, which is sound because lookup_list is
    // done before pick_card returns.
    Card card{};
    const auto editor = [&](edit_mode mode) {
        return notecard_editor(app, file, writable_bytes_of(card), screen_of(card), mode);
    };
    // The columns are made once, before the list has read anything, from the same card that the
    // list is given.
    if (lookup_list(app, file, card, {key, as_bytes(start), area, title, columns(card), editor})) {
        return card;
    }
    // Leaving the list without a choice gives an empty result, even if cards were added or changed
    // meanwhile.
    return std::nullopt;
}

template <class Card>
std::vector<list_column> name_and_office_phone(const Card& card) {
    return {card.name, card.office.phone};
}

std::vector<list_column> hospital_columns(const hospital_record& card) {
    return {card.name, card.contact.phone};
}

std::vector<list_column> cemetery_columns(const cemetery_record& card) {
    return {card.name, card.grounds.phone};
}

// A card named in the case by its name and identifier.
template <class Card, class Screen>
field_result look_up_named(case_program& app, const field_visit& visit, notecard_ref& ref,
                           const card_lookup& how, std::vector<list_column> (*columns)(const Card&),
                           Screen screen_of) {
    // Going back up must work whatever the field holds, or the user would be held in it.
    if (visit.way == direction::up) {
        return field_result::accept;
    }
    // Two leading blanks count as an empty field, whatever follows them. The id is cleared with
    // it, so that the case does not go on pointing at a card it no longer names.
    if (visit.way == direction::forward && is_blank(visit.field.text().substr(0, 2))) {
        ref.id = 0;
        return field_result::accept;
    }
    field_result result = field_result::accept;
    const bool opened = app.with_file<Card>([&](record_file<Card>& file) {
        Card card{};
        // A card chosen earlier passes without a list as long as its name is unchanged. With id 12
        // and SMITH in the case, card 12 named SMITH is accepted; if the user has typed SMYTHE
        // over it, the names differ and the list opens at SMYTHE. The comparison reads ref.name
        // while the list starts from the field's text, so the field visited has to be the one that
        // edits ref.name.
        if (visit.way == direction::forward && ref.id != 0 &&
            file.btrv_get(GET_EQUAL, how.id_key, ref.id, card) == BTRV_OK &&
            card.name == ref.name) {
            // Leaves the lambda only; the steps after with_file still run.
            return;
        }
        // Kept in a string of its own because pick_card takes only a view of it. The list is
        // started from the upper-case form, while the field keeps what was typed.
        const std::string typed = upper_case(visit.field.text());
        if (const std::optional<Card> chosen = pick_card(app, file, how.name_key, typed, CARD_LIST,
                                                         how.title, columns, screen_of)) {
            // Name and id are set together, so that the next visit finds them in agreement.
            static_cast<void>(visit.field.fill(chosen->name.view()));
            ref.id = chosen->id;
        }
    });
    // If the card file can't be opened, the name can't be checked, and the user stays in the
    // field.
    if (!opened) {
        result = field_result::stay;
    }
    // Applies after the list as well: a reference with a blank name must not keep an id.
    if (is_blank(ref.name)) {
        ref.id = 0;
    }
    return result;
}

std::vector<list_column> director_columns(const director_record& card) {
    return {card.code, card.name};
}

std::vector<list_column> group_columns(const group_record& card) {
    return {card.name, card.description};
}

// A card named in the case by a code of its own, which the list puts in the field.
template <class Card, class Code, class Screen>
field_result look_up_coded(case_program& app, const field_visit& visit, int key, Code Card::*code,
                           const box& area, std::string_view title,
                           std::vector<list_column> (*columns)(const Card&), Screen screen_of) {
    if (visit.way == direction::up ||
        (visit.way == direction::forward && is_blank(visit.field.text().substr(0, 2)))) {
        return field_result::accept;
    }
    const bool opened = app.with_file<Card>([&](record_file<Card>& file) {
        // Padding brings the typed text to the full width of the key, as needed for an exact read
        // and for the comparison after it.
        const Code typed = Code::padded(visit.field.text());
        Card card{};
        if (visit.way == direction::forward &&
            file.btrv_get(GET_EQUAL, key, typed, card) == BTRV_OK && card.*code == typed) {
            return;
        }
        const std::optional<Card> chosen =
            pick_card(app, file, key, visit.field.text(), area, title, columns, screen_of);
        // With no choice made the field keeps its text and is still accepted below, so a code that
        // is on no card can remain in the case. The payor and vendor checks are stricter.
        if (chosen) {
            static_cast<void>(visit.field.fill(((*chosen).*code).view()));
        }
    });
    // Only a file that did not open holds the user in the field.
    return opened ? field_result::accept : field_result::stay;
}

std::vector<list_column> payor_columns(const payor_record& card) {
    return {card.number, card.name, card.billing.phone};
}

// The client's billing address becomes the case's first responsible party.
void take_payor(case_program& app, const field_visit& visit, const payor_record& client) {
    // Name, address and phone are overwritten whatever they held before.
    bill_to_block& bill_to = app.case_detail.bill_to;
    bill_to.name = client.name;
    bill_to.address = client.billing.address;
    // The two phone fields are of different types, so the number is refitted to the 14 characters
    // of the case's field.
    bill_to.phone = text<14>::padded(client.billing.phone.view());
    // The values were changed behind the entry screen, so its slots for this block are shown
    // again.
    visit.slots.show(bill_to);
}

}  // namespace

field_result check_payor_number(case_program& app, const field_visit& visit) {
    // The number matters only for a payor account; in other cases anything typed passes, and the
    // file is not opened.
    if (visit.way == direction::up || !app.current_case.is_payor_account() ||
        (visit.way == direction::forward && is_blank(visit.field.text().substr(0, 2)))) {
        return field_result::accept;
    }
    // Stays false when the list is left without a pick, which keeps the user in the field. The
    // ways out are a valid number, a blank field going forward, or going up.
    bool chosen = false;
    const bool opened = app.with_file<payor_record>([&](record_file<payor_record>& file) {
        payor_record client{};
        if (visit.way == direction::forward &&
            file.btrv_get(GET_EQUAL, PAYOR_BY_NUMBER, text<9>::padded(visit.field.text()),
                          client) == BTRV_OK) {
            // A number typed in full is accepted as it is, and the responsible party is left
            // alone. Only a pick from the list copies the client's address, so edits made to it
            // survive another pass through this field.
            chosen = true;
            return;
        }
        if (const std::optional<payor_record> picked =
                pick_card(app, file, PAYOR_BY_NUMBER, visit.field.text(), {12, 8, 64, 17},
                          "TW Client", payor_columns, payor_card)) {
            static_cast<void>(visit.field.fill(picked->number.view()));
            take_payor(app, visit, *picked);
            chosen = true;
        }
    });
    return opened && chosen ? field_result::accept : field_result::stay;
}

field_result lookup_vendor(case_program& app, const field_visit& visit) {
    // Here the whole field must be blank to pass, not just its first two characters as in the
    // other checks.
    if (visit.way == direction::up || (visit.way == direction::forward && visit.field.is_blank())) {
        return field_result::accept;
    }
    bool chosen = false;
    const bool opened = app.with_file<vendor_record>([&](record_file<vendor_record>& file) {
        vendor_record vendor{};
        const text<9> typed = text<9>::padded(visit.field.text());
        if (visit.way == direction::forward &&
            file.btrv_get(GET_EQUAL, VENDOR_BY_NUMBER, typed, vendor) == BTRV_OK &&
            vendor.number == typed) {
            chosen = true;
            return;
        }
        const auto columns = [](const vendor_record& card) -> std::vector<list_column> {
            return {card.number, card.name, card.contact.phone};
        };
        // The plus sign turns the lambda into a plain function pointer. pick_card deduces its card
        // type from that parameter too, and deduction would fail on the lambda itself.
        if (const std::optional<vendor_record> picked =
                pick_card(app, file, VENDOR_BY_NUMBER, visit.field.text(), {12, 8, 64, 17},
                          "Vendor", +columns, vendor_card)) {
            static_cast<void>(visit.field.fill(picked->number.view()));
            chosen = true;
        }
    });
    // As with the payor, an unknown number is not accepted: either it is on file or a vendor is
    // picked.
    return opened && chosen ? field_result::accept : field_result::stay;
}

field_proc lookup_card(case_program& app, notecard_ref& ref, card_kind kind) {
    // The returned procedure holds `app` and `ref` by reference, so both must live as long as the
    // field table that uses it. `kind` is copied.
    return [&app, &ref, kind](const field_visit& visit) {
        switch (kind) {
            case card_kind::certifier:
                return look_up_named<doctor_record>(
                    app, visit, ref, {DOCTOR_BY_NAME, DOCTOR_BY_ID, "Certifier"},
                    name_and_office_phone<doctor_record>, doctor_card);
            case card_kind::hospital:
                return look_up_named<hospital_record>(
                    app, visit, ref, {HOSPITAL_BY_NAME, HOSPITAL_BY_ID, "Hospital"},
                    hospital_columns, hospital_card);
            case card_kind::cemetery:
                return look_up_named<cemetery_record>(
                    app, visit, ref, {CEMETERY_BY_NAME, CEMETERY_BY_ID, "Cemetery"},
                    cemetery_columns, cemetery_card);
            case card_kind::clergy:
                return look_up_named<clergy_record>(
                    app, visit, ref, {CLERGY_BY_NAME, CLERGY_BY_ID, "Clergy"},
                    name_and_office_phone<clergy_record>, clergy_card);
        }
        // Reached only if `kind` holds none of the four values; the field then passes unchecked.
        return field_result::accept;
    };
}

field_result lookup_director(case_program& app, const field_visit& visit) {
    return look_up_coded<director_record>(app, visit, DIRECTOR_BY_CODE, &director_record::code,
                                          DIRECTOR_LIST, "Director", director_columns,
                                          director_card);
}

field_result lookup_group(case_program& app, const field_visit& visit) {
    // A group has no separate code, so its name serves as the key and is what the list puts in the
    // field.
    return look_up_coded<group_record>(app, visit, GROUP_BY_NAME, &group_record::name, GROUP_LIST,
                                       "Group", group_columns, group_card);
}

}  // namespace qv::cases
