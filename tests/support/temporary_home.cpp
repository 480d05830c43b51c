/*
 * Makes a uniquely named directory with an empty C:\QV in it, hands it to the file system object
 * as its home, and deletes it on destruction. The helpers turn drive-letter paths into host paths
 * and report a failure to the running test.
 */
#include "support/temporary_home.h"

#include <gtest/gtest.h>
#include <sys/statvfs.h>

#include <cstdlib>
#include <stdexcept>

namespace qv::testing {
namespace {

namespace fs = std::filesystem;

// Memory where the host offers enough of it, since every record written waits for the disk.
fs::path scratch_directory() {
    constexpr std::uintmax_t ENOUGH_BYTES = 1 << 30;
    struct statvfs memory {};
    // Scripts from write_script() have to run here, so a mount that forbids execution will not do.
    // Free blocks times block size must reach 1 GiB.
    const bool usable = statvfs("/dev/shm", &memory) == 0 &&
                        (memory.f_flag & (ST_NOEXEC | ST_RDONLY)) == 0 &&
                        memory.f_bavail * memory.f_frsize >= ENOUGH_BYTES;
    return usable ? "/dev/shm" : fs::temp_directory_path();
}

fs::path make_home() {
    // mkdtemp() overwrites the six X's in place, so `name` holds the real path afterwards.
    std::string name = scratch_directory() / "quarrow-test-XXXXXX";
    if (mkdtemp(name.data()) == nullptr) {
        throw std::runtime_error("cannot make " + name);
    }
    fs::create_directories(name + "/c/qv");
    return name;
}

}  // namespace

temporary_home::temporary_home() : files_(make_home()) {}

temporary_home::~temporary_home() {
    // Errors are dropped, since an exception must not leave a destructor.
    std::error_code ignored;
    fs::remove_all(path(), ignored);
}

std::string temporary_home::read(std::string_view path) const {
    const platform::dos_result<std::string> contents = files_.read_file(path);
    EXPECT_EQ(contents.error(), platform::DOS_OK) << "reading " << path;
    return contents ? *contents : "";
}

void temporary_home::write(std::string_view path, std::string_view contents) const {
    fs::create_directories(files_.host_path(path).parent_path());
    EXPECT_EQ(files_.replace_file(path, contents), platform::DOS_OK) << "writing " << path;
}

void temporary_home::write_script(std::string_view path, std::string_view commands) const {
    write(path, "#!/bin/sh\n" + std::string(commands) + "\n");
    fs::permissions(files_.host_path(path), fs::perms::owner_exec, fs::perm_options::add);
}

void temporary_home::remove(std::string_view path) const {
    // remove_all() returns 0 for a path that does not exist, so removing something absent fails
    // the test.
    EXPECT_GT(fs::remove_all(files_.host_path(path)), 0U) << "removing " << path;
}

}  // namespace qv::testing
