// The fields of the case pages that name a notecard: typing a few letters and leaving the field,
// or F2, finds the card in a pick list, where Ins adds one and F2 changes one.
#pragma once

#include "case/case_program.h"
#include "office/records/blocks.h"
#include "reclib/entry/field_table.h"

namespace qv::cases {

enum class card_kind { certifier, hospital, cemetery, clergy };

// For a field that holds the card's name in `ref`, which also takes the card's identifier.
reclib::field_proc lookup_card(case_program& app, office::notecard_ref& ref, card_kind kind);
// For a field that holds a director's code.
reclib::field_result lookup_director(case_program& app, const reclib::field_visit& visit);
// For the payor number of a case; a case of type TW takes its responsible party from the card.
reclib::field_result check_payor_number(case_program& app, const reclib::field_visit& visit);
// For the vendor of a cash advance.
reclib::field_result lookup_vendor(case_program& app, const reclib::field_visit& visit);
// For the group of a case.
reclib::field_result lookup_group(case_program& app, const reclib::field_visit& visit);

}  // namespace qv::cases
