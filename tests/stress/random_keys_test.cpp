// Each program, with the companions that it starts, fed a seeded stream of random keys on a busy
// office, from each of its start places: it neither crashes nor hangs, ends when the keys do,
// and leaves the office sound.
//
// A stream runs in a child process, so that a crash or a hang ends only the stream; the parent
// then names the program, the start place, the seed and the keys that led there, as a script to
// replay in a test; every seed runs, and the test ends by listing those that failed. When the
// program ends before its keys do, it is started again at its start place with the rest. A
// shorter stream of a seed is the start of a longer one, so halving QUARROW_STREAM_KEYS finds the
// key that breaks the office. For a longer run (README.md):
//
//     QUARROW_STREAM_SEEDS=1-100 QUARROW_STREAM_KEYS=3000 build/sanitize/tests/bin/stress_tests
#include <gmock/gmock.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <csignal>
#include <thread>

#include "platform/base/strings.h"
#include "stress/key_stream.h"
#include "stress/start_places.h"
#include "stress/suite_programs.h"
#include "support/busy_office.h"
#include "support/office_integrity.h"

namespace qv::stress {
namespace {

using namespace qv::testing;

// CI's share: a few minutes under the sanitizers for all the start places together.
constexpr std::size_t KEYS_PER_STREAM = 600;
constexpr std::uint32_t FIRST_SEED = 1;
constexpr std::uint32_t LAST_SEED = 5;
// Under the sanitizers, on a busy host.
constexpr auto LONGEST_START = std::chrono::seconds(30);
constexpr auto LONGEST_KEY = std::chrono::milliseconds(60);
constexpr std::size_t KEYS_SHOWN = 40;
// A run of the program up to its fault is shown whole up to this many keys.
constexpr std::size_t KEYS_REPLAYED = 300;

struct place_under_test {
    const stream_program* program;
    const start_place* place;

    std::string name() const { return program->name + "_" + place->name; }

    friend void PrintTo(const place_under_test& under_test, std::ostream* out) {
        *out << under_test.name();
    }
};

std::vector<place_under_test> places_under_test() {
    std::vector<place_under_test> all;
    for (const stream_program& program : stream_programs()) {
        for (const start_place& place : program.places) {
            all.push_back({&program, &place});
        }
    }
    return all;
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

#ifdef QUARROW_COVERAGE
// Writes what the process has run so far; a child that ends with _exit() would otherwise take it
// along.
extern "C" void __gcov_dump();  // NOLINT(bugprone-reserved-identifier)
#endif

// What the child process tells its parent, in memory that both see.
struct stream_progress {
    std::size_t asked = 0;            // the program has asked for this many keys of the stream
    std::size_t run_began = 0;        // the key at which the program was last started
    std::size_t runs = 0;             // how often it was started
    bool finished = false;            // the stream ran to its end without a failure
    std::array<char, 256> escaped{};  // what an exception that nothing caught said

    void escape(std::string_view what) { what.copy(escaped.data(), escaped.size() - 1); }
};

// Runs the program from its start place again and again until the stream is used up; without
// keys, once to the place. Only the first run checks that the start place is reached: the stream
// may since have changed the office under it.
void run_stream(const test_office& office, const place_under_test& under_test,
                const std::vector<key_code>& keys, stream_progress& progress) {
    workstation station(office);
    install_companions(station);
    install_menu_programs(station);
    station.may_end_early = true;
    const start_place& place = *under_test.place;
    do {
        script steps(place.keys);
        if (progress.runs == 0 && !place.sight.empty()) {
            steps.add(shows(place.sight));
        }
        progress.run_began = progress.asked;
        ++progress.runs;
        for (std::size_t index = progress.asked; index < keys.size(); ++index) {
            steps.add([&progress, index] { progress.asked = index + 1; });
            steps.add(typed_key{keys[index]});
        }
        station.run(under_test.program->entry, place.words, steps);
        if (!keys.empty() && progress.asked == progress.run_began) {
            ADD_FAILURE() << under_test.name() << " ends without asking for a key of the stream:\n"
                          << station.screen().all() << station.last_words();
            return;
        }
    } while (progress.asked < keys.size());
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
        if (progress.escaped[0] != '\0') {
            return format("ends with an exception that nothing catches: %s",
                          progress.escaped.data());
        }
        return progress.finished ? "" : "fails (see above)";
    }
};

stream_end run_in_child(const test_office& office, const place_under_test& under_test,
                        const std::vector<key_code>& keys) {
    void* shared = mmap(nullptr, sizeof(stream_progress), PROT_READ | PROT_WRITE,
                        MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    EXPECT_NE(shared, MAP_FAILED);
    auto* progress = new (shared) stream_progress;
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        try {
            // The parent's failures with earlier seeds came along; only this stream's count.
            const ::testing::TestResult& result =
                *::testing::UnitTest::GetInstance()->current_test_info()->result();
            const int earlier = result.total_part_count();
            run_stream(office, under_test, keys, *progress);
            progress->finished = true;
            for (int part = earlier; part < result.total_part_count(); ++part) {
                progress->finished = progress->finished && !result.GetTestPartResult(part).failed();
            }
        } catch (const std::exception& error) {
            progress->escape(error.what());
        } catch (...) {
            progress->escape("(not a std::exception)");
        }
#ifdef QUARROW_COVERAGE
        __gcov_dump();
#endif
        std::fflush(nullptr);
        _exit(0);
    }
    stream_end end;
    const auto deadline = std::chrono::steady_clock::now() + LONGEST_START +
                          LONGEST_KEY * static_cast<int>(keys.size());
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

std::string quoted(const std::string& script) {
    std::string text = "\"";
    for (const char c : script) {
        text += c == '"' || c == '\\' ? std::string{'\\', c} : std::string{c};
    }
    return text + '"';
}

// What a test types to replay the run of the program in which the fault showed: the start place,
// then the stream's keys from the start of that run up to the key the program asked for last.
std::string replay(const place_under_test& under_test, std::uint32_t seed,
                   const std::vector<key_code>& keys, const stream_progress& progress) {
    const start_place& place = *under_test.place;
    std::string words;
    for (const std::string& word : place.words) {
        words += (words.empty() ? "" : ", ") + quoted(word);
    }
    const std::size_t end = std::min(progress.asked, keys.size());
    std::size_t begin = std::min(progress.run_began, end);
    std::string text = format(
        "%s from its start place %s, seed %u, at key %zu of %zu, in run %zu of the program\n"
        "(again: QUARROW_STREAM_SEEDS=%u QUARROW_STREAM_KEYS=%zu --gtest_filter='*/%s')\n",
        under_test.program->name.c_str(), place.name.c_str(), seed, end, keys.size(), progress.runs,
        seed, keys.size(), under_test.name().c_str());
    text += progress.runs > 1 ? "on the busy office as the earlier runs of the stream left it; "
                              : "on the busy office; ";
    if (end - begin > KEYS_REPLAYED) {
        text += format("the last %zu keys of the run follow its first %zu:\n", KEYS_SHOWN,
                       end - begin - KEYS_SHOWN);
        begin = end - KEYS_SHOWN;
    } else {
        text += "to replay:\n";
    }
    const std::string stream = as_script({keys.begin() + static_cast<std::ptrdiff_t>(begin),
                                          keys.begin() + static_cast<std::ptrdiff_t>(end)});
    return text + format("    station.run(%s, {%s}, %s,\n                %s);\n",
                         under_test.program->entry_name.c_str(), words.c_str(),
                         quoted(place.keys).c_str(), quoted(stream).c_str());
}

class random_keys : public ::testing::TestWithParam<place_under_test> {};

TEST_P(random_keys, neither_crash_nor_hang_nor_break_the_office) {
    const place_under_test& under_test = GetParam();
    std::vector<std::uint32_t> failed;
    for (const std::uint32_t seed : seeds()) {
        const test_office office;
        fill_busy_office(office);
        office.write_script("forms\\formex.exe", "exit 0");
        ASSERT_THAT(integrity_faults(office.records), ::testing::IsEmpty());
        const std::vector<key_code> keys = stress::random_keys(seed, keys_per_stream());
        const stream_end end = run_in_child(office, under_test, keys);
        const std::string how = replay(under_test, seed, keys, end.progress);
        const std::vector<std::string> faults =
            integrity_faults(office.records, under_test.place->sets_totals ? balances::set_by_hand
                                                                           : balances::summed);
        EXPECT_EQ(end.fault(), "") << how;
        EXPECT_THAT(faults, ::testing::IsEmpty()) << how;
        if (!end.fault().empty() || !faults.empty()) {
            failed.push_back(seed);
        }
    }
    EXPECT_THAT(failed, ::testing::IsEmpty()) << "of " << seeds().size() << " seeds";
}

INSTANTIATE_TEST_SUITE_P(each_start_place, random_keys, ::testing::ValuesIn(places_under_test()),
                         [](const auto& info) { return info.param.name(); });

}  // namespace
}  // namespace qv::stress
