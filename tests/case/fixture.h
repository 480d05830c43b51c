// An office in which the case program runs, whole, at a workstation of the test's own.
#pragma once

#include <gmock/gmock.h>

#include "case/case_main.h"
#include "case/case_program.h"
#include "case/find/find_case.h"
#include "office/records/survivor_record.h"
#include "reclib/case_detail.h"
#include "support/record_files.h"
#include "support/test_office.h"
#include "support/workstation.h"

namespace qv::cases {

using namespace qv::office;
using namespace qv::testing;

class case_test : public ::testing::Test {
protected:
    // The program at level 1, through a script of keys and checks.
    template <class... Steps>
    int run_case_program(const Steps&... steps) {
        return station.run(case_main, {"1"}, steps...);
    }

    // A piece of the program on its state, as it stands after start-up.
    template <class... Steps>
    int run_piece(const std::function<void(case_program&)>& piece, const Steps&... steps) {
        return station.run(
            [&](platform::machine& pc) {
                case_program app(pc, access_rights{LEVEL_OWNER});
                ASSERT_TRUE(app.screens.init_screens());
                ASSERT_TRUE(app.open_db());
                ASSERT_TRUE(app.read_info());
                app.new_case();
                piece(app);
            },
            steps...);
    }

    // Loads the case into the program as a find would.
    static void load(case_program& app, const case_key& key) {
        bool in_use = false;
        ASSERT_TRUE(read_locked(app, key, in_use));
        ASSERT_TRUE(ensure_case_detail(app));
        app.take_loaded_case();
    }

    // A stand-in for the inventory's program, which the case program tells of its changes.
    void install_inventory() {
        station.install("invemp", [](platform::machine&, const platform::arguments&) { return 0; });
    }

    std::vector<std::string> survivors_of(const case_key& owner) const {
        std::vector<std::string> names;
        for (const survivor_record& survivor : office.records.all<survivor_record>(0, owner)) {
            if (survivor.sequence != 0) {
                names.emplace_back(survivor.name.trimmed());
            }
        }
        return names;
    }

    test_office office;
    workstation station{office};
};

// The key of a case as the program pads it.
inline case_key key_of(std::string_view name, std::string_view funeral_number) {
    return {text<30>::padded(name), text<9>::padded(funeral_number)};
}

}  // namespace qv::cases
