// What must hold before an account goes to the general ledger: every amount has a GL code of
// its group, and merchandise has its stock number and quantity. Merchandise without a price
// may be given away, when the user says so.
#pragma once

#include "ar/bookkeeping/ledger.h"
#include "ar/bookkeeping/posting_talk.h"

namespace qv::bookkeeping {

// Reports each problem through the talk; true when there was none and posting may go on.
[[nodiscard]] bool check_gl_codes(posting_ledger& ledger, const office::case_detail_record& detail,
                                  posting_talk& talk);

// Whether a later transaction's code is one that the ledger takes.
bool is_postable_code(int code);

}  // namespace qv::bookkeeping
