// make_office HOME CASES: fills the empty directory HOME with an office of CASES cases.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/office/large_office.h"

int main(int argc, char** argv) {
    // atoi gives 0 for a word that does not start with a number, so such a count is refused along
    // with 0 and negative ones.
    if (argc != 3 || std::atoi(argv[2]) <= 0) {
        std::fprintf(stderr, "usage: make_office HOME CASES\n");
        return 2;
    }
    const std::filesystem::path home = argv[1];
    // Makes HOME too when it is missing; directories that exist are left alone.
    std::filesystem::create_directories(home / "c/qv");
    std::string failed_path;
    const qv::btrv_status status = qv::bench::generate_office(qv::platform::file_system(home),
                                                              std::atoi(argv[2]), failed_path);
    if (status != qv::BTRV_OK) {
        std::fprintf(stderr, "make_office: %s - %d\n", failed_path.c_str(), int{status});
        return 1;
    }
    return 0;
}
