// The funding box in the upper right of the preneed page: who funds the contract, and the terms
// of its funding on the screen of the finance code's type. A trust and the contract itself share
// one screen; an insurance policy has its own.
#pragma once

#include "case/case_program.h"
#include "office/records/preneed.h"
#include "reclib/entry/field_table.h"

namespace qv::cases {

// Where the box lies, beside the contract's fields.
inline constexpr reclib::box FUNDING_BOX = {32, 1, 78, 7};

reclib::field_table trust_funding_fields(office::preneed_contract& contract);
reclib::field_table insurance_funding_fields(office::preneed_contract& contract);

// Shows the funding through the contract's finance code, which is not blank. A code that the
// file does not hold leaves the box empty after a message.
void show_funding_box(case_program& app, office::preneed_contract& contract);

// Shows `funder` in the box and lets the user edit the contract's terms on the screen of its
// type. What is typed stays in `contract`, whatever key ends the entry.
void edit_funding(case_program& app, office::preneed_contract& contract,
                  const office::preneed_finance_record& funder);

}  // namespace qv::cases
