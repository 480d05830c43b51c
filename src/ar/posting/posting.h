// Moving accounts' unposted transactions into the bookkeeping program's files: after an
// account's accounting page, and for all listed accounts at once from the list (T).
#pragma once

#include <span>

#include "ar/receivables.h"

namespace qv::ar {

// Whether this workstation posts the account in hand: access levels 1 and 3, and a location
// linked to a bookkeeping company.
bool posts_after_page(const receivables& app);

// The account in app.current_case, locked and with its detail read. `quiet`: the caller has
// asked about it already. True when it was posted; the case in hand is then to be saved.
bool post_current_account(receivables& app, bool quiet);

// T on the list: asks account by account and posts those the user agrees to.
void post_listed_accounts(receivables& app, std::span<const record_position> positions);

}  // namespace qv::ar
