/*
 * Opens each record file read-only and walks it once by each key, comparing the records met with
 * the count in the file's header. Failures are noted without ending the test, so a bad file does
 * not hide the ones after it.
 */
#include "support/whole_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "support/record_files.h"

namespace qv::testing {
namespace {

using office::btrv_file;

// One such segment is enough to allow the whole key a shorter walk.
bool may_leave_records_out(const std::vector<platform::key_segment>& key) {
    return std::ranges::any_of(key, [](const platform::key_segment& segment) {
        return segment.has(platform::NULL_KEY) || segment.has(platform::MANUAL_KEY);
    });
}

void expect_walks(btrv_file& file, int key_number, const std::vector<platform::key_segment>& key,
                  std::uint32_t record_count) {
    std::vector<std::byte> record(MAX_RECORD_LENGTH);
    std::uint32_t walked = 0;
    for (btrv_status status = file.btrv_get(GET_FIRST, key_number, record); status == BTRV_OK;
         status = file.btrv_get(GET_NEXT, key_number, record)) {
        ++walked;
    }
    // The loop stops at any status but BTRV_OK, so this tells a proper finish from a read error
    // halfway.
    EXPECT_EQ(file.status(), BTRV_END_OF_FILE) << file.path() << " by key " << key_number;
    if (may_leave_records_out(key)) {
        EXPECT_LE(walked, record_count) << file.path() << " by key " << key_number;
    } else {
        EXPECT_EQ(walked, record_count) << file.path() << " by key " << key_number;
    }
}

}  // namespace

void expect_record_files_whole(const temporary_home& home) {
    const record_station station(home);
    for (int id = 0; id < office::FILE_COUNT; ++id) {
        btrv_file file = station.files().open(static_cast<office::file_id>(id), OPEN_READ_ONLY);
        platform::file_spec spec;
        // The order matters: the stat is tried on an open file only, and `spec` is used below only
        // after it has succeeded.
        if (!file.is_open() || file.btrv_stat(spec) != BTRV_OK) {
            ADD_FAILURE() << file.path() << " - " << file.status();
            continue;
        }
        for (int key = 0; key < spec.header.key_count; ++key) {
            expect_walks(file, key, spec.segments_of(key), spec.header.record_count);
        }
    }
}

}  // namespace qv::testing
