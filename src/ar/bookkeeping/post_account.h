// Moves an account's unposted A/R transactions into the bookkeeping program's files: the
// memorandum's charges as one transaction with a general-ledger line for each, payments,
// finance charges and write-offs as payment records, and any other transaction as a one-line
// transaction. A transaction is marked posted only once the bookkeeping program can see it:
// a payment record at once, a transaction of the batch when the batch is registered. So a
// posting that failed can simply be run again.
#pragma once

#include <string>

#include "ar/bookkeeping/bk_file.h"
#include "ar/bookkeeping/ledger.h"
#include "ar/bookkeeping/posting_talk.h"
#include "office/records/location_record.h"
#include "platform/files/file_system.h"

namespace qv::bookkeeping {

enum class posting_mode {
    interactive,  // the account on screen: its own window, a question and the result
    quiet,        // from the account list, which has asked about this account already
};

struct posting_settings {
    const office::location_record& location;
    std::string bookkeeping_command;  // the workstation's; its directory holds the files
    office::packed_date today;
    // Where DEBUG.QVT goes when QVTEST is set; null when it is not.
    const platform::file_system* trace = nullptr;
};

// True when the account was posted. The case in memory then has its unposted flag cleared and
// its status letter set afresh, and it may have moved to location 1; the caller saves it when it
// changed. The transactions are marked on file.
[[nodiscard]] bool post_account(posting_mode mode, office::case_record& head,
                                const office::case_detail_record& detail, posting_ledger& ledger,
                                const posting_settings& settings, bk_disk& disk,
                                posting_talk& talk);

}  // namespace qv::bookkeeping
