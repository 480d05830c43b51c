// A payor's summary account: a case record of status C that stands for all cases of one payor,
// with the payor's name and billing address and the summed amounts of its cases.
#pragma once

#include <optional>

#include "ar/receivables.h"

namespace qv::ar {

struct payor_sums {
    double balance = 0;
    double funeral_charges = 0;  // of the memorandum
    double additional_charges = 0;
    double finance_charges = 0;

    void add(const office::case_record& account);
};

// Writes the payor's summary account afresh, created when the payor has none yet, and leaves it
// in app.current_case. Its position, or nothing after a message.
std::optional<record_position> make_payor_account(receivables& app, const text<9>& payor_number,
                                                  const payor_sums& sums);

}  // namespace qv::ar
