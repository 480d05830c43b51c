// How a record file lies in its SQLite database, and the making and copying of such files.
//
//   header   one row: spec (the file's description), record_count, last_position, last_number
//   records  position, k0 ... kN (the record's entry in each key, or NULL), data
#pragma once

#include <filesystem>
#include <string>

#include "platform/base/record_calls.h"
#include "platform/records/file_spec.h"

namespace qv::platform {

class database;

// The file appears whole or not at all, and never in place of another.
btrv_status create_record_file(const std::filesystem::path& host_path, const file_spec& spec);

// The same for a copy of a record file, which other workstations may be using meanwhile.
btrv_status copy_record_file(const std::filesystem::path& from, const std::filesystem::path& to);
// From a connection that may hold the file still in a read transaction of its own.
btrv_status copy_record_file(database& from, const std::filesystem::path& to);

// Goes by the file's first bytes; it may still be damaged.
bool is_record_file(const std::filesystem::path& host_path);

// `pattern` once for each key, with the key's number in place of every '#'.
std::string for_each_key(int key_count, std::string_view pattern);

}  // namespace qv::platform
