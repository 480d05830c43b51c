// Simple interest on a ledger's running balance since its last interest posting: the finance
// charge on a case's account and the earnings of a preneed contract. Transactions may be given
// in any order. Every year counts 365 days.
#pragma once

#include <span>

#include "office/records/ar_transaction.h"
#include "office/records/case_record.h"
#include "office/records/location_record.h"
#include "office/records/preneed.h"

namespace qv::office {

// Why there is no interest.
enum class interest_refusal { none, no_rate, grace_period, no_time_elapsed, nothing_owed };

struct interest_result {
    interest_refusal refusal = interest_refusal::none;
    double amount = 0;  // in whole cents; 0 when refused
    // These two are for the transaction that posts it.
    int code = 0;
    text<44> explanation{};
};

// A case's finance charge up to a date, as its accounting page posts it.
interest_result account_interest(const case_record& account, const location_record& location,
                                 std::span<const ar_transaction> transactions, packed_date to_date);

// The same for a statement, which charges nothing to an account that has been paid meanwhile.
interest_result statement_interest(const case_record& account, const location_record& location,
                                   std::span<const ar_transaction> transactions,
                                   packed_date statement_date);

// What a contract has earned up to a date. `finance_type` is that of its finance code.
interest_result contract_interest(const preneed_contract& contract, char finance_type,
                                  std::span<const preneed_transaction> transactions,
                                  packed_date end_date);

}  // namespace qv::office
