// The preneed page of a case (screen 7): one contract's fields, its arranger and the lines of its
// ledger. F9 in the case program opens it over the contract that the user picks or creates.
#pragma once

#include <vector>

#include "case/case_program.h"
#include "case/preneed/contract_list.h"
#include "reclib/entry/field_table.h"

namespace qv::cases {

// The contract on the page, and what it was when the page opened.
struct contract_visit {
    office::preneed_contract contract{};
    record_position position = NO_POSITION;  // none for a contract that was never stored
    text<9> kept_number{};                   // blank for a new one
    text<4> kept_finance_code{};             // a change of financing type is asked against it
    std::vector<office::positioned<office::preneed_transaction>> transactions;
};

// Clears the screen for the page and draws its frame, heads and rules.
void draw_preneed_frame(reclib::display& ui);

// A new contract of the case; with `from_case`, its value, arranger and date come from the case.
office::preneed_contract pn_new_contract(case_program& app, bool from_case);

// The table of screen 7, over `visit`. `ledger` is the contract's list of transactions.
reclib::field_table preneed_page_fields(case_program& app, contract_visit& visit,
                                        reclib::sub_screen ledger);

// The F9 path to the preneed page: picks or creates a contract of the case, runs the page, and
// stores the contract on F1.
void open_preneed_page(case_program& app);

}  // namespace qv::cases
