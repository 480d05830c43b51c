/*
 * Tests bk_file by the exact bytes it leaves on the disk. Each test gets a temporary home with a
 * failing_disk over its files, puts a file at PATH or has bk_file create it, and compares
 * contents() with the expected header and records. failing_disk counts reads and writes and can
 * refuse reads or fail a chosen write, which lets the later tests stop a change halfway.
 */
#include "ar/bookkeeping/bk_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "ar/bookkeeping/failing_disk.h"
#include "support/temporary_home.h"

namespace qv::bookkeeping {
namespace {

using ::testing::SizeIs;

constexpr std::string_view PATH = "C:\\BOOKS\\ARTRAND.ABC";
// Data records of 8 bytes, so the texts given to record_of are padded to eight characters.
constexpr bk_layout LINE = bk_layout::data(8);

class bk_file_test : public ::testing::Test {
protected:
    // A file in C:\BOOKS makes sure that the folder exists before a test creates ARTRAND.ABC
    // there.
    bk_file_test() { home.write("C:\\BOOKS\\KEEP", ""); }

    std::string contents() const { return home.read(PATH); }
    // Each call gives a separate bk_file on the same path and disk, still to be created or opened.
    bk_file file(bk_layout layout = LINE) { return {disk, std::string(PATH), layout}; }

    testing::temporary_home home;
    // Must stay below home, because members are built in this order and the disk uses home's
    // files.
    failing_disk disk{home.files()};
};

std::vector<std::byte> record_of(std::string_view characters) {
    const const_byte_span bytes = as_bytes(characters);
    return {bytes.begin(), bytes.end()};
}

TEST_F(bk_file_test, a_new_data_file_is_its_header_and_an_index_holds_an_empty_root) {
    bk_file data = file();
    ASSERT_EQ(data.bkfile_create(), BK_OK);
    // The length is given because the text would otherwise end at its first zero byte. Byte 0 is 0
    // for data and 4 for index(4), byte 1 is the record length, and bytes 4 and 5 hold the count,
    // low byte first.
    EXPECT_EQ(contents(), std::string("\0\x08\0\0\0\0", 6));
    data.bkfile_close();
    // The path has to be free again, since bkfile_create refuses a file that exists.
    home.remove(PATH);

    bk_file index = file(bk_layout::index(4));
    ASSERT_EQ(index.bkfile_create(), BK_OK);
    EXPECT_EQ(index.bkfile_count(), 1);
    // 0x34 is 52, the length of the one zeroed record that forms the root.
    EXPECT_EQ(contents(), std::string("\x04\x34\0\0\x01\0", 6) + std::string(52, '\0'));
}

TEST_F(bk_file_test, an_existing_file_is_opened_and_never_made_anew) {
    // A reserved byte other than zero shows whether the write rebuilds the header or keeps what it
    // found.
    home.write(PATH, std::string("\0\x08\0\x5A\x01\0", 6) + "RECORD 1");
    bk_file data = file();
    EXPECT_EQ(data.bkfile_create(), BK_EXISTS);
    EXPECT_FALSE(data.is_open());
    ASSERT_EQ(data.create_or_open(), BK_OK);
    EXPECT_EQ(data.bkfile_count(), 1);
    ASSERT_EQ(data.bkfile_write(2, record_of("RECORD 2")), BK_OK);
    EXPECT_EQ(contents(), std::string("\0\x08\0\x5A\x02\0", 6) + "RECORD 1RECORD 2")
        << "the reserved byte is kept";
}

TEST_F(bk_file_test, records_are_numbered_from_1_to_the_count) {
    bk_file data = file();
    ASSERT_EQ(data.bkfile_create(), BK_OK);
    ASSERT_EQ(data.bkfile_write(1, record_of("FIRST   ")), BK_OK);
    ASSERT_EQ(data.bkfile_write(2, record_of("SECOND  ")), BK_OK);
    // Writing a record that exists replaces it and leaves the count at 2.
    ASSERT_EQ(data.bkfile_write(1, record_of("CHANGED ")), BK_OK);
    EXPECT_EQ(data.bkfile_count(), 2);

    std::vector<std::byte> record(8);
    ASSERT_EQ(data.bkfile_read(2, record), BK_OK);
    EXPECT_EQ(record, record_of("SECOND  "));
    EXPECT_EQ(data.bkfile_read(3, record), BK_OUT_OF_RANGE);
    // With two records, 3 would append; 4 would leave a gap and is refused.
    EXPECT_EQ(data.bkfile_write(4, record_of("TOO FAR ")), BK_OUT_OF_RANGE);
    EXPECT_EQ(contents(), std::string("\0\x08\0\0\x02\0", 6) + "CHANGED SECOND  ");
}

TEST_F(bk_file_test, a_file_of_other_lengths_is_refused) {
    home.write(PATH, std::string("\0\x09\0\0\0\0", 6));
    EXPECT_EQ(file().bkfile_open(), BK_DAMAGED);
    // Refused twice for different reasons: as data because byte 0 is not 0, and as index(4)
    // because the length is 8 and not 52.
    home.write(PATH, std::string("\x04\x08\0\0\0\0", 6));
    EXPECT_EQ(file().bkfile_open(), BK_DAMAGED);
    EXPECT_EQ(file(bk_layout::index(4)).bkfile_open(), BK_DAMAGED);
}

TEST_F(bk_file_test, a_short_file_fails_the_read_of_what_it_lacks) {
    // The header promises two records, but only three bytes of the second are there. Opening does
    // not notice this; reading record 2 does, and reports the end of the file because 2 is within
    // the count.
    home.write(PATH, std::string("\0\x08\0\0\x02\0", 6) + "RECORD 1REC");
    bk_file data = file();
    ASSERT_EQ(data.bkfile_open(), BK_OK);
    std::vector<std::byte> record(8);
    EXPECT_EQ(data.bkfile_read(1, record), BK_OK);
    EXPECT_EQ(data.bkfile_read(2, record), platform::DOS_END_OF_FILE);
}

TEST_F(bk_file_test, a_full_file_takes_no_more_records) {
    // 0xFFFF is the highest count that two bytes can hold. Record 65536 would be the next one, but
    // the count would wrap to 0.
    home.write(PATH, std::string("\0\x08\0\0\xFF\xFF", 6));
    bk_file data = file();
    ASSERT_EQ(data.bkfile_open(), BK_OK);
    EXPECT_EQ(data.bkfile_write(0x10000, record_of("ONE MORE")), BK_OUT_OF_RANGE);
    EXPECT_THAT(contents(), SizeIs(6));
}

TEST_F(bk_file_test, a_refused_read_is_tried_again_but_not_for_ever) {
    home.write(PATH, std::string("\0\x08\0\0\x01\0", 6) + "RECORD 1");
    bk_file data = file();
    ASSERT_EQ(data.bkfile_open(), BK_OK);
    std::vector<std::byte> record(8);
    disk.refused_reads = 3;
    EXPECT_EQ(data.bkfile_read(1, record), BK_OK);
    EXPECT_EQ(record, record_of("RECORD 1"));
    // Far more refusals than the retries may use up, so the read has to give up by itself. The
    // limit of 100 leaves the exact number of tries open.
    disk.refused_reads = 1000;
    disk.reads = 0;
    EXPECT_EQ(data.bkfile_read(1, record), platform::DOS_ACCESS_DENIED);
    EXPECT_LT(disk.reads, 100);
}

TEST_F(bk_file_test, a_change_that_fails_at_any_write_leaves_the_file_as_it_was) {
    home.write(PATH, std::string("\0\x08\0\0\x02\0", 6) + "RECORD 1RECORD 2");
    const std::string before = contents();
    // Fails the first write, then the second, and so on, until a round needs fewer writes than
    // failing and succeeds. That success is the only regular way out of the loop.
    for (int failing = 1;; ++failing) {
        bk_file data = file();
        ASSERT_EQ(data.bkfile_open(), BK_OK);
        // Counting starts after the open, so failing numbers the writes of write_all alone.
        disk.writes = 0;
        disk.fail_at = failing;
        // The order mixes both cases: 3 appends to the two records, 1 replaces one, and 4 can
        // follow only because 3 came before it.
        const bk_status status = data.write_all(
            {{3, record_of("RECORD 3")}, {1, record_of("CHANGED1")}, {4, record_of("RECORD 4")}});
        if (status == BK_OK) {
            EXPECT_GT(failing, 4) << "three records, the header and the commit";
            EXPECT_EQ(contents(),
                      std::string("\0\x08\0\0\x04\0", 6) + "CHANGED1RECORD 2RECORD 3RECORD 4");
            break;
        }
        EXPECT_EQ(status, platform::DOS_DISK_FULL);
        // Only the old 22 bytes are compared. A failed round may leave bytes behind them, which
        // belong to no record while the count is 2.
        EXPECT_EQ(contents().substr(0, before.size()), before) << "failing at " << failing;
        EXPECT_EQ(data.bkfile_count(), 2);
    }
}

TEST_F(bk_file_test, a_creation_cut_short_is_finished_by_the_next_open) {
    home.write(PATH, "");
    bk_file index = file(bk_layout::index(4));
    // bkfile_open refuses the empty file and leaves it empty; create_or_open is the call that
    // writes the header and the root.
    EXPECT_EQ(index.bkfile_open(), BK_DAMAGED) << "a file of the bookkeeping program's own";
    EXPECT_EQ(contents(), "");
    ASSERT_EQ(index.create_or_open(), BK_OK);
    EXPECT_EQ(index.bkfile_count(), 1);
    EXPECT_EQ(contents(), std::string("\x04\x34\0\0\x01\0", 6) + std::string(52, '\0'));
}

}  // namespace
}  // namespace qv::bookkeeping
