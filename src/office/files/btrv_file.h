// One record file and the calls on it, with records as plain bytes: the form that pick lists and
// reports work with. record_file<Record> adds the record's type, and file_table hands out both.
//
// The file closes itself. Nothing here draws: a caller shows path() and the status.
// platform/records/record_manager.h has the rules that all calls follow.
#pragma once

#include <string>
#include <vector>

#include "office/files/key_value.h"
#include "platform/base/record_calls.h"
#include "platform/records/file_spec.h"
#include "platform/records/record_manager.h"

namespace qv::office {

class btrv_file {
public:
    // Not open yet. The manager must outlive it.
    btrv_file(platform::record_manager& manager, std::string path, std::size_t record_length);
    btrv_file(btrv_file&& other) noexcept;
    btrv_file& operator=(btrv_file&& other) noexcept;
    ~btrv_file();

    const std::string& path() const { return path_; }
    platform::record_manager& manager() const { return *manager_; }
    std::size_t record_length() const { return record_length_; }
    bool is_open() const { return block_.handle != 0; }
    // Of the last call.
    btrv_status status() const { return status_; }
    // The current record's value of the key that the last successful call named. The view ends
    // with the next call, which may itself take it as its key.
    const_byte_span key() const { return as_bytes(key_); }

    btrv_status btrv_create(const platform::file_spec& spec);
    // An open file is closed first, which gives up its lock and its current record.
    btrv_status btrv_open(btrv_open_mode mode = OPEN_NORMAL);
    btrv_status btrv_close();
    btrv_status btrv_stat(platform::file_spec& spec);

    // GET_EQUAL, GET_GREATER_OR_EQUAL, GET_LESS_OR_EQUAL, and any Get WITHIN_RUN.
    btrv_status btrv_get(btrv_operation operation, int key_number, key_value key, byte_span record);
    // GET_FIRST, GET_LAST, GET_NEXT, GET_PREVIOUS.
    btrv_status btrv_get(btrv_operation operation, int key_number, byte_span record);
    // Any Get, KEY_ONLY: the record becomes current without being returned.
    btrv_status btrv_locate(btrv_operation operation, int key_number, key_value key = {});
    // NO_POSITION when there is no current record.
    record_position btrv_get_position();
    // Here and below the key number only chooses what key() returns.
    btrv_status btrv_get_direct(record_position position, byte_span record, int key_number = 0);
    // The same without returning the record.
    btrv_status btrv_locate_direct(record_position position, int key_number = 0);

    // The record receives its identifier, where it has one and that is 0.
    btrv_status btrv_insert(byte_span record, int key_number = 0);
    // These act on the current record.
    btrv_status btrv_update(const_byte_span record, int key_number = 0);
    btrv_status btrv_delete();

    // A run is the records whose key begins with `start`. An empty run is no failure.
    btrv_status run_positions(int key_number, key_value start,
                              std::vector<record_position>& positions);
    btrv_status delete_run(int key_number, key_value start);

    // Makes each record of the run current in turn and calls `visit`, which may change its key or
    // delete it, until that returns something other than BTRV_OK.
    template <class Visit>
    btrv_status visit_run(int key_number, key_value start, byte_span record, Visit visit) {
        std::vector<record_position> positions;
        btrv_status status = run_positions(key_number, start, positions);
        for (auto next = positions.begin(); status == BTRV_OK && next != positions.end(); ++next) {
            status = record.empty() ? btrv_locate_direct(*next) : btrv_get_direct(*next, record);
            if (status == BTRV_OK) {
                status = visit();
            } else if (status == BTRV_POSITION_LOST) {  // deleted meanwhile
                status = BTRV_OK;
            }
        }
        return status_ = status;
    }

protected:
    // How many bytes the last call returned.
    std::size_t data_length() const { return data_length_; }
    // The outcome of a walk that stopped with the last call.
    btrv_status end_of_walk();

private:
    btrv_status call(btrv_operation operation, byte_span data, int key_number);

    platform::record_manager* manager_;
    std::string path_;
    std::size_t record_length_;
    platform::position_block block_;
    std::string key_;
    std::size_t data_length_ = 0;
    btrv_status status_ = BTRV_OK;
};

// Closes every file of this program and gives up its locks.
btrv_status btrv_reset(platform::record_manager& manager);
// The same for good: later calls answer BTRV_NOT_LOADED.
btrv_status btrv_stop(platform::record_manager& manager);
btrv_status btrv_version(platform::record_manager& manager,
                         platform::record_manager_version& version);

}  // namespace qv::office
