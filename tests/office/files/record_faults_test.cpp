// Record files among several processes, and when processes, disks and files fail.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>

#include "office/files/file_creation.h"
#include "office/files/unit_of_work.h"
#include "office/records/ar_transaction.h"
#include "office/records/case_record.h"
#include "platform/records/record_schema.h"
#include "platform/records/record_snapshot.h"
#include "support/record_files.h"

namespace qv::office {
namespace {

namespace fs = std::filesystem;
using ar_file = record_file<ar_transaction>;

// A workstation in a process of its own, whose exit code is the status that its work returns.
class other_process {
public:
    using work = std::function<btrv_status(const file_table&, const other_process&)>;

    // The child gets a station of its own and leaves through _exit, so it never returns into the
    // test or runs the destructors of objects that fork copied from the parent.
    other_process(const testing::temporary_home& home, const work& job) {
        int ends[2];
        EXPECT_EQ(pipe(ends), 0);
        pid_ = fork();
        pipe_ = ends[pid_ == 0 ? 1 : 0];
        // The parent must give up the write end: a read sees the end of the pipe only when no
        // process holds one, and next_report would otherwise block after the child has ended.
        // Children forked later then inherit no write end either.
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

    // Four bytes go into a pipe in one piece, so a kill cannot leave half a number. The call
    // blocks while the pipe is full, until the test reads.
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

    // Waits for the end and gives -1 for a process ended by a signal. Setting pid_ to 0 records
    // that the child is reaped, so the destructor does not signal a number that the system may
    // have given to another process. Call it at most once.
    int exit_code() {
        int status = 0;
        waitpid(std::exchange(pid_, 0), &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // SIGKILL cannot be caught, so the child has no chance to finish or tidy up. It is also reaped
    // here, so on return it is gone, while reports it has already written can still be read.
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

// A number is reported only after its insert has succeeded, so the last report is a lower limit
// for what must be in the file.
btrv_status insert_until_failure(const file_table& files, const other_process& self) {
    ar_file ar = files.open<ar_transaction>();
    // The insert fills in the id; clearing the line lets the next record get a new one.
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
        // Walking each key finds an index that lost an entry or kept one too many, which the count
        // in the header alone would not show.
        for (const int key : {AR_BY_CASE, AR_BY_JOURNAL, AR_BY_ID}) {
            EXPECT_EQ(here.all<ar_transaction>(key).size(), spec.header.record_count.value());
        }
        return spec.header.record_count;
    }

    // The home comes first because the station and the path are built from it, and the station
    // must be destroyed before it.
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
            // Another station has changed the record since it was read. Writing the old quantity
            // plus one would lose that change, so the round starts again with a new read and is
            // not counted.
            if (ar.btrv_update(line) == BTRV_CONFLICT) {
                continue;
            }
            // The insert waits for a successful update, so a repeated round adds no second record.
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
        // The report tells the test that the lock is held, so its own attempt cannot come too
        // early; pause then keeps the process, and with it the lock, alive.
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
        // The delay grows from 0 to 19 * 97 = 1843 microseconds, so the kills fall at different
        // points of the writing.
        usleep(97 * round);
        writer.kill_now();
        // Reports written before the kill may still lie in the pipe. Ids start at 1, so 0 can only
        // mean that none is left.
        while (const std::int32_t later = writer.next_report()) {
            finished = later;
        }
        // One more may have reached the disk before it could be reported.
        const auto unreported = static_cast<int>(record_count()) - finished;
        // The file is kept from round to round, so the last id should equal the number of records:
        // a kill between the 41st insert and its report gives 41 - 40 = 1.
        ASSERT_TRUE(unreported == 0 || unreported == 1) << unreported;
    }
}

TEST_F(record_faults, a_full_disk_refuses_the_write_and_keeps_the_rest) {
    other_process writer(home, [](const file_table& files, const other_process& self) {
        const rlimit room{.rlim_cur = 62'000, .rlim_max = 62'000};
        // With the signal ignored, a write past the limit fails with an error; by default the
        // signal would end the process. The limit is set in the child, so it does not bind the
        // test that checks the file afterwards.
        signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &room);
        return insert_until_failure(files, self);
    });
    std::size_t finished = 0;
    // Reads until the child ends before asking for its exit code: with the pipe full, the child
    // would wait for a reader and the test for the child.
    while (writer.next_report() != 0) {
        ++finished;
    }
    EXPECT_EQ(writer.exit_code(), BTRV_DISK_FULL);
    EXPECT_GT(finished, 0U);
    EXPECT_EQ(record_count(), finished);
}

TEST_F(record_faults, a_protected_file_can_be_read_but_not_written) {
    here.insert(ar_transaction{});
    // The child may run as another user, who needs to search these directories to reach the file
    // at all.
    for (const fs::path& way : {home.path(), home.path() / "c", ar_path.parent_path()}) {
        fs::permissions(way, fs::perms::others_read | fs::perms::others_exec,
                        fs::perm_options::add);
    }
    const auto read_then_write = [](const file_table& files, const other_process&) {
        constexpr uid_t NOBODY = 65534;  // permissions do not bind root
        // The group goes first, because after setuid the process no longer has the right to change
        // it.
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
    // The intact contents come last and must open, which shows that the refusals before come from
    // the contents and not from rewriting the file.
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
    // A journal left by the killed writer belongs to the old file and must not be applied to the
    // copy that takes over its name. Removing one that is not there is no error.
    fs::remove(ar_path.native() + "-journal");
    fs::rename(copy, ar_path);
    EXPECT_GT(record_count(), 0U);
}

// A case and the transaction filed with it, in one unit of work, until something fails.
btrv_status add_cases_with_lines(const file_table& files, const other_process& self) {
    for (int number = 1;; ++number) {
        // Both inserts belong to the unit, so a return before the commit drops them together when
        // the unit is destroyed.
        unit_of_work unit(files, {FILE_CASES, FILE_AR});
        case_record head{};
        head.key.name = text<30>::padded(format("CASE %d", number));
        ar_transaction line{};
        line.owner = head.key;
        if (files.open<case_record>().btrv_insert(head) != BTRV_OK) {
            return BTRV_IO_ERROR;
        }
        ar_file ar = files.open<ar_transaction>();
        if (ar.btrv_insert(line) != BTRV_OK) {
            return ar.status();
        }
        if (const btrv_status status = unit.commit(); status != BTRV_OK) {
            return status;
        }
        self.report(number);
    }
}

class units_among_processes : public record_faults {
protected:
    units_among_processes() { EXPECT_EQ(create_file(here.files(), FILE_CASES).status, BTRV_OK); }

    // Every case has its one transaction, and every transaction its case.
    std::size_t cases_whole() {
        const std::vector<case_record> cases = here.all<case_record>();
        const std::vector<ar_transaction> lines = here.all<ar_transaction>(AR_BY_CASE);
        EXPECT_EQ(cases.size(), lines.size());
        // Both lists come in the order of the case key, so equal positions must match; CASE 10
        // sorts before CASE 2 in both.
        for (std::size_t next = 0; next < std::min(cases.size(), lines.size()); ++next) {
            EXPECT_EQ(cases[next].key, lines[next].owner);
        }
        return cases.size();
    }
};

TEST_F(units_among_processes, a_kill_keeps_each_unit_whole_or_not_at_all) {
    for (int round = 0; round < 20; ++round) {
        other_process writer(home, add_cases_with_lines);
        std::int32_t finished = writer.next_report();
        ASSERT_GT(finished, 0);
        usleep(131 * round);
        writer.kill_now();
        while (const std::int32_t later = writer.next_report()) {
            finished = later;
        }
        const auto unreported = static_cast<std::int32_t>(cases_whole()) - finished;
        ASSERT_TRUE(unreported == 0 || unreported == 1) << unreported;
        // The writer numbers its cases from 1 in each process, so the files must be empty before
        // the next round for its last number to equal the count of cases. An empty key takes in
        // the whole file.
        EXPECT_EQ(here.files().open(FILE_CASES).delete_run(0, {}), BTRV_OK);
        EXPECT_EQ(here.files().open(FILE_AR).delete_run(AR_BY_CASE, {}), BTRV_OK);
    }
}

TEST_F(units_among_processes, a_full_disk_within_a_unit_keeps_none_of_it) {
    other_process writer(home, [](const file_table& files, const other_process& self) {
        const rlimit room{.rlim_cur = 80'000, .rlim_max = 80'000};
        signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &room);
        return add_cases_with_lines(files, self);
    });
    std::int32_t finished = 0;
    while (const std::int32_t later = writer.next_report()) {
        finished = later;
    }
    EXPECT_EQ(writer.exit_code(), BTRV_DISK_FULL);
    EXPECT_GT(finished, 0);
    // The writer ended by itself, so no unit can be committed yet unreported, and the counts must
    // agree exactly.
    EXPECT_EQ(cases_whole(), static_cast<std::size_t>(finished));
}

// Half of the workstations write the account before the case, half the other way round, and
// all name the files in a different order: the locks still come in one order, so none waits
// for ever and no change is lost.
TEST_F(units_among_processes, workstations_that_write_two_files_in_either_order_lose_nothing) {
    static constexpr int STATIONS = 8, ROUNDS = 20;
    case_record shared_case{};
    shared_case.key.name = text<30>::padded("SHARED");
    here.insert(shared_case);
    here.insert(ar_transaction{});
    const auto count_twice = [](bool case_first) {
        return [case_first](const file_table& files, const other_process&) {
            for (int done = 0; done < ROUNDS;) {
                unit_of_work unit = case_first ? unit_of_work(files, {FILE_CASES, FILE_AR})
                                               : unit_of_work(files, {FILE_AR, FILE_CASES});
                record_file<case_record> cases = files.open<case_record>();
                ar_file ar = files.open<ar_transaction>();
                case_record head{};
                ar_transaction line{};
                if (cases.btrv_get(GET_FIRST, 0, head) != BTRV_OK ||
                    ar.btrv_get(GET_FIRST, AR_BY_ID, line) != BTRV_OK) {
                    return BTRV_IO_ERROR;
                }
                head.sums.balance = head.sums.balance + 1;
                line.quantity += 1;
                btrv_status status = case_first ? cases.btrv_update(head) : ar.btrv_update(line);
                if (status == BTRV_OK) {
                    status = case_first ? ar.btrv_update(line) : cases.btrv_update(head);
                }
                // If the second update meets the conflict, the first is already made within the
                // unit. Leaving the round destroys the unit without a commit and so drops it;
                // otherwise the repeated round would count it twice.
                if (status == BTRV_CONFLICT) {
                    continue;  // another workstation came in between: all again
                }
                if (status != BTRV_OK) {
                    return status;
                }
                if (const btrv_status status = unit.commit(); status != BTRV_OK) {
                    return status;
                }
                ++done;
            }
            return BTRV_OK;
        };
    };
    std::optional<other_process> stations[STATIONS];
    for (int next = 0; next < STATIONS; ++next) {
        stations[next].emplace(home, count_twice(next % 2 == 0));
    }
    for (auto& station : stations) {
        EXPECT_EQ(station->exit_code(), BTRV_OK);
    }
    // Each finished round counts once in each file, whatever the order and the repeats: 8 * 20 =
    // 160.
    EXPECT_EQ(here.all<case_record>().at(0).sums.balance, STATIONS * ROUNDS);
    EXPECT_EQ(here.all<ar_transaction>().at(0).quantity, STATIONS * ROUNDS);
}

TEST_F(units_among_processes, a_snapshot_copies_the_files_between_two_units) {
    other_process writer(home, add_cases_with_lines);
    ASSERT_GT(writer.next_report(), 0);
    const fs::path cases_path = home.files().host_path("qv1");
    for (int round = 0; round < 10; ++round) {
        const testing::temporary_home copy;
        fs::create_directories(copy.files().host_path(""));
        platform::record_snapshot snapshot;
        // Both files are taken at one moment, and the copies must show that moment however late
        // they are made. Each unit adds one case and one transaction, so a commit that reached
        // only the second copy would make the counts differ.
        snapshot.take({cases_path, ar_path});
        ASSERT_EQ(snapshot.copy(cases_path, copy.files().host_path("qv1")), BTRV_OK);
        usleep(2000);  // the writer may not come in between
        ASSERT_EQ(snapshot.copy(ar_path, copy.files().host_path("ar")), BTRV_OK);
        const testing::record_station copied(copy);
        EXPECT_EQ(copied.all<case_record>().size(), copied.all<ar_transaction>().size());
    }
}

}  // namespace
}  // namespace qv::office
