// One key of a record file, and the encoding that makes its order the plain order of bytes.
//
// A key's value is its segments' bytes as the record holds them, one after the other. A record's
// entry is that value encoded, followed by the record's position where the key allows
// duplicates. Entries are therefore unique, and a step inside a long run of equal values is one
// index seek like any other.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/record_calls.h"
#include "platform/records/file_spec.h"

namespace qv::platform {

class record_key {
public:
    record_key(const file_spec& spec, int key_number);

    bool is_unique() const { return !segments_.front().has(DUPLICATES); }
    bool is_modifiable() const { return segments_.front().has(MODIFIABLE); }
    bool leaves_out(std::string_view record) const;

    void copy_value(std::string_view record, std::string& value) const;
    std::string entry_for(std::string_view record, record_position position) const;

    // What the entries of all records with this value, or this beginning of one, start with.
    // Nothing when the beginning stops in the middle of a number or a date.
    std::optional<std::string> encode(std::string_view value) const;
    // A bound above every entry that starts with `start`, and below all later ones.
    std::string bound_after(std::string start) const;

private:
    void append_encoded(const key_segment& segment, std::string_view field, std::string& out) const;

    std::vector<key_segment> segments_;
    std::optional<collating_sequence> sequence_;
    std::size_t longest_entry_ = sizeof(record_position);
};

}  // namespace qv::platform
