// What one action of a user writes across several record files, kept whole or not at all,
// whatever moment a kill or a power cut comes. platform/records/record_unit.h has the rules.
//
//     unit_of_work unit(files, {FILE_CASES, FILE_CASE_DETAILS, FILE_STATUS});
//     ... the writes, through files opened as ever ...
//     if (unit.commit() != BTRV_OK) { ... nothing of it was kept ... }
//
// A unit that is not committed is abandoned when it goes out of scope. The files named are those
// the action may write; their locks are taken in the catalogue's order at its first write and
// held until its end, so a unit waits for no key. A unit begun within another joins it.
#pragma once

#include <initializer_list>
#include <span>

#include "office/files/file_table.h"

namespace qv::office {

class unit_of_work {
public:
    unit_of_work(const file_table& files, std::span<const file_id> written);
    unit_of_work(const file_table& files, std::initializer_list<file_id> written)
        : unit_of_work(files, std::span(written.begin(), written.size())) {}
    // Several records of one file.
    explicit unit_of_work(const btrv_file& file);
    unit_of_work(const unit_of_work&) = delete;
    unit_of_work& operator=(const unit_of_work&) = delete;
    ~unit_of_work();

    // BTRV_OK when everything written within the unit is on the disk. Once only.
    [[nodiscard]] btrv_status commit();

private:
    platform::record_manager* manager_;
    bool open_ = false;
};

}  // namespace qv::office
