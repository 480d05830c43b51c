/*
 * Collects the positions of one case's transactions through the A/R file's case key and passes on
 * the status.
 */
#include "ar/bookkeeping/stored_ledger.h"

#include "office/files/catalogue.h"

namespace qv::bookkeeping {

btrv_status read_ledger(office::record_file<office::ar_transaction>& file,
                        const office::case_key& owner, std::vector<record_position>& positions) {
    return file.run_positions(office::AR_BY_CASE, owner, positions);
}

}  // namespace qv::bookkeeping
