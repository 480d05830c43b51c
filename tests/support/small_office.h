// A small office with a few of everything that a case can have: survivors, an account, a to-do
// list, a folder, notecard links, a preneed contract with its transactions, and merchandise in
// stock and reserved. Whatever a program does to it, integrity_faults() should find nothing.
#pragma once

#include "support/test_office.h"

namespace qv::testing {

void fill_small_office(const test_office& office);

// A receivable case whose account a balance forward of `amount` has opened.
office::case_key add_open_account(const test_office& office, std::string_view name,
                                  std::string_view funeral_number, float amount,
                                  const test_office::case_filler& fill = {});

}  // namespace qv::testing
