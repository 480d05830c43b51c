// The office's record files for a test.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "office/files/file_table.h"
#include "platform/environment.h"
#include "support/temporary_home.h"

namespace qv::testing {

// All 25, in C:\QV, as a new office has them.
void create_record_files(const temporary_home& home);

// A workstation with a record manager of its own: a test's hand in the files, and the holder of
// another station's locks.
class record_station {
public:
    explicit record_station(const temporary_home& home, const platform::environment& variables = {})
        : manager_(home.files()), files_(manager_, office::data_directories(variables)) {}

    const office::file_table& files() const { return files_; }

    // These fail the test when they fail. The record comes back with its identifier.
    template <class Record>
    Record insert(Record record) const {
        EXPECT_EQ(files_.open<Record>().btrv_insert(record), BTRV_OK);
        return record;
    }

    // The records whose key begins with `start`, in key order.
    template <class Record>
    std::vector<Record> all(int key_number = 0, office::key_value start = {}) const {
        std::vector<Record> records;
        const auto keep = [&](const Record& record) {
            records.push_back(record);
            return BTRV_OK;
        };
        EXPECT_EQ(files_.open<Record>().for_each_in_run(key_number, start, keep), BTRV_OK);
        return records;
    }

private:
    platform::record_manager manager_;
    office::file_table files_;
};

}  // namespace qv::testing
