/*
 * Tests the parsing of backup command lines, the choice of files by name, and whole backup runs in
 * a simulated office whose drives are folders of the host. backup() runs the program as a child on
 * one workstation's console; the tests then compare its exit code, its last words and the folders
 * on the destination drive. A set that did not finish is told by a folder name ending in
 * -incomplete. Where something must happen during a copy, or a process must be killed or limited,
 * the test forks another process, which shares the office's files but not the test's memory.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "companions/backup/backup_copy.h"
#include "companions/backup/backup_set.h"
#include "office/records/case_detail_record.h"
#include "office/records/case_record.h"
#include "shell/initializer/initializer.h"
#include "support/test_office.h"

namespace qv::companions {
namespace {

namespace fs = std::filesystem;
using namespace qv::testing;
using ::testing::HasSubstr;
using ::testing::Not;

TEST(backup_set, command_lines_and_patterns) {
    const std::optional<backup_set> data = parse_backup_set({"C:\\QV\\*.", "a:"});
    ASSERT_TRUE(data);
    EXPECT_EQ(data->directory, "C:\\QV");
    EXPECT_EQ(data->pattern, "*.");
    EXPECT_EQ(data->destination, 'A');
    EXPECT_FALSE(data->subdirectories);
    const std::optional<backup_set> drive = parse_backup_set({"D:\\*.*", "B:", "/s"});
    ASSERT_TRUE(drive);
    // The root keeps its backslash, because D: alone would mean the current directory of that
    // drive.
    EXPECT_EQ(drive->directory, "D:\\");
    EXPECT_TRUE(drive->subdirectories);
    // In turn: no words at all, no destination, a drive letter without its colon, a directory
    // without a pattern, and an unknown switch.
    for (const platform::arguments& wrong :
         std::initializer_list<platform::arguments>{{},
                                                    {"C:\\QV\\*."},
                                                    {"C:\\QV\\*.", "A"},
                                                    {"C:\\QV\\", "A:"},
                                                    {"C:\\*.*", "A:", "/x"}}) {
        EXPECT_FALSE(parse_backup_set(wrong)) << ::testing::PrintToString(wrong);
    }

    // clang-format off
    const std::tuple<std::string_view, std::string_view, bool> names[] = {
        {"qv1",      "*.",  true},  {"qvcfg", "*.",  true}, {"info.000", "*.",  false},
        {"info.000", "*.*", true},  {"qv1",   "*.*", true}, {"WP.EXE",   "*.EXE", true},
        {"wp.exe",   "W?.E*", true}, {"wp.com", "*.EXE", false}, {"qv1", "QV?", true},
    };
    // clang-format on
    for (const auto& [name, pattern, matches] : names) {
        // "*." takes only names without an extension, while "*.*" also takes names that have no
        // dot. Case does not count: in "W?.E*" the ? stands for the p of wp.exe and the * for its
        // last two letters.
        EXPECT_EQ(matches_pattern(name, pattern), matches) << name << ' ' << pattern;
    }
    // The pattern alone would not keep these out: qv1-journal and data-wal have no extension, so
    // "*." matches them.
    for (const std::string_view name : {"qv1-journal", "qv1.lck", "QV1.LCK", "data-wal"}) {
        EXPECT_TRUE(is_left_out(name)) << name;
    }
    EXPECT_FALSE(is_left_out("qv1"));
}

class backup_test : public ::testing::Test {
protected:
    void SetUp() override {
        office.add_case("DOE, JANE", "26-001");
        station.install("BACKUP", backup_main);
    }

    // The child's exit code reaches the caller through the member, which the lambda sets. It
    // counts only if the station's own run returned 0; otherwise the result is -1, which no test
    // expects.
    template <class... Steps>
    int backup(const platform::arguments& words, const Steps&... steps) {
        return station.run(
                   [&](platform::machine& pc) {
                       exit_code = pc.children.run_on_console("BACKUP", words).exit_code;
                   },
                   steps...) == 0
                   ? exit_code
                   : -1;
    }

    // The folders on a backup drive, by name.
    std::vector<std::string> folders(std::string_view drive = "a") const {
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(office.path() / drive)) {
            names.push_back(entry.path().filename());
        }
        // A directory iterator promises no order, and the tests pick folders by index. Sorted, a
        // plain dated name comes before the same name with a suffix.
        std::ranges::sort(names);
        return names;
    }

    // The office must be declared before the station, which is built on it and must be destroyed
    // first.
    test_office office;
    workstation station{office};
    int exit_code = -1;
};

TEST_F(backup_test, a_set_goes_into_a_new_dated_folder_without_journals_and_locks) {
    office.write("qv1-journal", "left over");
    office.write("notes.txt", "not data");
    EXPECT_EQ(backup({"C:\\QV\\*.", "A:"}), 0);
    const std::string console = station.screen().all() + station.last_words();
    EXPECT_THAT(console, HasSubstr("C:\\QV\\QV1\n"));
    EXPECT_THAT(console, HasSubstr("files copied to A:\\BACKUP-"));
    ASSERT_EQ(folders().size(), 1U);
    const fs::path copy = office.path() / "a" / folders()[0] / "c" / "qv";
    EXPECT_TRUE(fs::exists(copy / "qv1"));
    // The pattern rules out notes.txt and info.000 by their extensions; qv1-journal matches "*."
    // and is absent only because journals are left out.
    for (const std::string_view absent : {"qv1-journal", "qv1.lck", "notes.txt", "info.000"}) {
        EXPECT_FALSE(fs::exists(copy / absent)) << absent;
    }

    // A second set never goes into the folder of the first: it gets a folder of its own, here with
    // -2 at the end.
    EXPECT_EQ(backup({"C:\\QV\\*.*", "A:"}), 0);
    ASSERT_EQ(folders().size(), 2U);
    EXPECT_THAT(folders()[1], ::testing::EndsWith("-2"));
    EXPECT_TRUE(fs::exists(office.path() / "a" / folders()[1] / "c" / "qv" / "option.opt"));
}

TEST_F(backup_test, a_set_that_holds_the_destination_does_not_copy_itself) {
    fs::remove(office.path() / "a");
    fs::create_directories(office.path() / "c" / "backups");
    fs::create_symlink(office.path() / "c" / "backups", office.path() / "a");
    office.write("C:\\WP\\LETTER.DOC", "Dear family");
    EXPECT_EQ(backup({"C:\\*.*", "A:", "/s"}), 0) << station.last_words();
    ASSERT_EQ(folders().size(), 1U);
    const fs::path copy = office.path() / "a" / folders()[0] / "c";
    EXPECT_EQ(office.read("A:\\" + folders()[0] + "\\C\\WP\\LETTER.DOC"), "Dear family");
    EXPECT_TRUE(fs::exists(copy / "qv" / "qv1"));
    EXPECT_FALSE(fs::exists(copy / "backups"));
}

TEST_F(backup_test, what_did_not_arrive_makes_the_set_incomplete) {
    // This run shows that B: works, so the failure after the folder is removed can only come from
    // the missing drive.
    EXPECT_EQ(backup({"C:\\QV\\*.", "B:"}), 0);
    fs::remove_all(office.path() / "b");
    EXPECT_EQ(backup({"C:\\QV\\*.", "B:"}), 1);
    EXPECT_THAT(station.last_words(), HasSubstr("Drive B: is not ready."));

    // The break takes effect before the first file, hence the count of 0, yet the folder already
    // exists and keeps its -incomplete name.
    EXPECT_EQ(backup({"C:\\QV\\*.", "A:"}, "<Ahead><Ctrl-C>"), 1);
    EXPECT_THAT(station.last_words(), HasSubstr("The backup was stopped."));
    EXPECT_THAT(station.last_words(),
                HasSubstr("0 files copied; the backup of C:\\QV is NOT complete."));
    EXPECT_THAT(folders(), ::testing::ElementsAre(::testing::EndsWith("-incomplete")));

    EXPECT_EQ(backup({"C:\\NOWHERE\\*.*", "A:"}), 1);
    EXPECT_THAT(station.last_words(), HasSubstr("Cannot find C:\\NOWHERE."));
}

// A process of its own that does `work` until the test ends it, and gives its exit code.
class other_process {
public:
    // In the child fork() returns 0, and _exit ends it there without running destructors or the
    // test framework's own exit work a second time.
    explicit other_process(const std::function<int()>& work) : id_(fork()) {
        if (id_ == 0) {
            _exit(work());
        }
    }
    // Two objects for one process would both try to wait for it.
    other_process(const other_process&) = delete;
    other_process& operator=(const other_process&) = delete;
    // This waits without sending a signal, so work that never returns must be stopped or killed
    // first, or the test hangs here.
    ~other_process() { static_cast<void>(exit_code()); }

    // Only asks the process to end; the wait is left to exit_code() or the destructor.
    void stop() const { kill(id_, SIGTERM); }
    void kill_now() {
        kill(id_, SIGKILL);
        static_cast<void>(exit_code());
    }
    // The first call waits and keeps the result; setting id_ to -1 makes later calls return it
    // without waiting again. A process ended by a signal gives 128 plus its number, so SIGKILL, 9,
    // gives 137.
    int exit_code() {
        int status = 0;
        if (id_ > 0 && waitpid(id_, &status, 0) == id_) {
            id_ = -1;
            result_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        }
        return result_;
    }

private:
    pid_t id_;
    int result_ = -1;
};

TEST_F(backup_test, a_backup_taken_while_cases_are_added_restores_into_an_empty_home) {
    other_process writer([&] {
        const record_station hand(office);  // none of the test's connections cross the fork
        // The loop has no end of its own; SIGTERM from stop() ends the process, and the return is
        // never reached.
        for (int number = 0;; ++number) {
            office::case_record head{};
            head.status = office::STATUS_AT_NEED;
            head.key = {text<30>::padded(format("WRITER, CASE %d", number)),
                        text<9>::padded(format("W-%d", number))};
            office::case_detail_record detail{};
            detail.key = head.key;
            // Head and detail go in by separate calls, so the backup can fall between the two.
            hand.insert(head);
            hand.insert(detail);
        }
        return 0;
    });
    // Gives the writer time to add some cases, since the restored files must hold more than the
    // one from SetUp.
    usleep(50'000);
    EXPECT_EQ(backup({"C:\\QV\\*.", "A:"}), 0) << station.last_words();
    writer.stop();

    temporary_home restored;
    install_shipped_data(restored);
    // The set has only the files without an extension, so it is laid over the shipped data.
    // Without overwrite_existing the copy would fail at the first file that is already there.
    fs::copy(office.path() / "a" / folders().at(0) / "c", restored.path() / "c",
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    workstation restored_station(restored);
    EXPECT_EQ(restored_station.run(shell::init_main, {"NOANIM", "NOMEMY", "NODISK", "NOCFIG"}), 0);
    EXPECT_TRUE(restored_station.ever_showed("Database Files...PASSED"));
    const std::vector<office::case_record> cases =
        record_station(restored).all<office::case_record>();
    ASSERT_GT(cases.size(), 1U);
    EXPECT_EQ(cases.front().key.name.trimmed(), "DOE, JANE");
}

// Opening a pipe for reading blocks until someone opens it for writing, and "held" has no
// extension, so "*." includes it.
TEST_F(backup_test, a_copy_that_is_killed_midway_keeps_the_name_that_says_so) {
    // The copy waits at the pipe until the test is done looking.
    ASSERT_EQ(mkfifo(office.files().host_path("held").c_str(), 0600), 0);
    other_process backing_up([&] { return backup({"C:\\QV\\*.", "A:"}); });
    while (folders().empty()) {
        usleep(1000);
    }
    EXPECT_THAT(folders(), ::testing::ElementsAre(::testing::EndsWith("-incomplete")));
    backing_up.kill_now();
    // SIGKILL leaves no chance to rename or tidy up, so the folder must bear this name from the
    // start.
    EXPECT_THAT(folders(), ::testing::ElementsAre(::testing::EndsWith("-incomplete")));

    // With the pipe still there, the next backup would wait at it forever.
    office.remove("held");
    EXPECT_EQ(backup({"C:\\QV\\*.", "A:"}), 0);
    ASSERT_EQ(folders().size(), 2U);
    EXPECT_THAT(folders()[0], Not(::testing::EndsWith("-incomplete")));
    EXPECT_TRUE(fs::exists(office.path() / "a" / folders()[0] / "c" / "qv" / "qv1"));
}

TEST_F(backup_test, a_full_destination_is_a_failure) {
    other_process backing_up([&] {
        const rlimit room{.rlim_cur = 40'000, .rlim_max = 40'000};
        // By default SIGXFSZ kills the process that exceeds the file size limit. Ignored, it lets
        // the write fail with an error that the program can report. The limit of 40,000 bytes
        // holds in the forked process alone.
        signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &room);
        const int code = backup({"C:\\QV\\*.", "A:"});
        // The child's screen is lost with its memory, so its text goes back through a file in the
        // shared office.
        office.write("console", station.last_words());
        return code;
    });
    EXPECT_EQ(backing_up.exit_code(), 1);
    EXPECT_THAT(office.read("console"), HasSubstr("The disk in drive A: is full."));
    EXPECT_THAT(office.read("console"), HasSubstr("NOT complete"));
    EXPECT_THAT(folders(), ::testing::ElementsAre(::testing::EndsWith("-incomplete")));
}

}  // namespace
}  // namespace qv::companions
