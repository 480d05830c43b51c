/*
 * Checks the index tree in two ways: single nodes cut out of the file are compared with nodes put
 * together by hand, and read_index goes over the whole file for its keys and faults. index() opens
 * the file and has to run before insert(), which works on whatever file is open. Small trees pin
 * down where a split puts its keys, damaged files show that a search ends, and a disk that fails
 * at a chosen write shows what a broken insert leaves behind. Last, random keys are held against a
 * std::map.
 */
#include "ar/bookkeeping/bk_index.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>

#include "ar/bookkeeping/failing_disk.h"
#include "ar/bookkeeping/index_reader.h"
#include "support/temporary_home.h"

namespace qv::bookkeeping {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pair;

constexpr std::string_view PATH = "C:\\BOOKS\\ARMASX.ABC";

class bk_index_test : public ::testing::Test {
protected:
    bk_index_test() { home.write("C:\\BOOKS\\KEEP", ""); }

    // Replaces the bk_file of an earlier call, so a test can call it again to go on from what is
    // on the disk. A file that is already there is opened as it is, which lets a test write a
    // damaged index first.
    bk_file& index(int key_length = 2) {
        file.emplace(disk, std::string(PATH), bk_layout::index(key_length));
        EXPECT_EQ(file->create_or_open(), BK_OK);
        return *file;
    }
    bk_status insert(std::string_view key, int record) {
        return bkidx_insert(*file, as_bytes(key), static_cast<std::uint16_t>(record));
    }
    std::string contents() const { return home.read(PATH); }
    // A node's bytes from the file: parent, leftmost child, then the entries.
    std::string node(int number, int key_length = 2) const {
        // Four bytes of parent and leftmost child plus six entries of key, record and right child,
        // that is 4 + 6 * (key_length + 4). Two-byte keys give 40 bytes, so node 2 starts at 6 +
        // 40 = 46, after the six header bytes.
        const std::size_t length = 28 + 6 * std::size_t(key_length);
        return contents().substr(6 + (number - 1) * length, length);
    }

    testing::temporary_home home;
    failing_disk disk{home.files()};
    std::optional<bk_file> file;
};

// A node of two-byte keys as its bytes: parent, leftmost child, and (key, record, right child).
std::string node_bytes(int parent, int leftmost,
                       std::vector<std::tuple<std::string, int, int>> entries) {
    // Low byte first: 10 becomes 0A 00.
    const auto word = [](int number) {
        return std::string{char(number & 0xFF), char(number >> 8)};
    };
    std::string bytes = word(parent) + word(leftmost);
    for (const auto& [key, record, right] : entries) {
        bytes += key + word(record) + word(right);
    }
    // Unused entries are zeros. Six entries fill the 40 bytes exactly; a seventh would make the
    // unsigned difference wrap round and the string constructor throw.
    return bytes + std::string(40 - bytes.size(), '\0');
}

TEST_F(bk_index_test, the_first_keys_go_into_the_root_in_order) {
    index();
    ASSERT_EQ(insert("CC", 3), BK_OK);
    ASSERT_EQ(insert("AA", 1), BK_OK);
    ASSERT_EQ(insert("BB", 2), BK_OK);
    EXPECT_EQ(file->bkfile_count(), 1);
    EXPECT_EQ(node(1), node_bytes(0, 0, {{"AA", 1, 0}, {"BB", 2, 0}, {"CC", 3, 0}}));
}

TEST_F(bk_index_test, a_full_root_splits_into_two_new_nodes_under_the_median) {
    index();
    for (const char* key : {"AA", "CC", "EE", "GG", "BB", "FF"}) {
        ASSERT_EQ(insert(key, key[0] - 'A' + 1), BK_OK);
    }
    // Six keys fill the root. The seventh makes AA to GG, whose median DD stays in node 1 while
    // the halves move to nodes 2 and 3, so the root keeps its number.
    ASSERT_EQ(insert("DD", 4), BK_OK);
    EXPECT_EQ(file->bkfile_count(), 3);
    EXPECT_EQ(node(1), node_bytes(0, 2, {{"DD", 4, 3}}));
    EXPECT_EQ(node(2), node_bytes(1, 0, {{"AA", 1, 0}, {"BB", 2, 0}, {"CC", 3, 0}}));
    EXPECT_EQ(node(3), node_bytes(1, 0, {{"EE", 5, 0}, {"FF", 6, 0}, {"GG", 7, 0}}));
}

TEST_F(bk_index_test, a_full_leaf_keeps_its_lower_half_and_hands_the_median_up) {
    index();
    // GG splits the root as above. HH, II and JJ then fill node 3, and KK makes seven keys there,
    // EE to KK: EE, FF and GG stay, HH goes up and the rest go to the new node 4.
    for (char letter = 'A'; letter <= 'K'; ++letter) {
        ASSERT_EQ(insert(std::string(2, letter), letter - 'A' + 1), BK_OK);
    }
    EXPECT_EQ(file->bkfile_count(), 4);
    EXPECT_EQ(node(1), node_bytes(0, 2, {{"DD", 4, 3}, {"HH", 8, 4}}));
    EXPECT_EQ(node(3), node_bytes(1, 0, {{"EE", 5, 0}, {"FF", 6, 0}, {"GG", 7, 0}}));
    EXPECT_EQ(node(4), node_bytes(1, 0, {{"II", 9, 0}, {"JJ", 10, 0}, {"KK", 11, 0}}));
}

// Keys in ascending order: 1 is "AB", 16 is "AQ".
std::string ascending_key(int key) {
    return format("%c%c", 'A' + key / 26, 'A' + key % 26);
}

TEST_F(bk_index_test, a_split_climbs_to_the_root_and_children_learn_their_new_parents) {
    index();
    // Ascending keys fill the rightmost leaf. The 31st splits it and hands its median to a full
    // root, whose median 16 is then all that the root keeps.
    for (int key = 1; key <= 31; ++key) {
        ASSERT_EQ(insert(ascending_key(key), key), BK_OK);
    }
    // The first split, at key 7, leaves three nodes, and each four keys after it add a leaf: 27
    // keys make eight nodes and a root of six medians, 4 to 24. Key 31 adds leaf 9, and its median
    // 28 splits the root into nodes 10 and 11.
    EXPECT_EQ(file->bkfile_count(), 11);
    EXPECT_EQ(node(1), node_bytes(0, 10, {{"AQ", 16, 11}}));
    EXPECT_EQ(node(10), node_bytes(1, 2, {{"AE", 4, 3}, {"AI", 8, 4}, {"AM", 12, 5}}));
    EXPECT_EQ(node(11), node_bytes(1, 6, {{"AU", 20, 7}, {"AY", 24, 8}, {"BC", 28, 9}}));
    EXPECT_EQ(node(9), node_bytes(11, 0, {{"BD", 29, 0}, {"BE", 30, 0}, {"BF", 31, 0}}));
    // Node 5 holds 13 to 15, far from the new key, yet its parent must change from 1 to 10 when
    // the root's entries move down.
    EXPECT_EQ(node(5).substr(0, 2), std::string("\x0A\0", 2));
    EXPECT_THAT(read_index(contents()).faults, IsEmpty());
}

TEST_F(bk_index_test, a_key_is_there_once) {
    index();
    ASSERT_EQ(insert("AA", 1), BK_OK);
    const std::string before = contents();
    EXPECT_EQ(insert("AA", 2), BK_DUPLICATE);
    // The refused insert does not replace record 1 by 2 either.
    EXPECT_EQ(contents(), before);
    std::optional<std::uint16_t> record;
    EXPECT_EQ(bkidx_find(*file, as_bytes("AA"), record), BK_OK);
    EXPECT_EQ(record, 1);
    // A missing key is no error: the status is BK_OK and the emptied record alone tells that
    // nothing was found, so a caller has to look at both.
    EXPECT_EQ(bkidx_find(*file, as_bytes("AB"), record), BK_OK);
    EXPECT_EQ(record, std::nullopt);
}

TEST_F(bk_index_test, keys_compare_as_unsigned_bytes) {
    index();
    // As a signed char 0x80 is -128 and would sort before 0x7F; the expected order has it after.
    ASSERT_EQ(insert("A\x80", 1), BK_OK);
    ASSERT_EQ(insert("A\x7F", 2), BK_OK);
    EXPECT_THAT(read_index(contents()).keys, ElementsAre(Pair("A\x7F", 2), Pair("A\x80", 1)));
}

TEST_F(bk_index_test, what_is_no_index_or_no_key_takes_nothing) {
    bk_file data(disk, "C:\\BOOKS\\ARMASD.ABC", bk_layout::data(2));
    ASSERT_EQ(data.bkfile_create(), BK_OK);
    // Four refusals share the status of a key that is already there: a data file, a key that
    // starts with zero, a key of the wrong length and a closed file. The status alone does not
    // tell them apart.
    EXPECT_EQ(bkidx_insert(data, as_bytes("AA"), 1), BK_DUPLICATE);
    index();
    EXPECT_EQ(insert(std::string("\0A", 2), 1), BK_DUPLICATE) << "a zero byte marks no entry";
    EXPECT_EQ(insert("AAA", 1), BK_DUPLICATE);
    file->bkfile_close();
    EXPECT_EQ(insert("AA", 1), BK_DUPLICATE);
}

TEST_F(bk_index_test, a_node_number_beyond_the_count_or_a_cycle_is_a_damaged_file) {
    // The header gives nodes of 0x28 = 40 bytes and a count of 1. AA sorts before MM and so leads
    // to the leftmost child 5, which the file does not have.
    home.write(PATH, std::string("\x02\x28\0\0\x01\0", 6) + node_bytes(0, 5, {{"MM", 1, 1}}));
    index();
    EXPECT_EQ(insert("AA", 2), BK_DAMAGED);
    // Both children of node 1 are node 1 itself. AA goes round by the leftmost child and ZZ by the
    // right child of MM, so both ways down must notice the cycle instead of running on.
    home.write(PATH, std::string("\x02\x28\0\0\x01\0", 6) + node_bytes(0, 1, {{"MM", 1, 1}}));
    index();
    EXPECT_EQ(insert("AA", 2), BK_DAMAGED);
    EXPECT_EQ(insert("ZZ", 2), BK_DAMAGED);
    std::optional<std::uint16_t> record;
    EXPECT_EQ(bkidx_find(*file, as_bytes("AA"), record), BK_DAMAGED);
}

TEST_F(bk_index_test, an_insert_that_fails_at_any_write_leaves_the_tree_as_it_was) {
    index();
    // Thirty keys leave the rightmost leaf and the root full with six entries each, so one more
    // key at the end, ZZ, needs the longest chain of writes in this tree.
    for (int key = 1; key <= 30; ++key) {
        ASSERT_EQ(insert(ascending_key(key), key), BK_OK);
    }
    const std::string before = contents();
    // Each round lets the insert get one write further. The loop ends when it needs fewer writes
    // than the number set to fail, so every write of the insert has failed once by then.
    for (int failing = 1;; ++failing) {
        index();
        // Counting starts after the reopening, so that fail_at counts the writes of the insert
        // alone.
        disk.writes = 0;
        disk.fail_at = failing;
        const bk_status status = insert("ZZ", 99);
        if (status == BK_OK) {
            EXPECT_EQ(file->bkfile_count(), 11) << "a leaf and the root split";
            break;
        }
        EXPECT_EQ(status, platform::DOS_DISK_FULL);
        // Only the old length is compared: a failed insert may leave new nodes past the old end,
        // but the header's count lies within the compared bytes and must not include them.
        EXPECT_EQ(contents().substr(0, before.size()), before) << "failing at " << failing;
    }
    EXPECT_THAT(read_index(contents()).faults, IsEmpty());
}

TEST_F(bk_index_test, thousands_of_random_keys_make_a_tree_that_holds_each_once_in_order) {
    index(5);
    // The fixed seed gives the same keys on each run, so a failure can be repeated.
    std::mt19937 random(8);
    std::map<std::string, int> inserted;
    for (int round = 0; round < 4000; ++round) {
        std::string key(5, ' ');
        for (char& byte : key) {
            // Values 1 to 255 keep zero out of the first byte, where it would mark no entry. The
            // last byte, set below, may be zero.
            byte = static_cast<char>(1 + random() % 255);
        }
        key[4] = static_cast<char>(random() % 4);  // the last byte decides among near keys
        // emplace keeps the first round of a repeated key, just as the index has to keep its first
        // record.
        const bool is_new = inserted.emplace(key, round + 1).second;
        ASSERT_EQ(bkidx_insert(*file, as_bytes(key), static_cast<std::uint16_t>(round + 1)),
                  is_new ? BK_OK : BK_DUPLICATE);
        if (round % 2 == 0) {
            continue;
        }
        const auto repeat = std::next(inserted.begin(), long(random() % inserted.size()));
        // Offers a known key with record 1; if the index took it over, the record would differ
        // from the map's in the last comparison.
        ASSERT_EQ(bkidx_insert(*file, as_bytes(repeat->first), 1), BK_DUPLICATE);
    }
    const index_contents tree = read_index(contents());
    EXPECT_THAT(tree.faults, IsEmpty());
    EXPECT_EQ(tree.node_count, file->bkfile_count());
    const std::vector<std::pair<std::string, int>> expected(inserted.begin(), inserted.end());
    // std::string orders its characters as unsigned bytes, as the index does, so the map's order
    // is the order expected of the tree.
    EXPECT_EQ(tree.keys, expected);
}

}  // namespace
}  // namespace qv::bookkeeping
