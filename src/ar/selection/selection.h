// Choosing the accounts of a list: by balance, name, status, funeral number, age or payor, each
// a scan of the case file in the order of one of its keys with a filter of its own.
#pragma once

#include <optional>

#include "ar/list/account_list.h"

namespace qv::ar {

inline constexpr std::size_t MAX_LISTED_ACCOUNTS = 500;

// Asks for the method and its start, and scans. Nothing when the user ends the program.
std::optional<account_selection> select_accounts(receivables& app);

}  // namespace qv::ar
