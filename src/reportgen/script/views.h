// The names by which a script's VIEW chooses the record file to walk. A view's slot is the
// file's number in the catalogue; the dictionary numbers files the same way, from 1.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

#include "office/files/catalogue.h"

namespace qv::reportgen {

inline constexpr std::array<std::string_view, 23> VIEW_NAMES = {
    "NAME1", "NAME2",  "SURV",   "ARDB",     "FDEM",     "CLRGY",    "DOCS",    "CEMT",
    "HOSP",  "TODO",   "FLDRS",  "INFODB",   "PN_CONT",  "PN_TRAN",  "PN_FNCE", "TWDB",
    "GRPDB", "VENDOR", "STATUS", "INVTYPDB", "INVITMDB", "INVMFGDB", "INVSUBDB"};

// The files that a report can read: all up to the status file, but the folders.
inline constexpr int VIEW_FILE_COUNT = office::FILE_STATUS + 1;

// A record buffer for each view slot; those of files that are not walked hold zeros.
using record_buffers = std::array<std::vector<std::byte>, VIEW_FILE_COUNT>;

constexpr bool view_has_file(int slot) {
    return slot >= 0 && slot < VIEW_FILE_COUNT && slot != office::FILE_FOLDERS;
}

}  // namespace qv::reportgen
