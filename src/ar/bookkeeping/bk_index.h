// The index files of the bookkeeping program: B-trees of order 7, whose nodes are the records
// of the file. Node 1 is the root and never moves; a new node is always the record count + 1,
// and no node is freed. The bookkeeping program reads the trees in exactly this form.
//
// A node is its parent's number (0 for the root), its leftmost child's (0 in a leaf), and six
// entries of a key, the number of the record that it points to and the right child, which holds
// the keys between this one and the next. A key's first byte is never 0: that marks an empty
// entry. Keys compare as unsigned bytes over their full length.
#pragma once

#include <optional>

#include "ar/bookkeeping/bk_file.h"

namespace qv::bookkeeping {

inline constexpr int NODE_ENTRIES = 6;

// Adds a key of the file's key length, or answers BK_DUPLICATE when the file has it or is no
// index. An insert that fails leaves the tree as it was.
bk_status bkidx_insert(bk_file& index, const_byte_span key, std::uint16_t record_number);

// The record number that goes with the key, or nothing when the index lacks the key; a status
// other than BK_OK when the index could not be searched.
bk_status bkidx_find(bk_file& index, const_byte_span key, std::optional<std::uint16_t>& record);

}  // namespace qv::bookkeeping
