// A program of the suite on a pseudo-terminal of 80x25, beside the floor: a minimal ncurses
// program (echo_floor) on the same kind of terminal. Measures the start until the first screen,
// a typed character until its echo, the bytes of that echo, the processor time while the program
// waits for a key, and the program's peak memory.
//
// usage: terminal_bench [benchmark options] HOME PROGRAMS
// HOME is a generated office, PROGRAMS the directory of the suite's programs.
#include <benchmark/benchmark.h>
#include <poll.h>
#include <pty.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "bench/support/benchmark_main.h"

namespace qv::bench {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using clock_type = std::chrono::steady_clock;

fs::path office_home;
fs::path programs;

void check(bool good, const std::string& what) {
    if (!good) {
        throw std::runtime_error(what);
    }
}

// What a program is, how to tell that its first screen is up, and the keys that end it.
struct subject {
    std::vector<std::string> command;
    std::string first_screen;
    std::string quit;
};

subject case_program() {
    return {{(programs / "QVNAMES").native(), "1"}, "pg 1", "\033OR"};
}

// It lies beside this program.
subject floor_program() {
    return {
        {(fs::read_symlink("/proc/self/exe").parent_path() / "echo_floor").native()}, "ready", "q"};
}

class pty_program {
public:
    explicit pty_program(const subject& what) : quit_(what.quit) {
        winsize size{.ws_row = 25, .ws_col = 80, .ws_xpixel = 0, .ws_ypixel = 0};
        started_ = clock_type::now();
        pid_ = forkpty(&master_, nullptr, nullptr, &size);
        check(pid_ >= 0, "forkpty");
        if (pid_ == 0) {
            setenv("QUARROW_HOME", office_home.c_str(), 1);
            setenv("QVUSER", "0", 1);
            setenv("TERM", "xterm-256color", 1);
            setenv("LANG", "C.UTF-8", 1);
            setenv("PATH", (programs.native() + ":/usr/bin:/bin").c_str(), 1);
            std::vector<char*> words;
            for (const std::string& word : what.command) {
                words.push_back(const_cast<char*>(word.c_str()));
            }
            words.push_back(nullptr);
            execv(words.front(), words.data());
            _exit(127);
        }
    }
    pty_program(const pty_program&) = delete;
    pty_program& operator=(const pty_program&) = delete;
    ~pty_program() {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        close(master_);
    }

    clock_type::time_point started() const { return started_; }

    // Reads until the output since the last call holds `marker`.
    void wait_for(std::string_view marker) {
        while (output_.find(marker) == std::string::npos) {
            check(read_some(5s), "no \"" + std::string(marker) + "\" within 5 s");
        }
        output_.clear();
    }
    // Reads until nothing has come for `quiet`; the bytes that came.
    std::size_t drain(std::chrono::milliseconds quiet) {
        std::size_t before = received_;
        while (read_some(quiet)) {
        }
        output_.clear();
        return received_ - before;
    }
    // Sends the keys and waits for the first byte of the answer.
    clock_type::duration send_and_wait(std::string_view keys) {
        const clock_type::time_point sent = clock_type::now();
        send(keys);
        check(read_some(5s), "no answer within 5 s");
        return clock_type::now() - sent;
    }
    void send(std::string_view keys) const {
        check(write(master_, keys.data(), keys.size()) == std::ssize(keys), "write");
    }

    // The processor time that the program has used.
    std::chrono::nanoseconds processor_time() const {
        std::ifstream schedule("/proc/" + std::to_string(pid_) + "/schedstat");
        long long nanoseconds = 0;
        schedule >> nanoseconds;
        return std::chrono::nanoseconds(nanoseconds);
    }

    // Ends the program with its own keys; its peak memory in kilobytes.
    long quit() {
        send(quit_);
        return wait_for_end();
    }
    // Ends it as a hang-up would, wherever it is.
    long stop() {
        kill(pid_, SIGTERM);
        return wait_for_end();
    }
    std::size_t received() const { return received_; }
    // Reads until nothing has come for `quiet`; when the last bytes came, or now if none did.
    clock_type::time_point settle(std::chrono::milliseconds quiet) {
        clock_type::time_point last = clock_type::now();
        while (read_some(quiet)) {
            last = clock_type::now();
        }
        output_.clear();
        return last;
    }

private:
    long wait_for_end() {
        int status = 0;
        rusage usage{};
        const clock_type::time_point deadline = clock_type::now() + 5s;
        while (wait4(pid_, &status, WNOHANG, &usage) == 0) {
            check(clock_type::now() < deadline, "the program did not end");
            read_some(10ms);
        }
        pid_ = 0;
        return usage.ru_maxrss;
    }

    bool read_some(std::chrono::milliseconds timeout) {
        pollfd ready{.fd = master_, .events = POLLIN, .revents = 0};
        if (poll(&ready, 1, static_cast<int>(timeout.count())) <= 0) {
            return false;
        }
        char bytes[4096];
        const ssize_t count = read(master_, bytes, sizeof bytes);
        if (count <= 0) {
            return false;
        }
        output_.append(bytes, count);
        received_ += count;
        return true;
    }

    int master_ = -1;
    pid_t pid_ = 0;
    std::string quit_;
    clock_type::time_point started_;
    std::string output_;
    std::size_t received_ = 0;
};

double seconds(clock_type::duration span) {
    return std::chrono::duration<double>(span).count();
}

void start(benchmark::State& state, const subject& what) {
    long peak = 0;
    for (auto _ : state) {
        pty_program program(what);
        program.wait_for(what.first_screen);
        state.SetIterationTime(seconds(clock_type::now() - program.started()));
        program.drain(100ms);
        peak = std::max(peak, program.quit());
    }
    state.counters["peak_kb"] = static_cast<double>(peak);
}

// Digits, each rubbed out again untimed, so that the field never fills; bytes of the echo.
void echo(benchmark::State& state, const subject& what) {
    pty_program program(what);
    program.wait_for(what.first_screen);
    program.drain(300ms);
    // The first key into an empty field shows the rest of the field as well.
    std::size_t before = program.received();
    program.send("0");
    program.drain(100ms);
    state.counters["first_key_bytes"] = static_cast<double>(program.received() - before);
    program.send("\x7f");
    program.drain(100ms);
    std::size_t most_bytes = 0;
    int digit = 0;
    for (auto _ : state) {
        const char typed = static_cast<char>('1' + digit++ % 9);
        before = program.received();
        const clock_type::duration took = program.send_and_wait(std::string_view(&typed, 1));
        state.SetIterationTime(seconds(took));
        program.drain(30ms);
        most_bytes = std::max(most_bytes, program.received() - before);
        program.send("\x7f");
        program.drain(30ms);
    }
    state.counters["most_bytes"] = static_cast<double>(most_bytes);
    program.quit();
}

// The share of one core that the program uses while it waits for a key.
void idle(benchmark::State& state, const subject& what) {
    pty_program program(what);
    program.wait_for(what.first_screen);
    program.drain(300ms);
    double share = 0;
    for (auto _ : state) {
        const std::chrono::nanoseconds before = program.processor_time();
        const clock_type::time_point from = clock_type::now();
        std::this_thread::sleep_for(2s);
        const clock_type::duration waited = clock_type::now() - from;
        share = seconds(program.processor_time() - before) / seconds(waited);
        state.counters["cpu_ms_so_far"] = seconds(program.processor_time()) * 1000;
        state.SetIterationTime(seconds(waited));
    }
    state.counters["core_percent"] = share * 100;
    program.quit();
}

// Sends the keys; the time until the last byte of the answer.
clock_type::duration answer_time(pty_program& program, std::string_view keys) {
    const clock_type::time_point sent = clock_type::now();
    program.send(keys);
    return program.settle(100ms) - sent;
}

// When the case file was last written.
fs::file_time_type case_file_written() {
    return fs::last_write_time(office_home / "c/qv/qv1");
}

// In the case program, started anew each time: F2 F and a name until the pick list of cases is
// up, Enter until the case is on its page, and F1 until it is saved and a blank case follows.
// Each case is another, since a case saved before and unchanged is not written again.
void find_open_and_save(benchmark::State& state) {
    constexpr int MILLER = 12;  // the first case of that name; every 16th is another
    long peak = 0;
    int written = 0;
    static int iteration = 0;  // across repetitions too
    double find = 0;
    double open = 0;
    double save = 0;
    for (auto _ : state) {
        const subject what = case_program();
        pty_program program(what);
        program.wait_for(what.first_screen);
        program.drain(300ms);
        program.send("\033OQf");  // F2, then Find
        program.wait_for("Name:");
        program.drain(100ms);
        const int number = MILLER + 16 * (iteration++ % 50);
        std::string digits = std::to_string(number);
        digits.insert(0, 6 - digits.size(), '0');  // as the cases have them
        const clock_type::duration found = answer_time(program, "MILLER " + digits + "\r");
        const clock_type::duration opened = answer_time(program, "\r");
        const fs::file_time_type before = case_file_written();
        const clock_type::duration saved = answer_time(program, "\033OP");  // F1
        written += case_file_written() != before ? 1 : 0;
        find += seconds(found);
        open += seconds(opened);
        save += seconds(saved);
        state.SetIterationTime(seconds(found + opened + saved));
        peak = std::max(peak, program.stop());
    }
    const auto per_iteration = [&](double total) {
        return benchmark::Counter(total * 1000 / static_cast<double>(state.iterations()));
    };
    state.counters["find_ms"] = per_iteration(find);
    state.counters["open_ms"] = per_iteration(open);
    state.counters["save_ms"] = per_iteration(save);
    state.counters["saves_written"] = written;
    state.counters["peak_kb"] = static_cast<double>(peak);
}

BENCHMARK_CAPTURE(start, floor, floor_program())
    ->UseManualTime()
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(start, case_program, case_program())
    ->UseManualTime()
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(echo, floor, floor_program())
    ->UseManualTime()
    ->Iterations(100)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(echo, case_program, case_program())
    ->UseManualTime()
    ->Iterations(100)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(find_open_and_save)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(idle, case_program, case_program())
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qv::bench

int main(int argc, char** argv) {
    return qv::bench::run_benchmarks(argc, argv, "HOME PROGRAMS", 2, [](std::span<char*> words) {
        qv::bench::office_home = words[0];
        qv::bench::programs = words[1];
    });
}
