// The survivors of a case as records: listing, filing, re-keying and deleting them, and the
// companion records that let a survivor be found under her maiden name.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "case/failure_report.h"
#include "office/files/record_file.h"
#include "office/records/case_record.h"
#include "office/records/survivor_record.h"

namespace qv::cases {

using survivor_file = office::record_file<office::survivor_record>;

// The page lists at most this many.
inline constexpr int MAX_LISTED_SURVIVORS = 49;

// "DOE, JANE/SMITH" gives "SMITH, DOE, JANE", blank-padded, with '<' in its 30th character.
text<35> maiden_key_name(std::string_view name);
bool has_maiden_name(const office::survivor_record& survivor);

// A survivor of the case, all blank but for what every new one starts with.
office::survivor_record new_survivor(const office::case_record& owner, int sequence);

// The survivors of a case in their order, companions left out. After a failure, those found so
// far; the status says which.
btrv_status list_survivors(survivor_file& file, const office::case_key& owner,
                           std::vector<office::positioned<office::survivor_record>>& found);

// Files a survivor and, when she has a maiden name and a relationship, her companion. The status
// is the survivor's own; a companion that could not be filed is reported, and she can then be
// found under her own name only.
btrv_status insert_survivor(survivor_file& file, office::survivor_record& survivor,
                            const failure_report& report);
void insert_maiden_companion(survivor_file& file, const office::survivor_record& survivor,
                             const failure_report& report);
void delete_maiden_companions(survivor_file& file, const office::survivor_record& survivor,
                              const failure_report& report);

// Every survivor filed under `from`, companions included, goes under the case's key and date of
// death. A survivor that cannot be read ends the walk; one that cannot be written is reported
// and the others go on.
void rekey_survivors(survivor_file& file, const office::case_key& from,
                     const office::case_record& to, const failure_report& report);
// Every survivor filed under the key, companions included; each failure is reported and the
// others go on.
void delete_all_survivors(survivor_file& file, const office::case_key& owner,
                          const failure_report& report);

}  // namespace qv::cases
