// Programs killed at random moments while they save: every record file still opens and walks,
// and every save that the program had shown finished is there whole.
#include <gmock/gmock.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <random>

#include "office/records/case_detail_record.h"
#include "office/records/case_record.h"
#include "office/records/survivor_record.h"
#include "platform/base/strings.h"
#include "support/test_office.h"
#include "support/tmux_session.h"
#include "support/whole_files.h"

namespace qv::testing {
namespace {

using namespace office;

// The same moments in every run, so that a failure can be repeated.
class killed_while_saving : public ::testing::Test {
protected:
    // The program that the pane's shell runs, found before the moment counts.
    static pid_t program_of(const tmux_session& user) {
        const std::string shell = user.tmux({"display-message", "-p", "#{pane_pid}"});
        const int id = leading_int(shell);
        int program = 0;
        std::ifstream(format("/proc/%d/task/%d/children", id, id)) >> program;
        return program;
    }

    // Types the last key of a save and kills the program somewhere within the next `most`
    // microseconds. Returns the screen that it left: what that shows had happened before.
    std::string kill_while(tmux_session& user, std::string_view last_key, int most) {
        const pid_t program = program_of(user);
        user.types(last_key);
        usleep(std::uniform_int_distribution(0, most)(moments));
        ::kill(program, SIGKILL);
        return user.sees("[exit 137]").screen();
    }

    test_office office;
    std::mt19937 moments{12};
};

case_key key_of(std::string_view name, std::string_view funeral_number) {
    return {text<30>::padded(name), text<9>::padded(funeral_number)};
}

std::vector<std::string> survivors_of(const test_office& office, const case_key& owner) {
    std::vector<std::string> names;
    for (const survivor_record& survivor : office.records.all<survivor_record>(0, owner)) {
        if (survivor.sequence != 0) {
            names.emplace_back(survivor.name.trimmed());
        }
    }
    return names;
}

// Types a case with a survivor on a fresh page 1 and asks to save it.
void type_case(tmux_session& user, std::string_view name, std::string_view number) {
    user.types(std::string(number) + "<Enter><Enter>" + std::string(name) +
               "<Enter><Down*16>122626<Enter>");
    user.types("<PgDn>")
        .sees("Add/Change a record - pg 2")
        .types("<PgDn>")
        .sees("[ Service Costs ]");
    user.types("<PgDn>").sees("[ Merchandise ]").types("<PgDn>").sees("TOTAL");
    user.types("<PgDn>").sees("Add/Change a record - pg 5").types("<Ins>");
    user.sees("Insert a Survivor Record").types("DOE, JOHN<F1>").sees("DOE, JOHN");
    user.types("<F1>").sees("Save this arrangement? (Y/N)");
}

TEST_F(killed_while_saving, a_case_and_its_survivor_are_there_once_the_save_has_shown_done) {
    static constexpr int ROUNDS = 6;
    std::vector<case_key> finished;
    for (int round = 0; round < ROUNDS; ++round) {
        SCOPED_TRACE(round);
        tmux_session user(office, "QVUSER=0 QVNAMES 1");
        user.sees("Add/Change a record - pg 1");
        const std::string done_name = format("DONE, CASE%d", round);
        const std::string done_number = format("26-%03d", 2 * round);
        type_case(user, done_name, done_number);
        user.types("y").sees("Check SURVIVORS").types("n").sees("LAST, FIRST (deceased)");
        finished.push_back(key_of(done_name, done_number));

        const std::string cut_name = format("CUT, CASE%d", round);
        const std::string cut_number = format("26-%03d", 2 * round + 1);
        type_case(user, cut_name, cut_number);
        if (kill_while(user, "y", 5000).find("Check SURVIVORS") != std::string::npos) {
            finished.push_back(key_of(cut_name, cut_number));
        }
        expect_record_files_whole(office);
    }
    for (const case_key& key : finished) {
        SCOPED_TRACE(key.name.trimmed());
        EXPECT_EQ(office.records.all<case_record>(0, key).size(), 1U);
        EXPECT_EQ(office.records.all<case_detail_record>(0, key).size(), 1U);
        EXPECT_THAT(survivors_of(office, key), ::testing::ElementsAre("DOE, JOHN"));
    }
}

}  // namespace
}  // namespace qv::testing
