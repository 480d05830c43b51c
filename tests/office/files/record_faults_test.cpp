// Record files among several processes, and when processes, disks and files fail.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>

#include "office/files/file_creation.h"
#include "office/records/ar_transaction.h"
#include "platform/records/record_schema.h"
#include "support/record_files.h"

namespace qv::office {
namespace {

namespace fs = std::filesystem;
using ar_file = record_file<ar_transaction>;

// A workstation in a process of its own, whose exit code is the status that its work returns.
class other_process {
public:
    using work = std::function<btrv_status(const file_table&, const other_process&)>;

    other_process(const testing::temporary_home& home, const work& job) {
        int ends[2];
        EXPECT_EQ(pipe(ends), 0);
        pid_ = fork();
        pipe_ = ends[pid_ == 0 ? 1 : 0];
        close(ends[pid_ == 0 ? 0 : 1]);
        if (pid_ == 0) {
            _exit(job(testing::record_station(home).files(), *this));
        }
    }
    other_process(const other_process&) = delete;
    ~other_process() {
        kill_now();
        close(pipe_);
    }

    void report(std::int32_t number) const {
        if (write(pipe_, &number, sizeof number) < 0) {
            _exit(BTRV_IO_ERROR);
        }
    }
    // 0 once the process has ended and all its reports are read.
    std::int32_t next_report() const {
        std::int32_t number = 0;
        return read(pipe_, &number, sizeof number) > 0 ? number : 0;
    }

    int exit_code() {
        int status = 0;
        waitpid(std::exchange(pid_, 0), &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    void kill_now() {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            exit_code();
        }
    }

private:
    pid_t pid_;
    int pipe_;
};

btrv_status insert_until_failure(const file_table& files, const other_process& self) {
    ar_file ar = files.open<ar_transaction>();
    for (ar_transaction line{}; ar.btrv_insert(line) == BTRV_OK; line = {}) {
        self.report(line.id);
    }
    return ar.status();
}

class record_faults : public ::testing::Test {
protected:
    record_faults() { EXPECT_EQ(create_file(here.files(), FILE_AR).status, BTRV_OK); }

    // Checks that the keys and the file's own count agree on it.
    std::size_t record_count() {
        platform::file_spec spec;
        EXPECT_EQ(here.files().open(FILE_AR).btrv_stat(spec), BTRV_OK);
        for (const int key : {AR_BY_CASE, AR_BY_JOURNAL, AR_BY_ID}) {
            EXPECT_EQ(here.all<ar_transaction>(key).size(), spec.header.record_count.value());
        }
        return spec.header.record_count;
    }

    testing::temporary_home home;
    testing::record_station here{home};
    const fs::path ar_path = home.files().host_path("ar");
};

TEST_F(record_faults, workstations_that_meet_on_a_file_lose_nothing) {
    static constexpr int STATIONS = 8, ROUNDS = 25;
    const ar_transaction shared = here.insert(ar_transaction{});
    const auto add_and_count = [&](const file_table& files, const other_process&) {
        for (int done = 0; done < ROUNDS;) {
            ar_file ar = files.open<ar_transaction>();
            ar_transaction line{};
            if (ar.btrv_get(GET_EQUAL, AR_BY_ID, shared.id, line) != BTRV_OK) {
                return ar.status();
            }
            line.quantity += 1;
            if (ar.btrv_update(line) == BTRV_CONFLICT) {
                continue;
            }
            if (ar.status() != BTRV_OK || ar.btrv_insert(ar_transaction{}) != BTRV_OK) {
                return ar.status();
            }
            ++done;
        }
        return BTRV_OK;
    };
    std::optional<other_process> stations[STATIONS];
    for (auto& station : stations) {
        station.emplace(home, add_and_count);
    }
    for (auto& station : stations) {
        EXPECT_EQ(station->exit_code(), BTRV_OK);
    }
    EXPECT_EQ(here.all<ar_transaction>(AR_BY_ID).at(0).quantity, STATIONS * ROUNDS);
    EXPECT_EQ(record_count(), 1U + STATIONS * ROUNDS);
}

TEST_F(record_faults, a_lock_dies_with_its_process) {
    here.insert(ar_transaction{});
    other_process holder(home, [](const file_table& files, const other_process& self) {
        btrv_file ar = files.open(FILE_AR);
        self.report(ar.btrv_locate(GET_FIRST + NO_WAIT_LOCK, AR_BY_ID) == BTRV_OK);
        pause();
        return BTRV_OK;
    });
    ASSERT_EQ(holder.next_report(), 1);
    btrv_file ar = here.files().open(FILE_AR);
    EXPECT_EQ(ar.btrv_locate(GET_FIRST + NO_WAIT_LOCK, AR_BY_ID), BTRV_RECORD_LOCKED);
    holder.kill_now();
    EXPECT_EQ(ar.btrv_locate(GET_FIRST + NO_WAIT_LOCK, AR_BY_ID), BTRV_OK);
}

TEST_F(record_faults, every_finished_write_survives_a_kill) {
    for (int round = 0; round < 20; ++round) {
        other_process writer(home, insert_until_failure);
        std::int32_t finished = writer.next_report();
        ASSERT_GT(finished, 0);
        usleep(97 * round);
        writer.kill_now();
        while (const std::int32_t later = writer.next_report()) {
            finished = later;
        }
        // One more may have reached the disk before it could be reported.
        const auto unreported = static_cast<int>(record_count()) - finished;
        ASSERT_TRUE(unreported == 0 || unreported == 1) << unreported;
    }
}

TEST_F(record_faults, a_full_disk_refuses_the_write_and_keeps_the_rest) {
    other_process writer(home, [](const file_table& files, const other_process& self) {
        const rlimit room{.rlim_cur = 62'000, .rlim_max = 62'000};
        signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &room);
        return insert_until_failure(files, self);
    });
    std::size_t finished = 0;
    while (writer.next_report() != 0) {
        ++finished;
    }
    EXPECT_EQ(writer.exit_code(), BTRV_DISK_FULL);
    EXPECT_GT(finished, 0U);
    EXPECT_EQ(record_count(), finished);
}

TEST_F(record_faults, a_protected_file_can_be_read_but_not_written) {
    here.insert(ar_transaction{});
    for (const fs::path& way : {home.path(), home.path() / "c", ar_path.parent_path()}) {
        fs::permissions(way, fs::perms::others_read | fs::perms::others_exec,
                        fs::perm_options::add);
    }
    const auto read_then_write = [](const file_table& files, const other_process&) {
        constexpr uid_t NOBODY = 65534;  // permissions do not bind root
        if (geteuid() == 0 && (setgid(NOBODY) != 0 || setuid(NOBODY) != 0)) {
            return BTRV_INVALID_OPERATION;
        }
        btrv_file ar = files.open(FILE_AR);
        const bool read = ar.is_open() && ar.btrv_locate(GET_FIRST, AR_BY_ID) == BTRV_OK;
        return read ? ar.btrv_delete() : ar.status();
    };
    fs::permissions(ar_path,
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_EQ(other_process(home, read_then_write).exit_code(), BTRV_READ_ONLY);
    fs::permissions(ar_path, fs::perms::none);
    EXPECT_EQ(other_process(home, read_then_write).exit_code(), BTRV_PERMISSION_DENIED);
}

TEST_F(record_faults, a_file_that_is_cut_short_or_foreign_is_refused_and_left_alone) {
    here.insert(ar_transaction{});
    const std::string sound = home.read("ar");
    const std::pair<std::string, btrv_status> cases[] = {
        {"", BTRV_NOT_A_RECORD_FILE},
        {std::string(9000, 'x'), BTRV_NOT_A_RECORD_FILE},
        {sound.substr(0, sound.size() / 2), BTRV_FILE_DAMAGED},
        {sound.substr(0, sound.size() - 1), BTRV_FILE_DAMAGED},
        {sound, BTRV_OK},
    };
    for (const auto& [contents, status] : cases) {
        home.write("ar", contents);
        EXPECT_EQ(here.files().open(FILE_AR).status(), status) << contents.size() << " bytes";
        EXPECT_EQ(create_file(here.files(), FILE_AR).status, BTRV_FILE_EXISTS);
        EXPECT_EQ(home.read("ar"), contents);
    }
    home.remove("ar");
    EXPECT_EQ(here.files().open(FILE_AR).status(), BTRV_FILE_NOT_FOUND);
}

TEST_F(record_faults, a_copy_made_while_another_workstation_writes_is_whole) {
    const fs::path copy = home.files().host_path("copy");
    other_process writer(home, [](const file_table& files, const other_process& self) {
        for (ar_file ar = files.open<ar_transaction>(); ar.btrv_insert(ar_transaction{}) == BTRV_OK;
             usleep(200)) {
            self.report(1);
        }
        return BTRV_IO_ERROR;
    });
    ASSERT_EQ(writer.next_report(), 1);
    ASSERT_EQ(platform::copy_record_file(ar_path, copy), BTRV_OK);
    writer.kill_now();
    EXPECT_GT(record_count(), 0U);

    EXPECT_TRUE(platform::is_record_file(copy));
    EXPECT_FALSE(platform::is_record_file(home.files().host_path("ar.lck")));
    fs::remove(ar_path.native() + "-journal");
    fs::rename(copy, ar_path);
    EXPECT_GT(record_count(), 0U);
}

}  // namespace
}  // namespace qv::office
