// Opening a case's account from its memorandum of charges, and the tax lines that a transaction
// may bring along.
#pragma once

#include <vector>

#include "office/records/ar_transaction.h"
#include "office/records/case_detail_record.h"
#include "office/records/case_record.h"
#include "office/records/location_record.h"

namespace qv::office {

// The date that the location's accounts start from: the date of death or one of the case's other
// dates, which falls back on the date of death while it is empty. Empty for a setting that
// names no date.
packed_date reference_date(const case_record& account, const case_detail_record& detail,
                           const location_record& location);
// The same without the fall-back, for the date of a new transaction.
packed_date reference_date_as_set(const case_record& account, const case_detail_record& detail,
                                  const location_record& location);

// Starts the account: the memorandum goes into the sums, the due date is set, and the balance
// forward, with the amount received at arrangement when there was one, is returned for filing.
std::vector<ar_transaction> open_account(case_record& account, const case_detail_record& detail,
                                         const location_record& location);

// A blank transaction of the account, waiting to be posted.
ar_transaction new_transaction(const case_record& account, packed_date date);

// The state and local tax on an amount by the location's rates, in cents; 0 where none is due.
struct sales_tax {
    double state = 0;
    double local = 0;
};
sales_tax tax_on(double amount, const location_record& location);

// The line that carries a tax on the transaction.
ar_transaction tax_line(const ar_transaction& taxed, int code, double rate, double tax);

}  // namespace qv::office
