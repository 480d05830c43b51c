// A record file that knows the type of its records.
//
//     record_file<ar_transaction> ar = files.open<ar_transaction>();
//     if (!ar.is_open()) {
//         show_message(format("error opening %s - %d", ar.path().c_str(), ar.status()));
//         return;
//     }
//     const btrv_status status = ar.for_each_in_run(AR_BY_CASE, old_key, [&](ar_transaction& line)
//     {
//         line.owner = new_key;
//         return ar.btrv_update(line);
//     });
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "office/files/btrv_file.h"

namespace qv::office {

// A record, and where to find it again.
template <class Record>
struct positioned {
    record_position position = NO_POSITION;
    Record record;
};

// btrv_file describes the calls. Pass it as a btrv_file& to whatever works on bytes.
template <class Record>
class record_file : public btrv_file {
public:
    explicit record_file(btrv_file file) : btrv_file(std::move(file)) {}

    btrv_status btrv_get(btrv_operation operation, int key_number, key_value key, Record& record) {
        return btrv_file::btrv_get(operation, key_number, key, writable_bytes_of(record));
    }
    btrv_status btrv_get(btrv_operation operation, int key_number, Record& record) {
        return btrv_file::btrv_get(operation, key_number, writable_bytes_of(record));
    }
    btrv_status btrv_get_direct(record_position position, Record& record, int key_number = 0) {
        return btrv_file::btrv_get_direct(position, writable_bytes_of(record), key_number);
    }

    btrv_status btrv_insert(Record& record, int key_number = 0) {
        return btrv_file::btrv_insert(writable_bytes_of(record), key_number);
    }
    // For a caller that has no use for the identifier.
    btrv_status btrv_insert(const Record& record, int key_number = 0) {
        Record copy = record;
        return btrv_insert(copy, key_number);
    }
    btrv_status btrv_update(const Record& record, int key_number = 0) {
        return btrv_file::btrv_update(bytes_of(record), key_number);
    }
    // btrv_update of a record that another workstation may have changed since it was read
    // (status 80): the stored version is read again by `key`, the record's key as it stands now,
    // and this one is written over it, once. `last_step` tells which call gave the status.
    enum class update_step { update, find_again, update_again };
    btrv_status btrv_update_over_change(const Record& record, key_value key, update_step& last_step,
                                        int key_number = 0) {
        last_step = update_step::update;
        btrv_status status = btrv_update(record, key_number);
        if (status == BTRV_CONFLICT) {
            Record stored{};
            last_step = update_step::find_again;
            status = btrv_get(GET_EQUAL, key_number, key, stored);
            if (status == BTRV_OK) {
                last_step = update_step::update_again;
                status = btrv_update(record, key_number);
            }
        }
        return status;
    }

    // The records whose key begins with `start`, in key order; after a failure, those read so far.
    btrv_status read_run(int key_number, key_value start, std::vector<positioned<Record>>& run) {
        const std::string kept(as_characters(start.bytes()));  // `start` may be a view into `run`
        run.clear();
        Record record{};
        for (btrv_operation step = GET_FIRST;
             btrv_get(step + WITHIN_RUN, key_number, as_bytes(kept), record) == BTRV_OK;
             step = GET_NEXT) {
            run.push_back({btrv_get_position(), record});
        }
        return end_of_walk();
    }

    // visit_run, with `visit` taking the Record&.
    template <class Visit>
    btrv_status for_each_in_run(int key_number, key_value start, Visit visit) {
        Record record{};
        return visit_run(key_number, start, writable_bytes_of(record),
                         [&] { return visit(record); });
    }
};

}  // namespace qv::office
