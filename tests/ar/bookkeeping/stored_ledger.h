// The ledger that a posting is given, read back from the A/R file: the positions of the case's
// transactions in the order of its case key.
#pragma once

#include <vector>

#include "ar/bookkeeping/ledger.h"

namespace qv::bookkeeping {

[[nodiscard]] btrv_status read_ledger(office::record_file<office::ar_transaction>& file,
                                      const office::case_key& owner,
                                      std::vector<record_position>& positions);

}  // namespace qv::bookkeeping
