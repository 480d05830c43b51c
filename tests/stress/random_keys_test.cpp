// Each program, with the companions that it starts, fed a seeded stream of random keys on a small
// office: it neither crashes nor hangs, ends when the keys do, and leaves the office sound.
//
// A stream runs in a child process, so that a crash or a hang ends only the stream; the parent
// then names the seed and the last keys, ready to replay in a test's script. When the program
// ends before its keys do, it is started again with the rest. A shorter stream of a seed is the
// start of a longer one, so halving QUARROW_STREAM_KEYS finds the key that breaks the office.
// For a longer run:
//
//     QUARROW_STREAM_SEEDS=1-200 QUARROW_STREAM_KEYS=3000 build/sanitize/tests/bin/stress_tests
#include <gmock/gmock.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "ar/ar_main.h"
#include "backup/backup_utility.h"
#include "case/case_main.h"
#include "export/case_export.h"
#include "inventory/inventory.h"
#include "platform/base/strings.h"
#include "reportgen/program/report_program.h"
#include "shell/start/start.h"
#include "stress/key_stream.h"
#include "stress/suite_programs.h"
#include "support/office_integrity.h"
#include "support/small_office.h"

namespace qv::stress {
namespace {

using namespace qv::testing;
using platform::program_entry;

constexpr std::size_t KEYS_PER_STREAM = 250;
constexpr std::uint32_t FIRST_SEED = 1;
constexpr std::uint32_t LAST_SEED = 2;
// Under the sanitizers, on a busy host.
constexpr auto LONGEST_STREAM = std::chrono::seconds(60);
constexpr std::size_t KEYS_SHOWN = 40;

struct program_under_test {
    std::string name;
    program_entry entry;
    std::vector<platform::arguments> words;  // a seed takes one of these in turn

    const platform::arguments& words_for(std::uint32_t seed) const {
        return words[seed % words.size()];
    }

    friend void PrintTo(const program_under_test& program, std::ostream* out) {
        *out << program.name;
    }
};

std::vector<program_under_test> programs() {
    return {
        {"quarrow", shell::start_main, {{"NOANIM", "NOMEMY", "NODISK"}}},
        {"QVNAMES", cases::case_main, {{"1"}}},
        {"QVAR", ar::ar_main, {{"1"}}},
        {"QVINV", inventory::inventory_main, {{"4"}}},
        {"QVR",
         reportgen::report_main,
         {{"CASEREG"}, {"SURVIVOR"}, {"ARJOURNL"}, {"PRENEED"}, {"CLERGY"}, {"CEMETERY"}}},
        {"qvformex", exporter::export_main, {{"C:\\QV\\FORMS\\FORMEX.EXE", "/QV"}}},
        {"QVBACKER", backup::backup_main, {{}}},
    };
}

std::vector<std::uint32_t> seeds() {
    const std::optional<std::string> given =
        platform::environment::of_this_process().get("QUARROW_STREAM_SEEDS");
    const std::string range = given.value_or("");
    const std::vector<std::string_view> ends = split(range, '-');
    const auto first = static_cast<std::uint32_t>(given ? leading_int(ends.front()) : FIRST_SEED);
    const auto last = static_cast<std::uint32_t>(given ? leading_int(ends.back()) : LAST_SEED);
    std::vector<std::uint32_t> all;
    for (std::uint32_t seed = first; seed <= last; ++seed) {
        all.push_back(seed);
    }
    return all;
}

std::size_t keys_per_stream() {
    const std::optional<std::string> given =
        platform::environment::of_this_process().get("QUARROW_STREAM_KEYS");
    return given ? static_cast<std::size_t>(leading_int(*given)) : KEYS_PER_STREAM;
}

// What the child process tells its parent, in memory that both see.
struct stream_progress {
    std::size_t asked = 0;  // the program has asked for this many keys
    bool finished = false;  // the stream ran to its end without a failure
};

// Runs the program again and again until the stream is used up.
void run_stream(const test_office& office, const program_under_test& program,
                const platform::arguments& words, const std::vector<key_code>& keys,
                stream_progress& progress) {
    workstation station(office);
    install_companions(station);
    install_menu_programs(station);
    station.may_end_early = true;
    std::size_t next = 0;
    while (next < keys.size()) {
        script steps;
        for (std::size_t index = next; index < keys.size(); ++index) {
            steps.add([&progress, index] { progress.asked = index + 1; });
            steps.add(typed_key{keys[index]});
        }
        station.run(program.entry, words, steps);
        const std::size_t left = (station.terminal.steps_left() + 1) / 2;
        if (keys.size() - left == next) {
            ADD_FAILURE() << program.name << " ends without asking for a key:\n"
                          << station.screen().all() << station.last_words();
            return;
        }
        next = keys.size() - left;
    }
}

// How the child process that ran a stream ended.
struct stream_end {
    bool in_time = false;
    int status = 0;  // as waitpid() gives it
    stream_progress progress;

    std::string fault() const {
        if (!in_time) {
            return "hangs";
        }
        if (WIFSIGNALED(status)) {
            return format("ends by signal %d", WTERMSIG(status));
        }
        if (WEXITSTATUS(status) != 0) {
            return format("crashes with exit code %d (see the report above)", WEXITSTATUS(status));
        }
        return progress.finished ? "" : "fails (see above)";
    }
};

stream_end run_in_child(const test_office& office, const program_under_test& program,
                        const platform::arguments& words, const std::vector<key_code>& keys) {
    void* shared = mmap(nullptr, sizeof(stream_progress), PROT_READ | PROT_WRITE,
                        MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    EXPECT_NE(shared, MAP_FAILED);
    auto* progress = new (shared) stream_progress;
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        run_stream(office, program, words, keys, *progress);
        progress->finished = !::testing::Test::HasFailure();
        std::fflush(nullptr);
        _exit(0);
    }
    stream_end end;
    const auto deadline = std::chrono::steady_clock::now() + LONGEST_STREAM;
    while (!(end.in_time = waitpid(child, &end.status, WNOHANG) == child) &&
           std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (!end.in_time) {
        kill(child, SIGKILL);
        waitpid(child, &end.status, 0);
    }
    end.progress = *progress;
    munmap(shared, sizeof(stream_progress));
    return end;
}

// The tail of the stream up to the key the program asked for last.
std::string last_keys(const std::vector<key_code>& keys, std::size_t asked) {
    const std::size_t end = std::min(asked, keys.size());
    const std::size_t begin = end > KEYS_SHOWN ? end - KEYS_SHOWN : 0;
    return as_script({keys.begin() + static_cast<std::ptrdiff_t>(begin),
                      keys.begin() + static_cast<std::ptrdiff_t>(end)});
}

class random_keys : public ::testing::TestWithParam<program_under_test> {};

TEST_P(random_keys, neither_crash_nor_hang_nor_break_the_office) {
    const program_under_test& program = GetParam();
    for (const std::uint32_t seed : seeds()) {
        const test_office office;
        fill_small_office(office);
        office.write_script("forms\\formex.exe", "exit 0");
        ASSERT_THAT(integrity_faults(office.records), ::testing::IsEmpty());
        const std::vector<key_code> keys = stress::random_keys(seed, keys_per_stream());
        const stream_end end = run_in_child(office, program, program.words_for(seed), keys);
        std::string started = program.name;
        for (const std::string& word : program.words_for(seed)) {
            started += ' ' + word;
        }
        const std::string replay =
            format("%s, seed %u (QUARROW_STREAM_SEEDS=%u), at key %zu of %zu; the last keys:\n%s\n",
                   started.c_str(), seed, seed, end.progress.asked, keys.size(),
                   last_keys(keys, end.progress.asked).c_str());
        EXPECT_EQ(end.fault(), "") << replay;
        EXPECT_THAT(integrity_faults(office.records), ::testing::IsEmpty()) << replay;
        if (HasFailure()) {
            return;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(each_program, random_keys, ::testing::ValuesIn(programs()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace qv::stress
