// The finance codes: the insurers, banks and trusts that fund preneed contracts, kept as cards
// in a pick list from which the preneed page chooses a contract's code.
#pragma once

#include "case/case_program.h"
#include "case/notecards/notecard_cards.h"
#include "office/records/preneed.h"
#include "reclib/entry/field_table.h"

namespace qv::cases {

// The card of a finance code, in its window.
card_screen finance_card(office::preneed_finance_record& card);

// For the type of a finance code: I, T or C, whose name it shows beside it.
reclib::field_result check_finance_type(const reclib::field_visit& visit);

// For the finance code of a contract. It opens the pick list at the code typed, where Ins adds a
// finance code and F2 changes one; the code chosen goes into the contract, and the contract's
// funding is then edited on the screen of the code's type. A choice other than `remembered`,
// when that is not blank, asks whether the financing type changes: yes clears the funding and
// remembers the new code; no keeps the funding and its screen.
reclib::field_result check_finance_code(case_program& app, office::preneed_contract& contract,
                                        text<4>& remembered, const reclib::field_visit& visit);

}  // namespace qv::cases
