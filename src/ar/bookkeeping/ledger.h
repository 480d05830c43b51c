// The account's A/R transactions as a posting reads them: by their positions in the A/R file,
// in the order of its case key. The first is the balance forward that the memorandum of charges
// made, when the account was opened by its page.
#pragma once

#include <string>
#include <vector>

#include "office/files/record_file.h"
#include "office/records/ar_transaction.h"
#include "office/records/case_detail_record.h"
#include "office/records/case_record.h"
#include "office/records/transaction_codes.h"

namespace qv::bookkeeping {

// How many transactions of one account a posting looks at.
inline constexpr std::size_t MAX_POSTED_TRANSACTIONS = 200;

struct posting_ledger {
    office::record_file<office::ar_transaction>& file;
    std::vector<record_position> positions;
};

// True when the transaction carries the memorandum's charges to the books: the account's first,
// when it is the balance forward. A ledger made some other way posts its first transaction as any
// other, since the memorandum's charges never reached its balance.
constexpr bool carries_memorandum(std::size_t entry, const office::ar_transaction& transaction) {
    return entry == 0 && transaction.code == office::CODE_BALANCE_FORWARD;
}

// One line of the memorandum of charges as the general ledger takes it.
struct charge_to_post {
    int gl_code;
    int quantity;
    std::string description;
    double amount;
    std::string stock_number;  // merchandise only
};

// The lines of the memorandum that a posting sends, in the order that it sends them: services,
// merchandise, cash advances, allowances, tax 2 and tax 1. Lines with the tax codes are left to
// the two tax lines, which hold their amounts already.
std::vector<charge_to_post> charges_to_post(const office::case_record& head,
                                            const office::case_detail_record& detail);

}  // namespace qv::bookkeeping
