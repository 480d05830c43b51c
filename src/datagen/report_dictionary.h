// The report dictionary: a name for every field of the report views that a script can show.
// Offsets, lengths and types come from the record layouts themselves.
#pragma once

#include <vector>

#include "office/records/dictionary_entry.h"

namespace qv::datagen {

// In the order of the views; fails the build when a name is too long or given twice.
std::vector<office::dictionary_entry> report_dictionary();

// Makes docdata, a record file keyed by name, at a path of the host.
void write_report_dictionary(const std::string& host_path);

}  // namespace qv::datagen
