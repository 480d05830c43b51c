// The folder records of a case: found, moved to another key, copied and deleted.
#pragma once

#include <array>
#include <vector>

#include "office/files/folder_file.h"
#include "office/records/blocks.h"

namespace qv::cases {

// The folder indexes that the case has a record for.
std::vector<int> find_folders(office::folder_file& file, const office::case_key& owner);

// Each returns the first failure, having gone on with the other folders.
btrv_status rekey_folders(office::folder_file& file, const office::case_key& from,
                          const office::case_key& to);
btrv_status copy_folders(office::folder_file& file, const office::case_key& from,
                         const office::case_key& to);
btrv_status delete_all_folders(office::folder_file& file, const office::case_key& owner);

}  // namespace qv::cases
