/*
 * Runs the writes of several stores in one SQLite transaction on a connection of its own. open()
 * attaches the files and joins the stores; each write then passes through begin_call, which begins
 * the transaction if need be and sets a savepoint, and end_call, which keeps or undoes that write.
 * A failure stays in failure_ until finish() clears it, while begun_ and has_written_ tell whether
 * a transaction was begun and whether there is anything to keep.
 */
#include "platform/records/record_unit.h"

#include "platform/base/strings.h"
#include "platform/records/record_store.h"

namespace qv::platform {
namespace {

// The disk or the file failed, rather than the call being refused.
constexpr bool is_failure_of_the_file(btrv_status status) {
    switch (status) {
        case BTRV_IO_ERROR:
        case BTRV_FILE_DAMAGED:
        case BTRV_DISK_FULL:
        case BTRV_READ_ONLY:
        case BTRV_PERMISSION_DENIED:
        case BTRV_NOT_A_RECORD_FILE: return true;
        default: return false;
    }
}

}  // namespace

btrv_status record_unit::open(const std::vector<std::shared_ptr<record_store>>& stores,
                              std::unique_ptr<record_unit>& unit) {
    unit.reset(new record_unit);
    btrv_status status =
        stores.empty() ? BTRV_INVALID_OPERATION : unit->connection_.open(stores.front()->path());
    for (std::size_t next = 1; status == BTRV_OK && next < stores.size(); ++next) {
        status = unit->connection_.attach(stores[next]->path(), format("f%zu", next));
    }
    if (status != BTRV_OK) {
        unit.reset();
        return status;
    }
    // Set only now: a unit dropped above has no stores, so its destructor leaves alone those that
    // never joined it.
    unit->stores_ = stores;
    unit->resume();
    return BTRV_OK;
}

record_unit::~record_unit() {
    finish();
    for (const std::shared_ptr<record_store>& store : stores_) {
        // Done here because connection_ is destroyed only after this body, and the statements must
        // go before it.
        store->forget_unit_statements();
    }
}

void record_unit::resume() {
    for (std::size_t next = 0; next < stores_.size(); ++next) {
        stores_[next]->join(*this, connection_, next == 0 ? "main" : format("f%zu", next));
    }
}

void record_unit::finish() {
    roll_back();
    has_written_ = false;
    failure_ = BTRV_OK;
    inner_savepoints_.clear();
    for (const std::shared_ptr<record_store>& store : stores_) {
        store->leave_unit();
    }
}

btrv_status record_unit::begin_call() {
    if (failure_ != BTRV_OK) {
        return failure_;
    }
    if (!begun_) {
        // Locks every file, in the order in which they were attached.
        if (const btrv_status status = query(connection_, begin_).run(); status != BTRV_OK) {
            roll_back();
            return status;
        }
        begun_ = true;
    }
    return query(connection_, call_savepoint_).run();
}

btrv_status record_unit::end_call(btrv_status status) {
    if (status == BTRV_OK) {
        status = query(connection_, call_release_).run();
    } else if (connection_.in_transaction()) {
        // ROLLBACK TO undoes the write but leaves the savepoint in place, so it has to be released
        // as well.
        static_cast<void>(query(connection_, call_rollback_).run());
        static_cast<void>(query(connection_, call_release_).run());
    }
    // SQLite may have undone the whole transaction by itself, as after an I/O error.
    if (is_failure_of_the_file(status) || (begun_ && !connection_.in_transaction())) {
        failure_ = status == BTRV_OK ? BTRV_IO_ERROR : status;
        roll_back();
    } else if (status == BTRV_OK) {
        has_written_ = true;
    } else if (!has_written_) {
        roll_back();
    }
    return status;
}

void record_unit::begin_inner() {
    // Before the first write there is nothing to protect, so undoing the inner unit can drop the
    // whole transaction. The answer is kept even when false, so that nested units end in step;
    // SQLite takes the latest of several savepoints with the same name.
    const bool savepoint = has_written_ && failure_ == BTRV_OK;
    if (savepoint) {
        static_cast<void>(query(connection_, inner_savepoint_).run());
    }
    inner_savepoints_.push_back(savepoint);
}

btrv_status record_unit::commit_inner() {
    const bool savepoint = !inner_savepoints_.empty() && inner_savepoints_.back();
    if (!inner_savepoints_.empty()) {
        inner_savepoints_.pop_back();
    }
    if (savepoint && connection_.in_transaction()) {
        // Releasing only hands the writes to the enclosing transaction; nothing is final before
        // commit().
        static_cast<void>(query(connection_, inner_release_).run());
    }
    return failure_;
}

void record_unit::abort_inner() {
    const bool savepoint = !inner_savepoints_.empty() && inner_savepoints_.back();
    if (!inner_savepoints_.empty()) {
        inner_savepoints_.pop_back();
    }
    if (!connection_.in_transaction()) {
        return;
    }
    if (savepoint) {
        // has_written_ stays true, as something was written before this savepoint.
        static_cast<void>(query(connection_, inner_rollback_).run());
        static_cast<void>(query(connection_, inner_release_).run());
    } else {
        // Nothing was written before the inner unit began.
        roll_back();
        has_written_ = false;
    }
}

btrv_status record_unit::commit() {
    if (failure_ != BTRV_OK || !has_written_) {
        return failure_;
    }
    // After a successful COMMIT no transaction is open, and roll_back only clears begun_; after a
    // failed one it undoes the writes and frees the locks.
    const btrv_status status = query(connection_, commit_).run();
    // Should the rollback fail too, the journals stay and the next reader undoes the writes.
    roll_back();
    return status;
}

void record_unit::roll_back() {
    if (connection_.in_transaction()) {
        static_cast<void>(query(connection_, rollback_).run());
    }
    begun_ = false;
}

}  // namespace qv::platform
