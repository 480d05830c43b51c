// The notecards of the office, each kind on a screen in a window of its own, and the editor that
// adds and changes them from a pick list.
#pragma once

#include <functional>
#include <string_view>

#include "case/case_program.h"
#include "office/records/notecards.h"
#include "reclib/entry/field_table.h"
#include "reclib/lookup/lookup_list.h"

namespace qv::cases {

struct card_screen {
    reclib::screen_id screen;
    reclib::box window;
    std::string_view caption;  // in the window's top line, unless empty
    reclib::field_table fields;
    std::function<void(reclib::display&)> draw_texts;  // the headings inside the window
};

card_screen doctor_card(office::doctor_record& card);
card_screen hospital_card(office::hospital_record& card);
card_screen cemetery_card(office::cemetery_record& card);
card_screen clergy_card(office::clergy_record& card);
card_screen director_card(office::director_record& card);
card_screen group_card(office::group_record& card);
card_screen payor_card(office::payor_record& card);
card_screen vendor_card(office::vendor_record& card);

// Edits the card in `record`, which its fields refer to, and stores it. True when it did.
bool notecard_editor(case_program& app, office::btrv_file& file, byte_span record, card_screen card,
                     reclib::edit_mode mode);

}  // namespace qv::cases
