/*
 * Routes a program's calls to the cursor its position block names, and handles opening, closing,
 * creating and stopping itself. connect() keeps one store for each resolved path, so the cursors
 * and units of work on a file share its connection and locks. One unit of work can be open at a
 * time, and units begun within it are merely counted. After a stop, btrv_call() and begin_unit()
 * refuse everything.
 */
#include "platform/records/record_manager.h"

#include <algorithm>
#include <utility>

#include "platform/files/file_system.h"
#include "platform/records/record_cursor.h"
#include "platform/records/record_schema.h"
#include "platform/records/record_unit.h"

namespace qv::platform {
namespace {

namespace fs = std::filesystem;

constexpr record_manager_version VERSION{.version = 1, .revision = 0, .kind = 'N'};

}  // namespace

record_manager::record_manager(const file_system& files) : files_(files) {}

// Defined here because the header only declares record_cursor and record_unit, and destroying the
// pointers to them needs the full types.
record_manager::~record_manager() = default;

btrv_status record_manager::btrv_call(btrv_operation operation, position_block& block,
                                      byte_span data, std::size_t& data_length, std::string& key,
                                      int key_number) {
    const call_buffers call{data, data_length, key, key_number};
    // Cleared first, so calls that deliver nothing report a length of zero.
    data_length = 0;
    if (stopped_) {
        return BTRV_NOT_LOADED;
    }
    switch (operation) {
        case BTRV_OPEN: return open(block, key, key_number);
        // Erasing the cursor runs its destructor, which gives up its record lock and its share in
        // the file lock.
        case BTRV_CLOSE: return cursors_.erase(block.handle) != 0 ? BTRV_OK : BTRV_NOT_OPEN;
        case BTRV_CREATE: return create(key, data);
        case BTRV_VERSION: return call.deliver(as_characters(bytes_of(VERSION)));
        // Cursors share ownership of their stores, so clearing stores_ does not pull a store from
        // under an open cursor; the fall through to Reset then ends those too.
        case BTRV_STOP:
            stopped_ = true;
            unit_.reset();
            unit_is_open_ = false;
            inner_units_ = 0;
            stores_.clear();
            [[fallthrough]];
        case BTRV_RESET: cursors_.clear(); return BTRV_OK;
        default: break;
    }
    const auto cursor = cursors_.find(block.handle);
    return cursor == cursors_.end() ? BTRV_NOT_OPEN : cursor->second->perform(operation, call);
}

btrv_status record_manager::begin_unit(std::span<const std::string> paths) {
    if (stopped_) {
        return BTRV_NOT_LOADED;
    }
    // The paths are not looked at here: an inner unit works with the files of the outer one.
    if (unit_is_open_) {
        ++inner_units_;
        unit_->begin_inner();
        return BTRV_OK;
    }
    std::vector<std::shared_ptr<record_store>> stores;
    for (const std::string& path : paths) {
        std::shared_ptr<record_store> store;
        // Two paths that lead to one file by links yield the same store, which goes into the list
        // once, at its first place.
        if (connect(path, store) == BTRV_OK && std::ranges::find(stores, store) == stores.end()) {
            stores.push_back(std::move(store));
        }
    }
    if (unit_ != nullptr && unit_->serves(stores)) {
        unit_->resume();
        unit_is_open_ = true;
        return BTRV_OK;
    }
    unit_.reset();
    const btrv_status status = record_unit::open(stores, unit_);
    unit_is_open_ = status == BTRV_OK;
    return status;
}

btrv_status record_manager::commit_unit() {
    if (!unit_is_open_) {
        return BTRV_OK;
    }
    // For begin, begin, commit, commit, the first commit lowers the count from 1 to 0 and ends the
    // inner unit; the second ends the outer one.
    if (inner_units_ > 0) {
        --inner_units_;
        return unit_->commit_inner();
    }
    // finish() runs whether or not the commit worked, and unit_ is kept so that begin_unit() can
    // resume it.
    const btrv_status status = unit_->commit();
    unit_->finish();
    unit_is_open_ = false;
    return status;
}

void record_manager::abort_unit() {
    if (!unit_is_open_) {
        return;  // stopped meanwhile
    }
    if (inner_units_ > 0) {
        --inner_units_;
        unit_->abort_inner();
    } else {
        unit_->finish();
        unit_is_open_ = false;
    }
}

btrv_status record_manager::open(position_block& block, std::string_view path, int mode) {
    if (mode != OPEN_NORMAL && mode != OPEN_READ_ONLY && mode != OPEN_EXCLUSIVE) {
        return BTRV_INVALID_OPERATION;
    }
    // A block that is still open gives up its old cursor first, so that its own claim cannot stand
    // in the way of an exclusive opening. If the opening then fails, the block stays closed with
    // handle 0.
    cursors_.erase(std::exchange(block.handle, 0));
    std::shared_ptr<record_store> store;
    btrv_status status = connect(path, store);
    if (status == BTRV_OK) {
        // The cursor's destructor calls leave(), so a cursor may be made only after enter() has
        // succeeded.
        status = store->locks().enter(mode == OPEN_EXCLUSIVE);
    }
    if (status == BTRV_OK) {
        // Handles start at 1 and are not used again, so a copy of a closed block finds no cursor.
        block.handle = ++last_handle_;
        cursors_[block.handle] = std::make_unique<record_cursor>(store, mode == OPEN_READ_ONLY);
    }
    return status;
}

btrv_status record_manager::create(std::string_view path, const_byte_span description) const {
    const std::optional<file_spec> spec = file_spec::parse(description);
    return spec ? create_record_file(files_.host_path(path), *spec) : BTRV_INVALID_FILE_SPEC;
}

btrv_status record_manager::connect(std::string_view path, std::shared_ptr<record_store>& store) {
    // Without links, so that all ways to a file lead to the same lock file.
    std::error_code error;
    const fs::path host_path = fs::canonical(files_.host_path(path), error);
    if (error) {
        return error == std::errc::permission_denied ? BTRV_PERMISSION_DENIED : BTRV_FILE_NOT_FOUND;
    }
    if (const auto known = stores_.find(host_path); known != stores_.end()) {
        if (known->second->is_still_valid()) {
            store = known->second;
            return BTRV_OK;
        }
        // This only forgets the store; cursors opened on it keep it alive until they close.
        stores_.erase(known);
    }
    if (!fs::is_regular_file(host_path, error)) {
        return BTRV_NOT_A_RECORD_FILE;
    }
    store = std::make_shared<record_store>(host_path);
    const btrv_status status = store->connect();
    if (status == BTRV_OK) {
        // Only a connected store is remembered, so a failure is tried afresh on the next call.
        stores_[host_path] = store;
    }
    return status;
}

}  // namespace qv::platform
