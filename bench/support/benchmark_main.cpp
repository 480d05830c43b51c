/*
 * Lets Google Benchmark take its options, hands the caller the arguments that remain and only then
 * runs the registered benchmarks, which may depend on them.
 */
#include "bench/support/benchmark_main.h"

#include <benchmark/benchmark.h>

#include <cstdio>

namespace qv::bench {

int run_benchmarks(int argc, char** argv, std::string_view usage, int count,
                   const std::function<void(std::span<char*>)>& take) {
    benchmark::Initialize(&argc, argv);
    // An option that Initialize does not know stays in argv and is counted here, so it too can end
    // in the usage line.
    if (argc != count + 1) {
        std::fprintf(stderr, "usage: %s [benchmark options] %.*s\n", argv[0],
                     static_cast<int>(usage.size()), usage.data());
        return 2;
    }
    take(std::span(argv + 1, count));
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace qv::bench
