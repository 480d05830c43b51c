// One workstation's connection to one record file: finds, adds, changes and removes records.
// Every write is a transaction of its own, and no lock of SQLite's outlives a call, unless the
// store has joined a unit of work: then its calls run on the unit's connection, and a write is
// a savepoint within the unit's transaction.
#pragma once

#include <filesystem>
#include <memory>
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

class record_unit;

// The statements of a store on one connection, which knows the file as `schema`.
struct store_statements {
    store_statements(const std::string& schema, int key_count);

    statement select_spec;
    statement select_counters;
    statement update_counters;
    statement count_deletion;
    statement select_at;
    statement delete_at;
    statement insert;
    statement update;
    std::vector<statement> select_forwards;  // one for each key
    std::vector<statement> select_backwards;
};

class record_store {
public:
    explicit record_store(std::filesystem::path host_path) : path_(std::move(host_path)) {}
    record_store(const record_store&) = delete;
    record_store& operator=(const record_store&) = delete;

    const std::filesystem::path& path() const { return path_; }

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

    // From join() to leave_unit() every call runs on the unit's connection, where the file is
    // attached as `schema`. The statements made for it last until forget_unit_statements(), and
    // serve again when the store joins the same connection.
    void join(record_unit& unit, database& connection, const std::string& schema);
    void leave_unit();
    void forget_unit_statements();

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
    database& connection() { return unit_ != nullptr ? *unit_connection_ : database_; }
    store_statements& sql() { return unit_ != nullptr ? *unit_sql_ : *own_sql_; }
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
    std::unique_ptr<store_statements> own_sql_;

    record_unit* unit_ = nullptr;
    database* unit_connection_ = nullptr;
    std::string unit_schema_;
    std::unique_ptr<store_statements> unit_sql_;
};

}  // namespace qv::platform
