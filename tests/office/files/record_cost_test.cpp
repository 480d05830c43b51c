// What record calls cost in a large file: a step must not get dearer with the records around it.
#include <gtest/gtest.h>

#include <chrono>

#include "office/files/file_creation.h"
#include "office/records/ar_transaction.h"
#include "support/record_files.h"

namespace qv::office {
namespace {

using clock_type = std::chrono::steady_clock;

constexpr int RUN_LENGTH = 100'000;
constexpr int STEPS = 2'000;

class record_cost : public ::testing::Test {
protected:
    void add_lines(int count) {
        for (int added = 0; added < count; ++added) {
            ASSERT_EQ(ar.btrv_insert(ar_transaction{}), BTRV_OK) << added;
        }
    }

    // The least time that STEPS calls of `step` take from the record at `start`, in a few tries,
    // so that a moment's load on the machine does not count.
    clock_type::duration steps_from(record_position start, btrv_operation step) {
        clock_type::duration least = clock_type::duration::max();
        for (int attempt = 0; attempt < 3; ++attempt) {
            EXPECT_EQ(ar.btrv_get_direct(start, line, AR_BY_CASE), BTRV_OK);
            const clock_type::time_point began = clock_type::now();
            for (int taken = 0; taken < STEPS; ++taken) {
                EXPECT_EQ(ar.btrv_get(step, AR_BY_CASE, line), BTRV_OK) << taken;
            }
            least = std::min(least, clock_type::now() - began);
        }
        return least;
    }

    testing::temporary_home home;
    testing::record_station here{home};
    record_file<ar_transaction> ar = [this] {
        EXPECT_EQ(create_file(here.files(), FILE_AR).status, BTRV_OK);
        return here.files().open<ar_transaction>();
    }();
    ar_transaction line{};
};

// Every record has the same key. A step that searched the run from its start, or the whole
// file, would cost some fifty times more deep inside the long run than in the short one.
TEST_F(record_cost, a_step_inside_a_run_of_equal_keys_costs_the_same_however_long_the_run) {
    add_lines(STEPS + 1);
    const clock_type::duration in_short_run = steps_from(1, GET_NEXT);
    add_lines(RUN_LENGTH - STEPS - 1);
    for (const auto& [start, step] :
         {std::pair{RUN_LENGTH / 2, GET_NEXT}, std::pair{RUN_LENGTH - STEPS, GET_NEXT},
          std::pair{RUN_LENGTH / 2, GET_PREVIOUS}, std::pair{RUN_LENGTH, GET_PREVIOUS}}) {
        EXPECT_LT(steps_from(start, step), in_short_run * 10) << "from " << start;
    }
    EXPECT_EQ(ar.btrv_get(GET_NEXT, AR_BY_CASE, line), BTRV_OK);
    EXPECT_EQ(line.id, RUN_LENGTH - STEPS + 1);
}

}  // namespace
}  // namespace qv::office
