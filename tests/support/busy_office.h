// An office in the middle of a working week, for the random streams: the small office, and
// beside it cases of every status, survivors filed under maiden names, accounts with and without
// transactions, payors with their summary accounts, model cases, contracts with ledgers, both
// kinds of merchandise on order and reserved, a card of every kind, and a report script of
// its own, every.rsf, that uses every command. Whatever a program does
// to it, integrity_faults() should find nothing.
#pragma once

#include "support/test_office.h"

namespace qv::testing {

void fill_busy_office(const test_office& office);

}  // namespace qv::testing
