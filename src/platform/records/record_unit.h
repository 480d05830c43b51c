// A unit of work: what one action writes across several record files, kept whole or not at all.
//
// The files are attached to one connection of their own, the first as its main database, which
// is where SQLite puts the super-journal that commits them together; every file stays in
// rollback-journal mode. The unit takes the files' locks at its first write, all at once and in
// the order given, so that two workstations that give the same order never wait on each other in
// a circle, and holds them until it commits or is abandoned. Record locks are not its business.
//
// Within the unit each write is a savepoint: a refused one (a duplicate key, a record changed or
// held elsewhere) changes nothing and the unit goes on; should nothing be written yet, the locks
// go too, so that a unit that waits for the user after a refusal holds nothing. A failure of the
// disk or of a file (a full disk, a damaged file) abandons everything the unit wrote at once, and
// every later write and the commit answer that failure.
#pragma once

#include <memory>
#include <vector>

#include "platform/records/database.h"

namespace qv::platform {

class record_store;

class record_unit {
public:
    // One store may appear only once. Nothing is locked yet.
    static btrv_status open(const std::vector<std::shared_ptr<record_store>>& stores,
                            std::unique_ptr<record_unit>& unit);
    record_unit(const record_unit&) = delete;
    record_unit& operator=(const record_unit&) = delete;
    ~record_unit();

    // The connection outlasts its unit, ready for the next over the same stores, which is what a
    // program that saves the same way again asks for.
    bool serves(const std::vector<std::shared_ptr<record_store>>& stores) const {
        return stores_ == stores;
    }
    void resume();
    // Abandons what is not committed and gives the stores back their own connections.
    void finish();

    // Around every write of a joined store.
    btrv_status begin_call();
    btrv_status end_call(btrv_status status);

    // A unit begun within this one: its end keeps or undoes only what was written since.
    void begin_inner();
    btrv_status commit_inner();
    void abort_inner();

    btrv_status commit();

private:
    record_unit() = default;
    void roll_back();

    database connection_;
    std::vector<std::shared_ptr<record_store>> stores_;
    bool begun_ = false;
    bool has_written_ = false;
    btrv_status failure_ = BTRV_OK;
    // For each inner unit, whether it began with a savepoint (else before the first write).
    std::vector<bool> inner_savepoints_;

    statement begin_{"BEGIN EXCLUSIVE"};
    statement commit_{"COMMIT"};
    statement rollback_{"ROLLBACK"};
    statement call_savepoint_{"SAVEPOINT call"};
    statement call_release_{"RELEASE call"};
    statement call_rollback_{"ROLLBACK TO call"};
    statement inner_savepoint_{"SAVEPOINT inner"};
    statement inner_release_{"RELEASE inner"};
    statement inner_rollback_{"ROLLBACK TO inner"};
};

}  // namespace qv::platform
