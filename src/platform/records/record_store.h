// One workstation's connection to one record file: finds, adds, changes and removes records.
// Every write is a transaction of its own, and no lock of SQLite's outlives a call.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/records/database.h"
#include "platform/records/record_key.h"
#include "platform/records/record_locks.h"

namespace qv::platform {

struct stored_record {
    record_position position = NO_POSITION;
    std::string data;
};

// Asks for the nearest entry of a key on one side of a bound.
struct key_search {
    int key_number = 0;
    bool forwards = true;  // the first at or above the bound; else the last below it
    std::string bound;
    std::string required_start;  // an entry that starts otherwise counts as none
};

class record_store {
public:
    explicit record_store(std::filesystem::path host_path) : path_(std::move(host_path)) {}

    // Must succeed before anything else is called.
    btrv_status connect();
    // Whether the path still leads to the same sound file.
    bool is_still_valid();

    const std::vector<record_key>& keys() const { return keys_; }
    record_locks& locks() { return locks_; }
    // The file's description with its present record count.
    btrv_status describe(file_spec& spec);

    // `found` changes only on success.
    btrv_status find(const key_search& search, bool lock, stored_record& found);
    btrv_status find_at(record_position position, bool lock, stored_record& found);

    // Gives the record its position and, where the field is 0, its autoincrement number.
    btrv_status insert(stored_record& record);
    // These refuse when the file no longer holds the record as it was read.
    btrv_status update(const stored_record& as_read, std::string_view data);
    btrv_status erase(const stored_record& as_read);

private:
    struct counters {
        std::int64_t record_count = 0;
        std::int64_t last_position = 0;
        std::int64_t last_number = 0;
    };
    // Changes when the file is replaced or its permissions are.
    struct identity {
        std::uint64_t device = 0, inode = 0, mode = 0;
        bool operator==(const identity&) const = default;
    };

    btrv_status inspect(identity& file, std::string& description);
    void prepare_statements();
    bool has_valid_length(std::string_view data) const;
    btrv_status take_row(const query& row, bool lock, stored_record& found);

    template <class Writes>
    btrv_status in_transaction(Writes writes);
    btrv_status read_counters(counters& values);
    btrv_status write_counters(const counters& values);
    btrv_status assign_number(std::string& data, counters& values) const;
    btrv_status check_unchanged(const stored_record& as_read);
    btrv_status write_row(statement& sql, record_position position, std::string_view data);

    std::filesystem::path path_;
    identity identity_;
    std::string description_;
    file_spec spec_;
    std::vector<record_key> keys_;
    record_locks locks_{path_};

    database database_;
    // EXCLUSIVE, so that nobody reads and locks a record between our check and our commit.
    statement begin_{"BEGIN EXCLUSIVE"};
    statement commit_{"COMMIT"};
    statement rollback_{"ROLLBACK"};
    statement select_spec_{"SELECT spec FROM header"};
    statement select_counters_{"SELECT record_count, last_position, last_number FROM header"};
    statement update_counters_{
        "UPDATE header SET record_count = ?, last_position = ?, last_number = ?"};
    statement count_deletion_{"UPDATE header SET record_count = record_count - 1"};
    statement select_at_{"SELECT position, data FROM records WHERE position = ?"};
    statement delete_at_{"DELETE FROM records WHERE position = ?"};
    statement insert_;
    statement update_;
    std::vector<statement> select_forwards_;  // one for each key
    std::vector<statement> select_backwards_;
};

}  // namespace qv::platform
