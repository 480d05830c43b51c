// One opening of a record file: its mode, its current record, and the operations on it.
#pragma once

#include <memory>
#include <string>

#include "platform/base/bytes.h"
#include "platform/base/record_calls.h"
#include "platform/records/record_store.h"

namespace qv::platform {

// The buffers of one call; record_manager::btrv_call describes them.
struct call_buffers {
    byte_span data;
    std::size_t& data_length;
    std::string& key;
    int key_number;

    // Returns as much of the bytes as there is room for.
    btrv_status deliver(std::string_view bytes) const;
};

// An operation code taken apart.
struct biased_operation {
    explicit biased_operation(btrv_operation code);

    btrv_operation operation;
    bool within_run, lock, key_only;
};

class record_cursor {
public:
    // Takes over one successful enter() on the store's locks.
    record_cursor(std::shared_ptr<record_store> store, bool read_only)
        : store_(std::move(store)), read_only_(read_only) {}
    record_cursor(const record_cursor&) = delete;
    record_cursor& operator=(const record_cursor&) = delete;
    ~record_cursor();

    btrv_status perform(btrv_operation code, const call_buffers& call);

private:
    btrv_status get(const biased_operation& request, const call_buffers& call);
    btrv_status find_by_key(const biased_operation& request, const call_buffers& call);
    btrv_status find_direct(const biased_operation& request, const call_buffers& call);
    btrv_status get_position(const call_buffers& call) const;
    btrv_status stat(const call_buffers& call) const;
    btrv_status insert(const call_buffers& call);
    btrv_status update(const call_buffers& call);
    btrv_status erase();

    bool has_current() const { return current_.position != NO_POSITION && !current_deleted_; }
    // The record now in current_ is live, and its key goes to the caller.
    void announce_current(const call_buffers& call);

    std::shared_ptr<record_store> store_;
    bool read_only_;
    // As last read or written. After a Delete it still marks the place in every key.
    stored_record current_;
    bool current_deleted_ = false;
    record_position locked_ = NO_POSITION;  // by a read through this cursor
};

}  // namespace qv::platform
