// The merchandise lines of page 4: the stock number, quantity and cost behind each line, and
// the reservation of an item through the inventory's program `invxfce`.
#pragma once

#include "case/case_program.h"
#include "reclib/entry/field_table.h"

namespace qv::cases {

// The procedure of a merchandise description: Enter opens the line's inline entry, F2 reserves
// an item.
reclib::field_result edit_merchandise_link(case_program& app, const reclib::field_visit& visit);

// The procedure of a cash advance's description: Enter asks for the vendor paid.
reclib::field_result edit_cash_advance_vendor(case_program& app, const reclib::field_visit& visit);

// Makes the descriptions of page 4's merchandise lines lookup fields, for F2.
void mark_merchandise_lookups(reclib::field_table& page4);

}  // namespace qv::cases
