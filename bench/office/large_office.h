// An office of many cases, each with its dependents, written through the record calls that the
// programs use, so that its files are what a busy office would have.
#pragma once

#include <filesystem>

#include "office/files/file_table.h"
#include "platform/files/file_system.h"

namespace qv::bench {

// What each case brings besides its head record and its detail record.
inline constexpr int SURVIVORS_PER_CASE = 2;
// A charge and a payment, on the account of every third case, whose status is therefore R.
inline constexpr int TRANSACTIONS_PER_CASE = 2;
inline constexpr int TODO_ITEMS_PER_CASE = 1;

// The name and funeral number of case `number`, from 0.
office::case_key case_key_of(int number);

// Fills an empty home as a first start leaves it, with the shipped data, and adds the cases.
// Fails when a write fails, with the file's path in `failed_path`.
btrv_status generate_office(const platform::file_system& home, int case_count,
                            std::string& failed_path);

}  // namespace qv::bench
