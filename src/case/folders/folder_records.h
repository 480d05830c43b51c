// The folder records of a case: found, moved to another key, copied and deleted.
#pragma once

#include <array>
#include <vector>

#include "case/failure_report.h"
#include "office/files/folder_file.h"
#include "office/records/blocks.h"

namespace qv::cases {

// The folder indexes that the case has a record for. Without a report, a failure counts as no
// folder.
std::vector<int> find_folders(office::folder_file& file, const office::case_key& owner,
                              const failure_report& report = {});

// Each reports a failure and goes on with the other folders.
void rekey_folders(office::folder_file& file, const office::case_key& from,
                   const office::case_key& to, const failure_report& report);
// Returns how many were copied.
int copy_folders(office::folder_file& file, const office::case_key& from,
                 const office::case_key& to, const failure_report& report);
void delete_all_folders(office::folder_file& file, const office::case_key& owner,
                        const failure_report& report);

}  // namespace qv::cases
