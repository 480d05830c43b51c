// The memorandum of charges: a case's lines summed by kind, with sales tax by the rule of the
// location's state.
#pragma once

#include "office/records/case_detail_record.h"
#include "office/records/case_record.h"
#include "office/records/location_record.h"

namespace qv::office {

struct tax_settings {
    text<2> state_code;  // TN, NC, CT and IL have rules of their own
    double state_rate = 0;
    double local_rate = 0;
    double cap = 0;
    double exemption = 0;
    bool allowances_are_discounts = false;
    bool computes_tax = true;  // when not, only typed tax lines count
};

// A case whose account has been opened keeps the rates, cap and exemption of that day.
tax_settings tax_settings_for(const case_record& account, const location_record& location,
                              bool has_transactions);

// Leaves the annual percentage rate and the account's own totals 0.
case_sums memorandum_totals(const case_detail_record& lines, const tax_settings& tax);

}  // namespace qv::office
