// One file of the bookkeeping program: a 6-byte header and numbered records of one length, the
// first at byte 6. Records are written whole and in place, and a new one is always the record
// count + 1; nothing is ever deleted. An index file's records are the nodes of its tree.
//
// Another workstation may read these files while we append to them, and takes no lock. So the
// records of a change are on the disk before the header counts them, the header is rewritten
// and committed at once, and a change that fails half-way is undone: a reader never sees a
// count that runs ahead of its records, nor half of a change.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/bytes.h"
#include "platform/files/file.h"
#include "platform/files/file_system.h"

namespace qv::bookkeeping {

// What the calls return: 0, one of these, or the DOS error of a failed transfer.
enum [[nodiscard]] bk_status : int{
    BK_OK = 0,
    BK_OUT_OF_RANGE = 2,  // a record number beyond the count + 1, or a file that is full
    BK_CREATE_FAILED = 3,
    BK_EXISTS = 5,     // create never overwrites a file
    BK_DUPLICATE = 7,  // the key is there already, or the file is no index
    BK_DAMAGED = 13,   // a header of other lengths, a node number beyond the count, a cycle
    BK_NOT_OPEN = 16,
};

// The largest record count, and batch number, that the 16-bit fields hold.
inline constexpr int BK_MAX_NUMBER = 0xFFFF;

struct bk_header {
    std::uint8_t key_length{};  // 0 in a data file
    le<std::uint16_t> record_length;
    std::uint8_t reserved{};  // kept as the file has it
    le<std::uint16_t> record_count;
};
static_assert(stored_layout<bk_header> && sizeof(bk_header) == 6);

// What a file must be: a data file of a record length, or an index file of a key length.
struct bk_layout {
    int key_length = 0;
    int record_length = 0;

    static constexpr bk_layout data(int record_length) { return {0, record_length}; }
    // A node: parent, leftmost child, and six entries of key, record number and right child.
    static constexpr bk_layout index(int key_length) { return {key_length, 28 + 6 * key_length}; }
    bool is_index() const { return key_length != 0; }
};

// Where the transfers go. A test puts a disk in between that fails on cue.
class bk_disk {
public:
    virtual ~bk_disk() = default;

    virtual platform::dos_result<platform::file> open(std::string_view path,
                                                      platform::file_mode mode) = 0;
    virtual platform::dos_error read(const platform::file& file, std::int64_t offset,
                                     byte_span bytes) = 0;
    virtual platform::dos_error write(platform::file& file, std::int64_t offset,
                                      const_byte_span bytes) = 0;
    // Returns when what was written is on the disk.
    virtual platform::dos_error commit(platform::file& file) = 0;
};

// The office's own drives. A new file's name is committed with it.
class host_disk : public bk_disk {
public:
    explicit host_disk(const platform::file_system& files) : files_(files) {}

    platform::dos_result<platform::file> open(std::string_view path,
                                              platform::file_mode mode) override;
    platform::dos_error read(const platform::file& file, std::int64_t offset,
                             byte_span bytes) override;
    platform::dos_error write(platform::file& file, std::int64_t offset,
                              const_byte_span bytes) override;
    platform::dos_error commit(platform::file& file) override;

private:
    const platform::file_system& files_;
};

// A record to write, by its number.
struct bk_record_write {
    int number;
    std::vector<std::byte> bytes;
};

class bk_file {
public:
    // Not open yet. The disk must outlive it.
    bk_file(bk_disk& disk, std::string path, bk_layout layout);

    const std::string& path() const { return path_; }
    const bk_layout& layout() const { return layout_; }
    bool is_open() const { return handle_.has_value(); }
    int bkfile_count() const { return header_.record_count; }

    // A new file with no record, or for an index the empty root as record 1; BK_EXISTS when
    // there is one already, which is left as it is.
    bk_status bkfile_create();
    // A file that the bookkeeping program made: it must have the layout, and an index its root.
    bk_status bkfile_open();
    // The usual way in to the files that we make: creates the file when it is missing.
    bk_status create_or_open();
    void bkfile_close() { handle_.reset(); }

    // Records 1 to count.
    bk_status bkfile_read(int number, byte_span record) const;
    // A record from 1 to count + 1.
    bk_status bkfile_write(int number, const_byte_span record);
    // Records in place and appended ones (count + 1, count + 2 ... in any order), all or none.
    bk_status write_all(const std::vector<bk_record_write>& records);

    // The node that the index engine last worked in, or 0.
    int current_node = 0;

private:
    std::int64_t offset_of(int number) const;
    bk_status open_made(bool by_us);
    bk_status read_header();
    bk_status initialize();
    bk_status check(const std::vector<bk_record_write>& records, int& new_count) const;
    bk_status commit_count(const std::vector<bk_record_write>& originals, int new_count);
    bk_status write_header(const bk_header& header);
    bk_status undo(const std::vector<bk_record_write>& originals, bk_status failure);

    bk_disk* disk_;
    std::string path_;
    bk_layout layout_;
    std::optional<platform::file> handle_;
    bk_header header_{};
};

}  // namespace qv::bookkeeping
