/*
 * Checks that a print job keeps its bytes until the device has taken them, whether the device is a
 * directory, a program or a file. The tests put one of these at lpt1 in the home, send bytes and
 * finish the job, then read what arrived. After a failure the same job object is used again once
 * the device is mended.
 */
#include "platform/print_job.h"

#include <gmock/gmock.h>

#include "support/temporary_home.h"

namespace qv::platform {
namespace {

class printing : public ::testing::Test {
protected:
    bool print(std::string_view bytes) {
        print_job job(home.files(), variables, 0);
        job.send(bytes);
        return job.finish();
    }

    testing::temporary_home home;
    environment variables = environment::of_this_process();
    const std::string port = home.path() / "lpt1";
};

TEST_F(printing, a_directory_takes_each_job_that_has_bytes_as_a_numbered_file) {
    home.write(port + "/000007.prn", "earlier");
    // Numbering goes on from the highest file present, so after 000007 this becomes 000008. The
    // empty job succeeds without using up a number.
    EXPECT_TRUE(print("one\f"));
    EXPECT_TRUE(print(""));
    // The temporary dies at the end of this statement without finish, and its bytes are still
    // delivered.
    print_job(home.files(), variables, 0).send("abandoned");

    EXPECT_EQ(home.read(port + "/000008.prn"), "one\f");
    EXPECT_EQ(home.read(port + "/000009.prn"), "abandoned");
    EXPECT_EQ(home.files().list(port)->size(), 3U);
}

TEST_F(printing, a_program_that_fails_gets_the_whole_job_again) {
    // The script fails until a file named mended exists, before cat has read any of the job.
    home.write_script(port, "test -e mended && cat > printed");
    print_job job(home.files(), variables, 0);
    ASSERT_TRUE(job.ready());
    job.send("page\fend");
    EXPECT_FALSE(job.finish());

    home.write(home.path().native() + "/mended", "");
    EXPECT_TRUE(job.finish());
    EXPECT_EQ(home.read(home.path().native() + "/printed"), "page\fend");
}

TEST_F(printing, a_missing_or_failing_device_is_not_ready_and_loses_nothing) {
    print_job job(home.files(), variables, 0);
    EXPECT_FALSE(job.ready());

    std::filesystem::create_symlink("/dev/full", port);
    job.send("page\f");
    EXPECT_FALSE(job.ready());
    EXPECT_FALSE(job.finish());

    // The link must go first, or the write would pass through it to /dev/full.
    std::filesystem::remove(port);
    home.write(port, "earlier ");
    // No second finish is called: ready itself delivers the held bytes, after what the file
    // already contains.
    EXPECT_TRUE(job.ready());
    EXPECT_EQ(home.read(port), "earlier page\f");
}

}  // namespace
}  // namespace qv::platform
