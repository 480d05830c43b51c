// A report over every case of a generated office into a file, beside its floor: the bare Get
// Next loop over the same file in the same key.
//
// usage: report_bench [benchmark options] HOME
#include <benchmark/benchmark.h>

#include <ctime>
#include <filesystem>
#include <stdexcept>

#include "bench/support/benchmark_main.h"
#include "office/files/file_table.h"
#include "platform/environment.h"
#include "reportgen/engine/page_engine.h"
#include "reportgen/files/report_files.h"
#include "reportgen/program/printer_output.h"
#include "reportgen/script/parser.h"

namespace qv::bench {
namespace {

using namespace reportgen;

// Loaded from HOME by load_script, so the office there must hold this script; the output is
// written into HOME too.
constexpr char SCRIPT[] = "CASEREG";
constexpr char OUTPUT[] = "BENCH.PRN";

// Set by main before the benchmarks start, because report_fixture reads it as soon as it is built.
std::filesystem::path office_home;
// Nanoseconds a case of the processor's time for this process, which the other work of a busy
// machine disturbs less than the clock's; of the floor as measured last.
double floor_ns = 0;

void check(bool good, const std::string& what) {
    if (!good) {
        throw std::runtime_error(what);
    }
}

// Each member is built from the ones above it, so the order of declaration is also the order of
// construction and must stay: the manager needs home, the table the manager and the files the
// table.
struct report_fixture {
    platform::file_system home{office_home};
    platform::record_manager manager{home};
    office::file_table table{manager, office::data_directories(platform::environment())};
    report_files files{table};
    report_description report;

    // The record files are opened first because the parser takes their fields. A step that fails
    // throws, so a benchmark never measures a half-built report.
    report_fixture() {
        check(!files.open_report_files(), "cannot open the record files");
        const script_load script = load_script(home, SCRIPT);
        check(!script.fault, "cannot load the report");
        parse_result parsed = parse_report(script.text, files.fields());
        check(std::holds_alternative<report_description>(parsed), "cannot read the report");
        report = std::get<report_description>(std::move(parsed));
    }
};

// Walks the report's view as the program does.
class view_walk : public record_walk {
public:
    // Keeps references to the file and to its record buffer, so the report_files must outlive the
    // walk.
    view_walk(report_files& files, const report_view& view)
        : file_(files.file(view.slot)), record_(files.record(view.slot)), key_(view.key_number) {}

    btrv_status get_first() override { return counted(file_.btrv_get(GET_FIRST, key_, record_)); }
    btrv_status get_next() override { return counted(file_.btrv_get(GET_NEXT, key_, record_)); }
    int records() const { return records_; }

private:
    // Only a successful read counts. Three cases and then the end of the file leave records_ at 3,
    // though four reads were made.
    btrv_status counted(btrv_status status) {
        records_ += status == BTRV_OK ? 1 : 0;
        return status;
    }

    office::btrv_file& file_;
    std::vector<std::byte>& record_;
    int key_;
    int records_ = 0;
};

// Run makes one whole pass and returns the cases it read. Time and cases are summed over the
// passes before dividing: three passes over 1000 cases in 0.006 seconds of processor time give
// 2000 ns a case. Whatever run does is in that time; a fixture built before the call is not.
template <class Run>
double nanoseconds_per_record(benchmark::State& state, Run run) {
    std::int64_t records = 0;
    const std::clock_t start = std::clock();
    for (auto _ : state) {
        records += run();
    }
    const double each = static_cast<double>(std::clock() - start) * 1e9 / CLOCKS_PER_SEC / records;
    state.counters["cpu_ns_per_case"] = each;
    state.counters["cases"] =
        static_cast<double>(records) / static_cast<double>(state.iterations());
    return each;
}

void get_next_loop(benchmark::State& state) {
    report_fixture fixture;
    const report_view& view = fixture.report.view;
    office::btrv_file& file = fixture.files.file(view.slot);
    std::vector<std::byte>& record = fixture.files.record(view.slot);
    // Kept for report_to_file, which divides its own time by it.
    floor_ns = nanoseconds_per_record(state, [&] {
        int records = 0;
        for (btrv_status status = file.btrv_get(GET_FIRST, view.key_number, record);
             status == BTRV_OK; status = file.btrv_get(GET_NEXT, view.key_number, record)) {
            ++records;
        }
        // The loop stops at any status but BTRV_OK. Only the end of the file proves that every
        // case was read; another status would give a floor for part of the file.
        check(file.status() == BTRV_END_OF_FILE, "the walk failed");
        return records;
    });
}

void report_to_file(benchmark::State& state) {
    report_fixture fixture;
    const platform::local_time started{.year = 2026, .month = 12, .day = 29, .hour = 9};
    const double each = nanoseconds_per_record(state, [&] {
        // The result is dropped because there may be no output yet; the check after the open
        // decides whether the pass can go on.
        static_cast<void>(fixture.home.remove(OUTPUT));
        auto output = fixture.home.open(OUTPUT, platform::file_mode::create);
        check(static_cast<bool>(output), "cannot create the output");
        file_pages pages(std::move(*output));
        // A new walk for each pass, so that its count starts at 0 and the cases are not added
        // twice.
        view_walk view(fixture.files, fixture.report.view);
        const run_outcome outcome =
            run_report(fixture.report, page_setup{}, fixture.files.records(), view, pages, started);
        // A complete run hands back BTRV_OK, unlike the bare loop above, which ends with the
        // end-of-file status.
        check(outcome.read_status == BTRV_OK && !outcome.output_failed, "the run failed");
        state.counters["pages"] = outcome.pages;
        return view.records();
    });
    // The floor is still 0 when a filter has left get_next_loop out, and then there is nothing to
    // divide by. With a floor of 2000 ns, a report at 3000 ns a case shows 1.5.
    if (floor_ns > 0) {
        state.counters["floor_cpu_ns"] = floor_ns;
        state.counters["x_floor_cpu"] = each / floor_ns;
    }
}

// Registered before report_to_file because benchmarks run in the order of registration by default,
// and the floor must be there first.
BENCHMARK(get_next_loop)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(report_to_file)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qv::bench

int main(int argc, char** argv) {
    return qv::bench::run_benchmarks(
        argc, argv, "HOME", 1, [](std::span<char*> words) { qv::bench::office_home = words[0]; });
}
