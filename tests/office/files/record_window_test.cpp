#include "office/files/record_window.h"

#include <gmock/gmock.h>

#include "office/records/notecards.h"
#include "support/record_files.h"

namespace qv::office {
namespace {

class record_window_test : public ::testing::Test {
protected:
    record_window_test() { testing::create_record_files(home); }

    void add_doctors(std::string_view initials) {
        for (const char initial : initials) {
            doctor_record doctor;
            doctor.name = text<30>::padded(std::string(1, initial));
            here.insert(doctor);
        }
    }

    testing::temporary_home home;
    testing::record_station here{home};
};

// Every move of a window with no line leaves it empty, with nothing selected to read or remove:
// whether the file is empty, or the window was filled from past its last record.
TEST_F(record_window_test, a_window_without_lines_has_no_selected_record) {
    using move = window_result (record_window::*)();
    const std::vector<std::pair<const char*, move>> moves = {
        {"up", &record_window::up},
        {"down", &record_window::down},
        {"page up", &record_window::page_up},
        {"page down", &record_window::page_down},
        {"remove", &record_window::remove_selected},
    };
    for (const std::string_view initials : {"", "ABC"}) {
        SCOPED_TRACE(initials);
        add_doctors(initials);
        auto file = here.files().open<doctor_record>();
        record_window window(file, 10);
        ASSERT_EQ(window.fill_from(DOCTOR_BY_NAME, 'Z').status, BTRV_OK);
        for (const auto& [name, step] : moves) {
            SCOPED_TRACE(name);
            EXPECT_EQ((window.*step)().status, BTRV_OK);
            EXPECT_THAT(window.lines(), ::testing::IsEmpty());
            EXPECT_EQ(window.selected(), 0);
            doctor_record read{};
            EXPECT_EQ(window.read_selected(writable_bytes_of(read)), BTRV_KEY_NOT_FOUND);
        }
    }
}

}  // namespace
}  // namespace qv::office
