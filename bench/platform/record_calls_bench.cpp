// The record manager's calls on the case file of a generated office, each beside its floor: the
// one prepared SQLite statement that does the same on the same file.
//
// usage: record_calls_bench [benchmark options] HOME
// Each pair runs the floor first; the record manager's line then shows the floor and the ratio.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <stdexcept>

#include "bench/office/large_office.h"
#include "bench/support/benchmark_main.h"
#include "office/records/case_record.h"
#include "platform/environment.h"
#include "platform/records/record_key.h"

namespace qv::bench {
namespace {

using namespace office;
namespace fs = std::filesystem;
using clock_type = std::chrono::steady_clock;

constexpr int SAMPLES = 4096;
// Both insert benchmarks index their prepared records by the call number without wrapping, so
// their iteration count must not exceed this.
constexpr int INSERTS = 500;
constexpr char COPIES[] = "c/qvbench";

// Set by main before the benchmarks run; the fixture reads it when it is first used.
fs::path office_home;

void check(bool good, const std::string& what) {
    if (!good) {
        throw std::runtime_error(what);
    }
}

// The floors' connection, set up as the record manager sets up its own.
class sqlite_file {
public:
    explicit sqlite_file(const fs::path& path) {
        sqlite3* connection = nullptr;
        // Without the CREATE flag a wrong path is an error instead of a new, empty database.
        check(
            sqlite3_open_v2(path.c_str(), &connection, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK,
            "cannot open " + path.string());
        connection_.reset(connection);
        // A negative cache_size counts in KiB, so this is a cache of 1 MiB. The synchronous level
        // decides how much syncing the insert floor pays for at each commit.
        check(sqlite3_exec(connection, "PRAGMA synchronous = EXTRA; PRAGMA cache_size = -1024",
                           nullptr, nullptr, nullptr) == SQLITE_OK,
              "settings");
    }

    // The statement stays owned by this object, so the returned pointer is good for as long as the
    // object lives. The persistent flag tells SQLite that the statement will be kept and run many
    // times.
    sqlite3_stmt* prepare(const std::string& sql) {
        sqlite3_stmt* compiled = nullptr;
        check(sqlite3_prepare_v3(connection_.get(), sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT,
                                 &compiled, nullptr) == SQLITE_OK,
              sql);
        statements_.emplace_back(compiled);
        return compiled;
    }

private:
    struct closer {
        void operator()(sqlite3* connection) const { sqlite3_close_v2(connection); }
    };
    struct finalizer {
        void operator()(sqlite3_stmt* compiled) const { sqlite3_finalize(compiled); }
    };
    // Declared before the statements because members are destroyed in reverse order: the
    // statements are finalized first, then the connection closes.
    std::unique_ptr<sqlite3, closer> connection_;
    std::vector<std::unique_ptr<sqlite3_stmt, finalizer>> statements_;
};

// SQLITE_STATIC makes SQLite keep the pointer and take no copy. The caller's bytes must stay in
// place until the statement has been stepped, or a new value is bound.
void bind_bytes(sqlite3_stmt* compiled, int index, std::string_view bytes) {
    sqlite3_bind_blob(compiled, index, bytes.data(), static_cast<int>(bytes.size()), SQLITE_STATIC);
}

// The view points into SQLite's own memory and ends with the next step or reset, so copy what is
// to be kept before that.
std::string_view column_bytes(sqlite3_stmt* compiled, int column) {
    return {static_cast<const char*>(sqlite3_column_blob(compiled, column)),
            static_cast<std::size_t>(sqlite3_column_bytes(compiled, column))};
}

// Steps to the statement's row, or to its end, and makes it ready for the next run.
bool run_once(sqlite3_stmt* compiled, std::string* first_column = nullptr) {
    const int result = sqlite3_step(compiled);
    if (result == SQLITE_ROW) {
        // Reading column 1 makes SQLite fetch the record's data, as a real call would. Every
        // SELECT run through here therefore needs a second column.
        benchmark::DoNotOptimize(column_bytes(compiled, 1).data());
        if (first_column != nullptr) {
            *first_column = column_bytes(compiled, 0);
        }
    }
    // The reset comes after the copy above, because it invalidates the column's bytes.
    sqlite3_reset(compiled);
    // A run without a row counts as good too; get_next_floor needs that at the end of its walk.
    return result == SQLITE_ROW || result == SQLITE_DONE;
}

// The office's record manager and its case file, with the records that the calls look for.
struct office_fixture {
    // The members are initialised in this order, and each of the next ones is built from those
    // before it, so the order must stay.
    platform::file_system home{office_home};
    platform::record_manager manager{home};
    file_table files{manager, data_directories(platform::environment())};
    record_file<case_record> cases = files.open<case_record>();
    fs::path host_path = home.host_path(cases.path());
    std::vector<record_position> positions;  // random, of records in the file
    case_record record{};

    office_fixture() {
        check(cases.is_open(), "cannot open " + cases.path());
        platform::file_spec spec;
        check(cases.btrv_stat(spec) == BTRV_OK, "cannot stat " + cases.path());
        // The fixed seed gives the same sequence in each run of the program, and a floor and its
        // counterpart share the one list.
        std::mt19937 random(12);
        // Positions are taken to run from 1 to the record count without gaps. The range needs at
        // least one record, which make_office ensures by refusing a count below 1.
        std::uniform_int_distribution<record_position> any(1, spec.header.record_count);
        for (int sample = 0; sample < SAMPLES; ++sample) {
            positions.push_back(any(random));
        }
    }
};

// Built on the first call, when main has already set office_home; a global object would be built
// too early. The benchmarks share its open file, and with it the place where the last call left
// off.
office_fixture& fixture() {
    static office_fixture shared;
    return shared;
}

// A call's cost in nanoseconds: of the clock, and of the processor for this process, which the
// other work of a busy machine disturbs less.
struct cost {
    double wall = 0;
    double processor = 0;
};
std::map<std::string, cost> floors;  // as measured last

// Times the loop, and sets the counters that compare it with its floor.
template <class Call>
void measure(benchmark::State& state, const std::string& floor_name, bool is_floor, Call call) {
    std::int64_t calls = 0;
    const clock_type::time_point start = clock_type::now();
    const std::clock_t processor_start = std::clock();
    for (auto _ : state) {
        // The name is passed as an existing string, so the check builds no message inside the
        // timed loop.
        check(call(calls++), floor_name);
    }
    // Averages over the calls. With CLOCKS_PER_SEC at 1000000, 5000 ticks over 1000 calls are 5000
    // * 1e9 / 1e6 / 1000 = 5000 ns each.
    const cost each{
        std::chrono::duration<double, std::nano>(clock_type::now() - start).count() / calls,
        static_cast<double>(std::clock() - processor_start) * 1e9 / CLOCKS_PER_SEC / calls};
    if (is_floor) {
        // The library may run a benchmark several times while it looks for an iteration count;
        // each run overwrites the figure, so the last one stands. If the floor was filtered out,
        // the other branch finds nothing and sets no counters.
        floors[floor_name] = each;
    } else if (floors.contains(floor_name)) {
        const cost floor = floors[floor_name];
        state.counters["floor_cpu_ns"] = floor.processor;
        state.counters["x_floor_cpu"] = each.processor / floor.processor;
        state.counters["x_floor_wall"] = each.wall / floor.wall;
    }
}

void get_equal_floor(benchmark::State& state) {
    office_fixture& office = fixture();
    sqlite_file file(office.host_path);
    // k0 is selected twice because run_once reads a second column. The stored entries are
    // collected here, before timing, so that the loop pays for the lookup alone.
    sqlite3_stmt* entry = file.prepare("SELECT k0, k0 FROM records WHERE position = ?");
    std::vector<std::string> entries;
    for (const record_position position : office.positions) {
        sqlite3_bind_int64(entry, 1, position);
        check(run_once(entry, &entries.emplace_back()), "entry");
    }
    sqlite3_stmt* find = file.prepare("SELECT position, data FROM records WHERE k0 = ?");
    measure(state, "get_equal", true, [&](std::int64_t call) {
        bind_bytes(find, 1, entries[call % SAMPLES]);
        return run_once(find);
    });
}

void get_equal(benchmark::State& state) {
    office_fixture& office = fixture();
    std::vector<case_key> keys;
    for (const record_position position : office.positions) {
        // The office was filled from case 0 and positions start at 1, so position 1 holds case 0.
        // The keys are made before the timing starts.
        keys.push_back(case_key_of(static_cast<int>(position) - 1));
    }
    measure(state, "get_equal", false, [&](std::int64_t call) {
        return office.cases.btrv_get(GET_EQUAL, CASE_BY_NAME, keys[call % SAMPLES],
                                     office.record) == BTRV_OK;
    });
}

void get_next_floor(benchmark::State& state) {
    sqlite_file file(fixture().host_path);
    sqlite3_stmt* next =
        file.prepare("SELECT k0, data FROM records WHERE k0 > ? ORDER BY k0 LIMIT 1");
    std::string entry;
    measure(state, "get_next", true, [&](std::int64_t) {
        // The first entry is empty and sorts before every longer one, so the walk starts at the
        // lowest key. Binding anew before each step also replaces the pointer to the previous
        // entry's bytes.
        bind_bytes(next, 1, entry);
        std::string found;
        const bool good = run_once(next, &found);
        entry = std::move(found);  // past the last one, the walk starts again
        return good;
    });
}

void get_next(benchmark::State& state) {
    office_fixture& office = fixture();
    // GET_NEXT goes on from the current record, and the shared file may have been left anywhere,
    // so the walk is first put at its start.
    check(office.cases.btrv_get(GET_FIRST, CASE_BY_NAME, office.record) == BTRV_OK, "first");
    measure(state, "get_next", false, [&](std::int64_t) {
        const btrv_status status = office.cases.btrv_get(GET_NEXT, CASE_BY_NAME, office.record);
        // At the end of the file the walk wraps round, and that one call then costs two
        // operations. Any other status fails the benchmark.
        return status == BTRV_OK ||
               (status == BTRV_END_OF_FILE &&
                office.cases.btrv_get(GET_FIRST, CASE_BY_NAME, office.record) == BTRV_OK);
    });
}

void get_direct_floor(benchmark::State& state) {
    office_fixture& office = fixture();
    sqlite_file file(office.host_path);
    sqlite3_stmt* at = file.prepare("SELECT position, data FROM records WHERE position = ?");
    measure(state, "get_direct", true, [&](std::int64_t call) {
        sqlite3_bind_int64(at, 1, office.positions[call % SAMPLES]);
        return run_once(at);
    });
}

void get_direct(benchmark::State& state) {
    office_fixture& office = fixture();
    measure(state, "get_direct", false, [&](std::int64_t call) {
        return office.cases.btrv_get_direct(office.positions[call % SAMPLES], office.record) ==
               BTRV_OK;
    });
}

// A copy of the case file, so that the office stays as it was generated.
fs::path copy_of_cases(std::string_view name) {
    const fs::path directory = office_home / COPIES;
    fs::create_directories(directory);
    const fs::path copy = directory / name;
    // Overwriting lets a run succeed where an earlier one ended before it removed its copy.
    fs::copy_file(fixture().host_path, copy, fs::copy_options::overwrite_existing);
    return copy;
}

// New cases, which differ from the first one in their keys.
std::vector<case_record> new_cases(char series) {
    office_fixture& office = fixture();
    case_record first{};
    check(office.cases.btrv_get_direct(1, first) == BTRV_OK, "first case");
    std::vector<case_record> made(INSERTS, first);
    for (int number = 0; number < INSERTS; ++number) {
        // Number 7 of series S becomes "S INSERTED 000007, CASE" with "S000007". These can't meet
        // a generated key, whose name starts with a listed surname and whose number is all digits.
        made[number].key = {text<30>::padded(format("%c INSERTED %06d, CASE", series, number)),
                            text<9>::padded(format("%c%06d", series, number))};
    }
    return made;
}

void durable_insert_floor(benchmark::State& state) {
    const fs::path copy = copy_of_cases("floor");
    platform::file_spec spec;
    check(fixture().cases.btrv_stat(spec) == BTRV_OK, "stat");
    std::vector<platform::record_key> keys;
    std::string columns;
    std::string values;
    // Each key adds one column and one placeholder. Two keys lead to (k0, k1, data, position) with
    // four question marks, the order in which the loop below binds them.
    for (int key = 0; key < spec.header.key_count; ++key) {
        keys.emplace_back(spec, key);
        columns += format("k%d, ", key);
        values += "?, ";
    }
    // Each row's key entries are made beforehand; the floor is the statement alone.
    constexpr record_position FIRST_POSITION = 1U << 30;
    std::vector<std::vector<std::optional<std::string>>> entries;
    const std::vector<case_record> records = new_cases('S');
    for (int number = 0; number < INSERTS; ++number) {
        const std::string_view data = as_characters(bytes_of(records[number]));
        auto& row = entries.emplace_back();
        for (const platform::record_key& key : keys) {
            // An empty optional marks a key that leaves this record out and is bound as NULL. The
            // entry is made for the position that the row will get, so the insert must use the
            // same FIRST_POSITION + number.
            row.push_back(key.leaves_out(data)
                              ? std::nullopt
                              : std::optional(key.entry_for(data, FIRST_POSITION + number)));
        }
    }
    {
        // The inner scope closes the statement and the connection before the copy is removed.
        sqlite_file file(copy);
        sqlite3_stmt* insert = file.prepare("INSERT INTO records (" + columns +
                                            "data, position) VALUES (" + values + "?, ?)");
        measure(state, "durable_insert", true, [&](std::int64_t call) {
            int index = 1;
            for (const std::optional<std::string>& entry : entries[call]) {
                if (entry) {
                    bind_bytes(insert, index++, *entry);
                } else {
                    sqlite3_bind_null(insert, index++);
                }
            }
            bind_bytes(insert, index++, as_characters(bytes_of(records[call])));
            sqlite3_bind_int64(insert, index, FIRST_POSITION + call);
            // An INSERT returns no row, so DONE is the success. No transaction is open, so each
            // step commits by itself, and that is the durable part of the cost.
            const bool good = sqlite3_step(insert) == SQLITE_DONE;
            sqlite3_reset(insert);
            return good;
        });
    }
    fs::remove(copy);
}

void durable_insert(benchmark::State& state) {
    const fs::path copy = copy_of_cases("manager");
    std::vector<case_record> records = new_cases('B');
    {
        office_fixture& office = fixture();
        // COPIES + 2 skips "c/", which turns the host path c/qvbench into C:\qvbench, the same
        // directory as the programs' paths name it.
        record_file<case_record> file(
            btrv_file(office.manager, format("C:\\%s\\manager", COPIES + 2), sizeof(case_record)));
        check(file.btrv_open() == BTRV_OK, "cannot open " + copy.string());
        measure(state, "durable_insert", false,
                [&](std::int64_t call) { return file.btrv_insert(records[call]) == BTRV_OK; });
    }
    fs::remove(copy);
}

// Each floor is registered before its counterpart, since measure can compare only with a floor
// that has already run.
BENCHMARK(get_equal_floor);
BENCHMARK(get_equal);
BENCHMARK(get_next_floor);
BENCHMARK(get_next);
BENCHMARK(get_direct_floor);
BENCHMARK(get_direct);
// A fixed count, equal to the number of prepared records, keeps the library from choosing one that
// would index past them.
BENCHMARK(durable_insert_floor)->Iterations(INSERTS);
BENCHMARK(durable_insert)->Iterations(INSERTS);

}  // namespace
}  // namespace qv::bench

int main(int argc, char** argv) {
    // The callback just stores the path; the office is opened later, by the first benchmark that
    // asks for the fixture.
    return qv::bench::run_benchmarks(
        argc, argv, "HOME", 1, [](std::span<char*> words) { qv::bench::office_home = words[0]; });
}
