// The record manager: files of records, each kept in the order of several keys and shared
// between workstations. A program has one, and each counts as a workstation of its own.
// Programs call it through office::btrv_file.
//
// - A successful Get, Insert or Update makes its record the current one and returns its key.
//   A failed call leaves the current record and the buffers as they were.
// - Next and Previous step from the current record in the order of the key they name, also when
//   it has since been deleted. Records with equal keys come in the order they were inserted.
// - A key given shorter than it is stands for all the keys that begin with it.
// - A write that answers BTRV_OK is on the disk; any other has changed nothing.
// - Within a unit of work a write that answers BTRV_OK is on the disk once the unit commits, and
//   is read back by this program meanwhile; record_unit.h has the rules.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>

#include "platform/base/bytes.h"
#include "platform/base/record_calls.h"

namespace qv::platform {

class file_system;
class record_cursor;
class record_store;
class record_unit;

// Stands for an open file between Open and Close.
struct position_block {
    std::uint64_t handle = 0;
};

struct record_manager_version {
    le<std::int16_t> version;
    le<std::int16_t> revision;
    char kind = 0;
};

class record_manager {
public:
    explicit record_manager(const file_system& files);
    record_manager(const record_manager&) = delete;
    record_manager& operator=(const record_manager&) = delete;
    ~record_manager();

    // `data` is the record to write or the room for one to read, and `data_length` receives the
    // length read. It holds the file_spec for Create and Stat, and begins with the position for
    // Get Position and Get Direct. For Open and Create `key` is the path, and for Open
    // `key_number` is the mode.
    btrv_status btrv_call(btrv_operation operation, position_block& block, byte_span data,
                          std::size_t& data_length, std::string& key, int key_number);

    // Begins a unit of work over the record files at these paths, whose locks it takes in this
    // order. A file that cannot be reached is left out, and its calls fail as they would anyway.
    // Begun within another unit, it becomes part of that one, and a file that one leaves out is
    // written as outside any unit. Each begin is ended by one commit or abort.
    btrv_status begin_unit(std::span<const std::string> paths);
    // The unit's failure, if a write within it failed with the disk or the file.
    btrv_status commit_unit();
    void abort_unit();

private:
    btrv_status open(position_block& block, std::string_view path, int mode);
    btrv_status create(std::string_view path, const_byte_span description) const;
    btrv_status connect(std::string_view path, std::shared_ptr<record_store>& store);

    const file_system& files_;
    bool stopped_ = false;
    // By host path. Connections outlast Close, which makes the next Open cheap.
    std::map<std::string, std::shared_ptr<record_store>> stores_;
    std::map<std::uint64_t, std::unique_ptr<record_cursor>> cursors_;  // by handle
    std::uint64_t last_handle_ = 0;
    // The last unit's connection, which the next unit over the same files uses again.
    std::unique_ptr<record_unit> unit_;
    bool unit_is_open_ = false;
    int inner_units_ = 0;  // begun within the open unit
};

}  // namespace qv::platform
