// Keeping a case's totals and status letter in step with its transactions.
#pragma once

#include <optional>
#include <vector>

#include "office/records/ar_transaction.h"
#include "office/records/case_record.h"
#include "office/records/location_record.h"

namespace qv::office {

// Whether the location's transactions are posted to a bookkeeping program.
bool has_bookkeeping(const location_record& location);

// Whether the code says which total it belongs to. A transaction with any other code is filed
// as a charge or a credit all the same, and the user should be told.
bool is_known_ar_code(int code);

// The sums with the transaction in the balance and in the total of its kind, and without it.
[[nodiscard]] case_sums add_ar_amount(const case_sums& sums, const ar_transaction& transaction);
[[nodiscard]] case_sums remove_ar_amount(const case_sums& sums, const ar_transaction& transaction);
// The sums as they stand when the balance is that of the transactions. Otherwise a program was
// stopped between filing a transaction and storing the case's sums, and the account's own totals
// are made again: the first transaction, the balance forward, in the balance alone, and every
// other in its total as well.
[[nodiscard]] case_sums refile_ar_totals(case_sums sums,
                                         const std::vector<ar_transaction>& transactions);

// The letter that the account's balance and unposted flag call for. `written_off`: it has a
// bad-debt transaction.
char account_status(const case_record& account, const location_record& location, bool written_off);

// A new transaction, a deleted one, both forms of a changed one, or, to have only the status
// letter worked out, neither.
struct ar_change {
    std::optional<ar_transaction> added{};
    std::optional<ar_transaction> removed{};
};

// Brings the account's sums, unposted flag and status letter, and `written_off`, up to date.
// Returns the unknown codes that it met.
[[nodiscard]] std::vector<int> apply_ar_change(case_record& account, bool& written_off,
                                               const location_record& location,
                                               const ar_change& change);

enum class account_age { current, over_30_days, over_60_days, over_90_days };

// The whole balance has the age of its case.
account_age age_of_account(packed_date case_date, packed_date today);

}  // namespace qv::office
