// The main function of every benchmark program: Google Benchmark's options, then the program's
// own arguments.
#pragma once

#include <functional>
#include <span>
#include <string_view>

namespace qv::bench {

// `take` receives the arguments left after the benchmark options when there are `count` of
// them; otherwise the usage line is printed.
int run_benchmarks(int argc, char** argv, std::string_view usage, int count,
                   const std::function<void(std::span<char*>)>& take);

}  // namespace qv::bench
