// A case's preneed contracts, filed under the digits of its social security number, each with its
// own ledger: the list in which the user picks one, and what saving and deleting a case do to them.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "case/case_program.h"
#include "office/files/record_file.h"
#include "office/records/preneed.h"

namespace qv::cases {

using contract_file = office::record_file<office::preneed_contract>;
using contract_ledger_file = office::record_file<office::preneed_transaction>;

// The most contracts that a case has.
inline constexpr int MAX_CONTRACTS = 10;

struct contract_entry {
    record_position position = NO_POSITION;
    office::preneed_contract contract{};
    double value = 0;  // the sum of its transactions when the list was made
};

// The contract's transactions, every one of them, in the order of their dates. `total` is their
// sum in cents.
std::vector<office::positioned<office::preneed_transaction>> pn_load_transactions(
    case_program& app, contract_ledger_file& ledger, const text<9>& contract_number, double& total);

// The contracts filed under `case_id`, at most ten. False after a message.
[[nodiscard]] bool list_contracts(case_program& app, contract_file& contracts,
                                  contract_ledger_file& ledger, std::uint32_t case_id,
                                  std::vector<contract_entry>& table);

// Runs the list window over a table that is not empty: the index of the chosen contract, the
// number of contracts for a new one (Ins), or nothing after F3 or when the last one is deleted.
std::optional<int> pn_contract_list(case_program& app, contract_file& contracts,
                                    contract_ledger_file& ledger,
                                    std::vector<contract_entry>& table);

// The stored contract takes the case's current social security number.
void pn_rekey_contract(case_program& app, contract_file& contracts, record_position position);
// Deletes the contract and its transactions.
void pn_delete_contract(case_program& app, contract_file& contracts, contract_ledger_file& ledger,
                        record_position position);

// For saving a case whose social security number has changed since it was filed, and for
// deleting one: after the user has picked any of the case's contracts in the list, all of them
// are re-keyed or deleted. Nothing happens when the case has none.
void rekey_contracts(case_program& app, std::uint32_t filed_case_id);
void delete_contracts(case_program& app, std::uint32_t case_id);

}  // namespace qv::cases
