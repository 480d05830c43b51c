/*
 * Checks that the record file catalogue yields the right create buffers and is fully covered by
 * the creation groups, and that directories taken from environment variables join into the right
 * paths.
 */
#include <gtest/gtest.h>

#include <set>

#include "support/record_files.h"

namespace qv::office {
namespace {

TEST(catalogue, the_create_buffer_has_a_collating_sequence_only_where_a_key_uses_it) {
    // A collating sequence adds 265 bytes to a header and key segments of 16 bytes each: 16 + 16 +
    // 265 = 297 for the directors, while 160 is 10 * 16 without one.
    const std::pair<file_id, std::size_t> lengths[] = {
        {FILE_CASES, 665}, {FILE_DIRECTORS, 297}, {FILE_AR, 160}};
    for (const auto& [id, length] : lengths) {
        EXPECT_EQ(build_file_spec(record_file_catalogue[id]).to_bytes().size(), length);
    }
    const platform::file_spec cases = build_file_spec(record_file_catalogue[FILE_CASES]);
    EXPECT_EQ(cases.segments_of(CASE_BY_DIRECTOR)[0].null_value, ' ');
    EXPECT_EQ(cases.segments_of(CASE_BY_DIRECTOR)[1].null_value, '\0');
    EXPECT_EQ(cases.segments_of(CASE_BY_STATUS)[0].null_value, '\0');
}

TEST(catalogue, every_file_is_in_one_creation_group) {
    // A multiset keeps repeats, so a file listed in two groups counts 2 and fails; a set would
    // hide it.
    std::multiset<int> files;
    for (const creation_group& group : creation_groups) {
        files.insert(group.files.begin(), group.files.end());
    }
    for (int id = 0; id < FILE_COUNT; ++id) {
        EXPECT_EQ(files.count(id), 1U) << record_file_catalogue[id].name;
    }
}

TEST(data_directories, those_not_set_follow_the_root) {
    const testing::temporary_home home;
    platform::environment variables;
    variables.set("QVDATA", "d:\\cases");
    variables.set("QVUSER", "7");
    const testing::record_station station(home, variables);
    EXPECT_EQ(station.files().path(FILE_FOLDERS), "d:\\cases\\folders");
    EXPECT_EQ(station.files().path(FILE_AR), "\\qv\\ar");

    variables.set("QVREST", "\\office");
    const data_directories completed = data_directories(variables).on_drive('C');
    // User 7 becomes the extension 007, and the QVREST directory comes out with the drive and in
    // capitals; QVDATA already names a drive and stays as typed.
    EXPECT_EQ(completed.station_path(), "C:\\OFFICE\\info.007");
    EXPECT_EQ(completed[QVDATA], "d:\\cases");

    // A host directory is joined as the host writes its paths.
    variables.set("QVDATA", "/srv/Cases");
    EXPECT_EQ(data_directories(variables).path(QVDATA, "qv1"), "/srv/Cases/qv1");
    // And taken as it stands, on no drive.
    variables.set("QVSURV", "/srv/Share/qv");
    EXPECT_EQ(data_directories(variables).on_drive('C')[QVSURV], "/srv/Share/qv");
}

}  // namespace
}  // namespace qv::office
