// A workstation that runs a piece of a record program.
#pragma once

#include <gmock/gmock.h>

#include "reclib/record_program.h"
#include "support/workstation.h"

namespace qv::reclib {

using namespace qv::office;
using namespace qv::testing;

class reclib_test : public ::testing::Test {
protected:
    template <class... Steps>
    int run(const std::function<void(record_program&)>& piece, const Steps&... steps) {
        return station.run(
            [&](platform::machine& pc) {
                // Built afresh for each run, so nothing held in the program survives to the next
                // one; only the files and the station's own settings carry over.
                record_program app(pc);
                piece(app);
            },
            steps...);
    }

    // Must stay above station, which is built from it.
    temporary_home home;
    workstation station{home};
};

}  // namespace qv::reclib
