/*
 * Checks what a record program loads apart from its entry screens: its case files, its settings, a
 * location and the latest case of a workstation. The tests spoil or change the files between
 * calls, through home or a second station, and then call again in the same program. The steps must
 * meet the message for a failure and dismiss it, in the order of the calls.
 */
#include "fixture.h"
#include "reclib/status_file.h"
#include "support/record_files.h"

namespace qv::reclib {
namespace {

class record_program_test : public reclib_test {
protected:
    void SetUp() override { create_record_files(home); }

    record_station other{home};
};

TEST_F(record_program_test, a_case_file_that_will_not_open_leaves_nothing_open) {
    // Takes away only qv2, yet case_file must be closed afterwards as well.
    home.remove("qv2");
    run(
        [](record_program& app) {
            EXPECT_FALSE(app.open_db());
            EXPECT_FALSE(app.case_file.is_open());
        },
        row_shows(22, "Error opening [1]:\\qv\\qv2 - 12."), row_shows(23, "Main Menu."), " ");
}

TEST_F(record_program_test, the_settings_are_the_stations_and_the_first_locations) {
    // User 7 reads info.007: the number is filled up to three digits.
    station.variables.set("QVUSER", "7");
    info_area stored;
    // A mark that must not survive: the location in the station's own file gives way to the first
    // record of the info file, while the user part is kept.
    stored.location.grace_days = 999;
    stored.user.statement_copies = 3;
    run(
        [&](record_program& app) {
            EXPECT_FALSE(app.read_info());
            // Five bytes cannot fill an info_area, so this is a read error, unlike the missing
            // file before it.
            home.write("info.007", "short");
            EXPECT_FALSE(app.read_info());
            home.write("info.007", as_characters(bytes_of(stored)));
            EXPECT_TRUE(app.read_info());
            EXPECT_EQ(app.info.user.statement_copies, 3);
            EXPECT_TRUE(same_bytes(app.info.location, other.all<location_record>().at(0)));
            // With the location gone, a good info.007 is not enough.
            EXPECT_EQ(other.files().open(FILE_INFO).delete_run(INFO_BY_LOCATION, {}), BTRV_OK);
            EXPECT_FALSE(app.read_info());
        },
        shows("Error opening \\qv\\info.007 - 2"), " ", shows("Error reading \\qv\\info.007"), " ",
        shows("Error reading \\qv\\info - 4, please run INFO and try again"), " ");
}

TEST_F(record_program_test, a_location_is_read_again_each_time_it_is_loaded) {
    run(
        [&](record_program& app) {
            // Locations count from 0 but are shown from 1, so number 2 is "location 3" in the
            // message.
            EXPECT_FALSE(app.load_location(2));
            // A negative number fails too, and the steps hold no message for it.
            EXPECT_FALSE(app.load_location(-2));
            location_record third;
            third.number = 2;
            other.insert(third);
            EXPECT_TRUE(app.load_location(2));
            EXPECT_EQ(app.info.location.number, 2);
            // Location 2 is already in app.info, so only a fresh read can fail here.
            home.remove("info");
            EXPECT_FALSE(app.load_location(2));
        },
        shows("No location 3 found in \\qv\\info - 4"), " ",
        shows("Error opening [INFODB]:\\qv\\info - 12"), " ");
}

TEST_F(record_program_test, each_workstation_recalls_its_own_latest_case) {
    const auto note = [&](const std::string& user, char status, std::string_view name) {
        station.variables.set("QVUSER", user);
        // Keeps the notes a second apart, so that one of them is plainly the latest.
        station.clock.advance(std::chrono::seconds(1));
        run([&](record_program& app) {
            app.current_case.status = status;
            status_set(app, {text<30>(name), {}}, OPERATION_UPDATED);
        });
    };
    const auto recalled = [&](const std::string& user) {
        station.variables.set("QVUSER", user);
        std::string name;
        run([&](record_program& app) { name = status_get(app).value().name.str(); });
        return name;
    };
    note("2", 'A', "FIRST");
    note("2", 'R', "SECOND");
    note("3", 'A', "ELSEWHERE");
    EXPECT_EQ(recalled("2"), "SECOND");
    // A station without a note gets an empty name, not nullopt; nullopt is kept for a file that
    // will not open.
    EXPECT_EQ(recalled("1"), "");
    note("2", 'A', "THIRD");
    EXPECT_EQ(recalled("2"), "THIRD");
    // Four notes leave three records, because a station has one for each status: THIRD replaced
    // FIRST under 2 and 'A', beside 2 with 'R' and 3 with 'A'.
    EXPECT_EQ(other.all<status_record>().size(), 3);

    home.remove("status");
    run([](record_program& app) { EXPECT_EQ(status_get(app), std::nullopt); },
        shows("error opening \\qv\\status - 12"), " ");
}

}  // namespace
}  // namespace qv::reclib
