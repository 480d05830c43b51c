// The programs of the suite on a pseudo-terminal of 80x25, beside the floor: a minimal ncurses
// program (echo_floor) on the same kind of terminal. For every program: its start until its first
// screen, the processor time while it waits for a key, and its work over the office with its
// peak memory; for the case program also a typed character until its echo, and the bytes of it.
//
// usage: terminal_bench [benchmark options] HOME FLOOR_HOME PROGRAMS
// HOME is a generated office, FLOOR_HOME a smaller one, on which each program's work runs first
// as the floor of the same work on HOME (the same office: no floor), PROGRAMS the directory of
// the suite's programs.
#include <benchmark/benchmark.h>
#include <poll.h>
#include <pty.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "bench/office/large_office.h"
#include "bench/support/benchmark_main.h"

namespace qv::bench {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using clock_type = std::chrono::steady_clock;

fs::path office_home;
fs::path floor_home;
fs::path programs;

void check(bool good, const std::string& what) {
    if (!good) {
        throw std::runtime_error(what);
    }
}

double seconds(clock_type::duration span) {
    return std::chrono::duration<double>(span).count();
}

// Keys of the xterm that the programs run on.
constexpr std::string_view F1 = "\033OP";
constexpr std::string_view F2 = "\033OQ";
constexpr std::string_view F3 = "\033OR";
constexpr std::string_view F9 = "\033[20~";

// CASE in a step's keys stands for a case of the office with an account, another each time.
constexpr std::string_view CASE = "{case}";

// One step of a run: the keys, then the text that shows that the program has answered (if
// any), then quiet. A step with a name is timed, from the keys until the last byte of the answer,
// less the pause that the program makes on the way (a message shown for a while).
struct step {
    step(std::string keys_, std::string answered_, std::string name_ = {},
         std::chrono::seconds within_ = 5s, std::chrono::milliseconds pause_ = 0ms)
        : keys(std::move(keys_)),
          answered(std::move(answered_)),
          name(std::move(name_)),
          within(within_),
          pause(pause_) {}

    std::string keys;
    std::string answered;
    std::string name;
    std::chrono::seconds within;
    std::chrono::milliseconds pause;
};

// A program of the suite as the benchmarks run it.
struct subject {
    std::string name;
    std::vector<std::string> command;  // the program in PROGRAMS, then its words
    std::string first_screen;          // text near the end of its first screen
    std::string ready;                 // of the screen where it first waits for a key, if another
    bool waits_for_key = true;         // false when it only starts the programs that do
    std::string quit;                  // the keys that end it there
    std::vector<step> run;             // its work over the office, from there until it has ended
    int runs = 1;
    bool against_smaller = false;  // the same run on the smaller office is its floor
    // Paths in the office that a run writes and the next must find gone; of a folder, what is in
    // it.
    std::vector<std::string> scratch;
    // A file whose every change by a run is counted.
    std::string watched;
};

// How long the accounting page shows how many transactions it found.
constexpr std::chrono::milliseconds FOUND_TRANSACTIONS = 250ms;

// Every program, each with its work over the office: the case program finds a case by name in the
// pick list, opens it, opens its accounting page, goes back and saves the case; the receivables
// program finds accounts by name and opens the first one's accounting page.
std::vector<subject> suite() {
    const std::string f1(F1);
    const std::string f2(F2);
    const std::string f3(F3);
    const std::string f9(F9);
    const std::string a_case(CASE);
    return {
        {.name = "quarrow",
         .command = {"quarrow", "NOANIM"},
         .first_screen = "Quarrow Project",
         .ready = "Letter to select",
         .waits_for_key = false,
         .quit = f3,
         .run = {{f3, "Thank you"}},
         .runs = 1,
         .against_smaller = false,
         .scratch = {},
         .watched = {}},
        {.name = "QV",
         .command = {"QV"},
         .first_screen = "Letter to select",
         .ready = {},
         .waits_for_key = true,
         .quit = f3,
         .run = {{f3, "Thank you"}},
         .runs = 1,
         .against_smaller = false,
         .scratch = {},
         .watched = {}},
        {.name = "QVNAMES",
         .command = {"QVNAMES", "1"},
         .first_screen = "F10:Repeat",
         .ready = {},
         .waits_for_key = true,
         .quit = f3,
         .run = {{f2 + "f", "Name:"},
                 {a_case + "\r", "lookup", "find"},
                 {"\r", "", "open"},
                 {f9 + "a", "F11:Interest", "account", 5s, FOUND_TRANSACTIONS},
                 {f3, "F10:Repeat"},
                 {f1, "", "save"},
                 {f3, ""}},
         .runs = 10,
         .against_smaller = true,
         .scratch = {},
         .watched = "c/qv/qv1"},
        {.name = "QVAR",
         .command = {"QVAR", "1"},
         .first_screen = "Your choice:",
         .ready = {},
         .waits_for_key = true,
         .quit = f3,
         .run = {{"n", "starting name"},
                 {"MILLER 000\r", "accounts found", "find", 5s, 750ms},
                 {f9, "F11:Interest", "account", 5s, FOUND_TRANSACTIONS},
                 {f3, "press F9:A/R"},
                 {f3, "Your choice:"},
                 {f3, ""}},
         .runs = 10,
         .against_smaller = true,
         .scratch = {},
         .watched = {}},
        {.name = "QVINV",
         .command = {"QVINV", "1"},
         .first_screen = "F3:Quit",
         .ready = {},
         .waits_for_key = true,
         .quit = f3,
         .run = {{f3, ""}},
         .runs = 1,
         .against_smaller = false,
         .scratch = {},
         .watched = {}},
        {.name = "QVR",
         .command = {"QVR", "CASEREG"},
         .first_screen = "ONE MOMENT PLEASE",
         .ready = "Quit <F3>",
         .waits_for_key = true,
         .quit = f3,
         .run = {{"D", "Filename:"}, {"\r", "re-run report?", "report", 300s}, {"N", ""}},
         .runs = 1,
         .against_smaller = false,
         .scratch = {"c/qv/report.txt"},
         .watched = {}},
        {.name = "qvformex",
         .command = {"qvformex", "C:\\QV\\FORMS\\FORMEX.EXE", "/QV"},
         .first_screen = "Deceased's Name:",
         .ready = {},
         .waits_for_key = true,
         .quit = f3,
         .run = {{a_case + "\r", "lookup"}, {"\r", "Press any key", "export"}, {" ", ""}},
         .runs = 1,
         .against_smaller = true,
         .scratch = {},
         .watched = {}},
        {.name = "QVBACKER",
         .command = {"QVBACKER"},
         .first_screen = "Continue with QVBACKER?",
         .ready = {},
         .waits_for_key = true,
         .quit = "n",
         .run = {{"y", "Backup Selection List"},
                 {"\r", "any key to start backup"},
                 {"x", "is finished", "backup", 600s},
                 {"x", "Backup Selection List"},
                 {f3, ""}},
         .runs = 1,
         .against_smaller = false,
         .scratch = {"a"},
         .watched = {}},
    };
}

// It lies beside this program.
subject floor_program() {
    return {.name = "floor",
            .command = {(fs::read_symlink("/proc/self/exe").parent_path() / "echo_floor").native()},
            .first_screen = "ready",
            .ready = {},
            .waits_for_key = true,
            .quit = "q",
            .run = {{"q", ""}},
            .runs = 1,
            .against_smaller = false,
            .scratch = {},
            .watched = {}};
}

// The text that a terminal of 80x25 shows, from what it was sent: enough of the sequences that
// the programs and ncurses send to place text (cursor moves, clearing), colours ignored.
class terminal_text {
public:
    terminal_text() { clear(); }

    void take(std::string_view bytes) {
        for (const char byte : bytes) {
            take(byte);
        }
    }
    // Each row's text is searched, as one string.
    bool shows(std::string_view marker) const {
        for (const std::vector<std::string>& row : cells_) {
            std::string text;
            for (const std::string& glyph : row) {
                text += glyph;
            }
            if (text.find(marker) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

private:
    static constexpr int ROWS = 25;
    static constexpr int COLUMNS = 80;

    void clear() { cells_.assign(ROWS, std::vector<std::string>(COLUMNS, " ")); }

    void take(char byte) {
        const auto code = static_cast<unsigned char>(byte);
        if (state_ == state::text) {
            if (byte == '\033') {
                state_ = state::escape;
            } else if (byte == '\b') {
                column_ = std::max(0, column_ - 1);
            } else if (byte == '\r') {
                column_ = 0;
            } else if (byte == '\n') {
                row_ = std::min(ROWS - 1, row_ + 1);
            } else if (code >= 0x80 && code < 0xC0 && !glyph_.empty()) {
                glyph_ += byte;  // the rest of a character in UTF-8
                if (--glyph_rest_ == 0) {
                    put(std::exchange(glyph_, {}));
                }
            } else if (code >= 0xC0) {
                glyph_ = std::string(1, byte);
                glyph_rest_ = code >= 0xF0 ? 3 : code >= 0xE0 ? 2 : 1;
            } else if (code >= ' ' && code != 0x7F) {
                put(std::string(1, byte));
            }
        } else if (state_ == state::escape) {
            state_ = byte == '['                  ? state::control
                     : byte == '(' || byte == ')' ? state::charset
                                                  : state::text;
            parameters_.clear();
        } else if (state_ == state::charset) {
            state_ = state::text;
        } else if (byte >= '@' && byte <= '~') {
            control(byte);
            state_ = state::text;
        } else {
            parameters_ += byte;
        }
    }

    void put(std::string glyph) {
        if (column_ >= COLUMNS) {  // the terminal wraps before the next character
            column_ = 0;
            row_ = std::min(ROWS - 1, row_ + 1);
        }
        cells_[row_][column_++] = std::move(glyph);
    }

    // The numbers of a control sequence, each `given` when it is left out.
    std::vector<int> numbers(int given) const {
        std::vector<int> found;
        std::string_view rest = parameters_;
        while (true) {
            const std::size_t end = std::min(rest.find(';'), rest.size());
            const std::string_view number = rest.substr(0, end);
            found.push_back(number.empty() || number.front() < '0' || number.front() > '9'
                                ? given
                                : std::stoi(std::string(number)));
            if (end == rest.size()) {
                return found;
            }
            rest.remove_prefix(end + 1);
        }
    }

    void control(char final) {
        const std::vector<int> given = numbers(1);
        const int count = given.front();
        const auto within = [](int value, int limit) { return std::clamp(value, 0, limit - 1); };
        switch (final) {
            case 'H':
            case 'f':
                row_ = within(given[0] - 1, ROWS);
                column_ = within((given.size() > 1 ? given[1] : 1) - 1, COLUMNS);
                break;
            case 'G': column_ = within(count - 1, COLUMNS); break;
            case 'd': row_ = within(count - 1, ROWS); break;
            case 'A': row_ = within(row_ - count, ROWS); break;
            case 'B': row_ = within(row_ + count, ROWS); break;
            case 'C': column_ = within(column_ + count, COLUMNS); break;
            case 'D': column_ = within(column_ - count, COLUMNS); break;
            case 'J':
                if (numbers(0).front() == 2) {
                    clear();
                }
                break;
            case 'K':
                for (int column = column_; column < COLUMNS; ++column) {
                    cells_[row_][column] = " ";
                }
                break;
            case 'X':
                for (int column = column_; column < std::min(COLUMNS, column_ + count); ++column) {
                    cells_[row_][column] = " ";
                }
                break;
            default: break;  // colours and modes
        }
    }

    enum class state { text, escape, control, charset };
    state state_ = state::text;
    std::string parameters_;
    std::string glyph_;
    int glyph_rest_ = 0;
    std::vector<std::vector<std::string>> cells_;
    int row_ = 0;
    int column_ = 0;
};

class pty_program {
public:
    pty_program(const subject& what, const fs::path& home) {
        winsize size{.ws_row = 25, .ws_col = 80, .ws_xpixel = 0, .ws_ypixel = 0};
        std::vector<std::string> command = what.command;
        command.front() = (programs / command.front()).native();  // unless it is absolute
        started_ = clock_type::now();
        pid_ = forkpty(&master_, nullptr, nullptr, &size);
        check(pid_ >= 0, "forkpty");
        if (pid_ == 0) {
            setenv("QUARROW_HOME", home.c_str(), 1);
            setenv("QVUSER", "0", 1);
            setenv("TERM", "xterm-256color", 1);
            setenv("LANG", "C.UTF-8", 1);
            setenv("PATH", (programs.native() + ":/usr/bin:/bin").c_str(), 1);
            std::vector<char*> words;
            for (std::string& word : command) {
                words.push_back(word.data());
            }
            words.push_back(nullptr);
            execv(words.front(), words.data());
            _exit(127);
        }
    }
    pty_program(const pty_program&) = delete;
    pty_program& operator=(const pty_program&) = delete;
    // The program and whatever it started.
    ~pty_program() {
        if (pid_ > 0) {
            kill(-pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        close(master_);
    }

    clock_type::time_point started() const { return started_; }

    // Reads until something has come since the keys last sent and the screen shows `marker`.
    void wait_for(std::string_view marker, std::chrono::seconds within = 5s) {
        const clock_type::time_point deadline = clock_type::now() + within;
        while (received_ == received_before_keys_ || !shown_.shows(marker)) {
            check(clock_type::now() < deadline, "no \"" + std::string(marker) + "\" within " +
                                                    std::to_string(within.count()) + " s");
            read_some(100ms);
        }
    }
    // Reads until nothing has come for `quiet`; when the last bytes came, or now if none did.
    clock_type::time_point settle(std::chrono::milliseconds quiet) {
        clock_type::time_point last = clock_type::now();
        while (read_some(quiet)) {
            last = clock_type::now();
        }
        return last;
    }
    // Sends the keys and waits for the first byte of the answer.
    clock_type::duration send_and_wait(std::string_view keys) {
        const clock_type::time_point sent = clock_type::now();
        send(keys);
        check(read_some(5s), "no answer within 5 s");
        return clock_type::now() - sent;
    }
    void send(std::string_view keys) {
        received_before_keys_ = received_;
        check(write(master_, keys.data(), keys.size()) == std::ssize(keys), "write");
    }
    std::size_t received() const { return received_; }

    // The processor time that the program has used.
    std::chrono::nanoseconds processor_time() const {
        std::ifstream schedule("/proc/" + std::to_string(pid_) + "/schedstat");
        long long nanoseconds = 0;
        schedule >> nanoseconds;
        return std::chrono::nanoseconds(nanoseconds);
    }

    // Waits for the program to end by itself; the peak memory in kilobytes of it or of the
    // largest program that it started.
    long wait_for_end() {
        int status = 0;
        rusage usage{};
        const clock_type::time_point deadline = clock_type::now() + 10s;
        while (wait4(pid_, &status, WNOHANG, &usage) == 0) {
            check(clock_type::now() < deadline, "the program did not end");
            read_some(10ms);
        }
        pid_ = 0;
        return usage.ru_maxrss;
    }

private:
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
        shown_.take({bytes, static_cast<std::size_t>(count)});
        received_ += count;
        return true;
    }

    int master_ = -1;
    pid_t pid_ = 0;
    clock_type::time_point started_;
    terminal_text shown_;
    std::size_t received_ = 0;
    std::size_t received_before_keys_ = std::numeric_limits<std::size_t>::max();
};

// Types each step's keys and waits for its answer; the time of each named step, from its keys
// until the last byte of the answer.
std::map<std::string, double> perform(pty_program& program, const std::vector<step>& steps,
                                      const std::string& a_case = {}) {
    std::map<std::string, double> times;
    for (const step& next : steps) {
        std::string keys = next.keys;
        if (const std::size_t at = keys.find(CASE); at != std::string::npos) {
            keys.replace(at, CASE.size(), a_case);
        }
        const clock_type::time_point sent = clock_type::now();
        program.send(keys);
        if (!next.answered.empty()) {
            program.wait_for(next.answered, next.within);
        }
        const clock_type::time_point answered = program.settle(100ms + next.pause);
        if (!next.name.empty()) {
            times[next.name] = seconds(answered - sent - next.pause);
        }
    }
    return times;
}

// Waits until the program has come to where it first waits for a key, and is quiet there.
void start_until_ready(pty_program& program, const subject& what) {
    program.wait_for(what.ready.empty() ? what.first_screen : what.ready, 30s);
    program.settle(300ms);
}

// Ends the program where it first waits for a key.
void end_program(pty_program& program, const subject& what) {
    program.send(what.quit);
    program.wait_for_end();
}

// The floors' figures, by the name of what they are the floor of.
std::map<std::string, double> floors;

// Puts the figure beside its floor when the floor has run.
void beside_floor(benchmark::State& state, const std::string& floor_name, double figure) {
    if (const auto floor = floors.find(floor_name); floor != floors.end() && floor->second > 0) {
        state.counters["x_floor"] = figure / floor->second;
    }
}

void start(benchmark::State& state, const subject& what) {
    double total = 0;
    for (auto _ : state) {
        pty_program program(what, office_home);
        program.wait_for(what.first_screen);
        const double took = seconds(clock_type::now() - program.started());
        state.SetIterationTime(took);
        total += took;
        start_until_ready(program, what);
        end_program(program, what);
    }
    const double each = total / static_cast<double>(state.iterations());
    if (what.name == "floor") {
        floors["start"] = each;
    } else {
        beside_floor(state, "start", each);
    }
}

// The share of one core that the program uses while it waits for a key at its first screen.
void idle(benchmark::State& state, const subject& what) {
    pty_program program(what, office_home);
    start_until_ready(program, what);
    double share = 0;
    for (auto _ : state) {
        const std::chrono::nanoseconds before = program.processor_time();
        const clock_type::time_point from = clock_type::now();
        std::this_thread::sleep_for(2s);
        const clock_type::duration waited = clock_type::now() - from;
        share = seconds(program.processor_time() - before) / seconds(waited);
        state.SetIterationTime(seconds(waited));
    }
    state.counters["core_percent"] = share * 100;
    end_program(program, what);
}

// Digits into the first field, each rubbed out again untimed so that the field never fills: the
// time until the first byte of the echo, the bytes of the first key into the empty field, of
// every later key and of a rub-out.
void echo(benchmark::State& state, const subject& what) {
    pty_program program(what, office_home);
    start_until_ready(program, what);
    std::size_t before = program.received();
    program.send("0");
    program.settle(100ms);
    state.counters["first_key_bytes"] = static_cast<double>(program.received() - before);
    before = program.received();
    program.send("\x7f");
    program.settle(100ms);
    state.counters["rub_out_bytes"] = static_cast<double>(program.received() - before);
    std::size_t most_bytes = 0;
    int digit = 0;
    double total = 0;
    for (auto _ : state) {
        const char typed = static_cast<char>('1' + digit++ % 9);
        before = program.received();
        const double took = seconds(program.send_and_wait(std::string_view(&typed, 1)));
        state.SetIterationTime(took);
        total += took;
        program.settle(30ms);
        most_bytes = std::max(most_bytes, program.received() - before);
        program.send("\x7f");
        program.settle(30ms);
    }
    state.counters["most_bytes"] = static_cast<double>(most_bytes);
    end_program(program, what);
    const double each = total / static_cast<double>(state.iterations());
    if (what.name == "floor") {
        floors["echo"] = each;
    } else {
        beside_floor(state, "echo", each);
    }
}

// The name of a case with an account, another for each run, among the first thousand cases so
// that the smaller office has it too: every third case has one, and one in sixteen is a MILLER.
std::string case_with_account(int run) {
    constexpr int FIRST_MILLER = 12;
    constexpr int APART = 48;
    constexpr int CASES = (1000 - FIRST_MILLER) / APART + 1;
    const office::case_key key = case_key_of(FIRST_MILLER + APART * (run % CASES));
    return std::string(trim_right(key.name.view()));
}

void empty_scratch(const fs::path& home, const subject& what) {
    for (const std::string& path : what.scratch) {
        const fs::path place = home / path;
        if (fs::is_directory(place)) {
            for (const fs::directory_entry& entry : fs::directory_iterator(place)) {
                fs::remove_all(entry.path());
            }
        } else {
            fs::remove(place);
        }
    }
}

fs::file_time_type last_written(const fs::path& file) {
    std::error_code error;
    return fs::last_write_time(file, error);
}

// The program's run over the office, started anew each time; the time of each named step, their
// sum, the peak memory and the changes of the watched file. On the floor's office it is the floor
// of the same run on the office.
void work(benchmark::State& state, const subject& what, const fs::path& home) {
    const bool is_floor = home != office_home;
    static int run = 0;  // across repetitions too, so that each case saved is another
    std::map<std::string, double> steps;
    double total = 0;
    long peak = 0;
    int written = 0;
    for (auto _ : state) {
        empty_scratch(home, what);
        pty_program program(what, home);
        start_until_ready(program, what);
        const fs::file_time_type before = last_written(home / what.watched);
        double timed = 0;
        for (const auto& [step_name, took] : perform(program, what.run, case_with_account(run++))) {
            steps[step_name] += took;
            timed += took;
        }
        peak = std::max(peak, program.wait_for_end());
        written += !what.watched.empty() && last_written(home / what.watched) != before ? 1 : 0;
        state.SetIterationTime(timed);
        total += timed;
    }
    empty_scratch(home, what);
    const auto iterations = static_cast<double>(state.iterations());
    for (const auto& [step_name, sum] : steps) {
        state.counters[step_name + "_ms"] = sum * 1000 / iterations;
    }
    if (!what.watched.empty()) {
        state.counters["written"] = written;
    }
    state.counters["peak_kb"] = static_cast<double>(peak);
    const std::string floor_name = "work/" + what.name;
    if (is_floor) {
        floors[floor_name] = total / iterations;
    } else {
        beside_floor(state, floor_name, total / iterations);
    }
}

void register_benchmarks() {
    const subject floor = floor_program();
    const std::vector<subject> programs_of_suite = suite();
    const auto manual = [](benchmark::internal::Benchmark* made, int iterations,
                           benchmark::TimeUnit unit) {
        made->UseManualTime()->Iterations(iterations)->Unit(unit);
    };
    manual(benchmark::RegisterBenchmark("start/floor", start, floor), 20, benchmark::kMillisecond);
    for (const subject& program : programs_of_suite) {
        manual(benchmark::RegisterBenchmark(("start/" + program.name).c_str(), start, program), 20,
               benchmark::kMillisecond);
    }
    manual(benchmark::RegisterBenchmark("echo/floor", echo, floor), 100, benchmark::kMicrosecond);
    for (const subject& program : programs_of_suite) {
        if (program.name == "QVNAMES") {
            manual(benchmark::RegisterBenchmark("echo/QVNAMES", echo, program), 100,
                   benchmark::kMicrosecond);
        }
    }
    for (const subject& program : programs_of_suite) {
        if (program.waits_for_key) {
            manual(benchmark::RegisterBenchmark(("idle/" + program.name).c_str(), idle, program), 1,
                   benchmark::kMillisecond);
        }
    }
    for (const subject& program : programs_of_suite) {
        if (program.against_smaller && floor_home != office_home) {
            manual(benchmark::RegisterBenchmark(("work/" + program.name + "/floor_office").c_str(),
                                                work, program, floor_home),
                   program.runs, benchmark::kMillisecond);
        }
        manual(benchmark::RegisterBenchmark(("work/" + program.name).c_str(), work, program,
                                            office_home),
               program.runs, benchmark::kMillisecond);
    }
}

}  // namespace
}  // namespace qv::bench

int main(int argc, char** argv) {
    return qv::bench::run_benchmarks(
        argc, argv, "HOME FLOOR_HOME PROGRAMS", 3, [](std::span<char*> words) {
            qv::bench::office_home = std::filesystem::absolute(words[0]);
            qv::bench::floor_home = std::filesystem::absolute(words[1]);
            qv::bench::programs = words[2];
            qv::bench::register_benchmarks();
        });
}
