/*
 * Stores records of one fixed length, numbered from 1, behind a header that holds their count.
 * Reads and writes go through a bk_disk, and header_ is the copy in memory that bounds them. Every
 * change of records, even of a single one, goes through write_all, which checks the whole set,
 * saves the old contents, writes the records and leaves the count to commit_count. An index also
 * needs a root in record 1, which initialize adds.
 */
#include "ar/bookkeeping/bk_file.h"

#include <algorithm>
#include <utility>

namespace qv::bookkeeping {

using platform::DOS_ACCESS_DENIED;
using platform::dos_error;
using platform::DOS_FILE_EXISTS;
using platform::DOS_OK;
using platform::file_mode;

namespace {

constexpr std::int64_t HEADER_SIZE = sizeof(bk_header);
// A read that another workstation refuses is tried this often before it counts as failed.
constexpr int READ_TRIES = 20;

}  // namespace

platform::dos_result<platform::file> host_disk::open(std::string_view path, file_mode mode) {
    auto opened = files_.open(path, mode);
    if (opened && mode == file_mode::create_new) {
        // A new name is durable only once its directory is synced. When that fails the caller gets
        // an error although the file now exists, empty; create_or_open can still finish it.
        if (const dos_error error = platform::sync_directory(files_.host_path(path).parent_path());
            error != DOS_OK) {
            return error;
        }
    }
    return opened;
}

dos_error host_disk::read(const platform::file& file, std::int64_t offset, byte_span bytes) {
    return file.read_at(offset, bytes);
}

dos_error host_disk::write(platform::file& file, std::int64_t offset, const_byte_span bytes) {
    return file.write_at(offset, bytes);
}

dos_error host_disk::commit(platform::file& file) {
    return file.sync();
}

// Opens nothing, and keeps a pointer to the disk, which must outlive this object.
bk_file::bk_file(bk_disk& disk, std::string path, bk_layout layout)
    : disk_(&disk), path_(std::move(path)), layout_(layout) {}

// Never touches a file that is already there: create_new refuses it and the caller gets BK_EXISTS.
// When initialize fails, the new file is closed but stays on the disk.
bk_status bk_file::bkfile_create() {
    bkfile_close();
    auto made = disk_->open(path_, file_mode::create_new);
    if (!made) {
        return made.error() == DOS_FILE_EXISTS ? BK_EXISTS : BK_CREATE_FAILED;
    }
    handle_ = std::move(*made);
    header_ = {};
    if (const bk_status status = initialize(); status != BK_OK) {
        bkfile_close();
        return status;
    }
    return BK_OK;
}

bk_status bk_file::bkfile_open() {
    return open_made(false);
}

// Any failure to create leads to an attempt to open, not just BK_EXISTS, and the caller then sees
// the status of the opening.
bk_status bk_file::create_or_open() {
    const bk_status status = bkfile_create();
    return status == BK_OK ? BK_OK : open_made(true);
}

// A file that we make ourselves may have been left empty, or as an index without its root, by a
// creation that failed; it is finished now. Another's file must be whole.
bk_status bk_file::open_made(bool by_us) {
    bkfile_close();
    auto opened = disk_->open(path_, file_mode::update);
    if (!opened) {
        return bk_status(opened.error());
    }
    handle_ = std::move(*opened);
    const auto size = handle_->size();
    bk_status status = size ? BK_OK : bk_status(size.error());
    if (status == BK_OK && *size == 0) {
        header_ = {};
        status = by_us ? initialize() : BK_DAMAGED;
    } else if (status == BK_OK) {
        status = read_header();
    }
    // The root is record 1, so an index that counts no records has none.
    if (status == BK_OK && layout_.is_index() && bkfile_count() == 0) {
        status = by_us ? initialize() : BK_DAMAGED;
    }
    if (status != BK_OK) {
        bkfile_close();
    }
    return status;
}

bk_status bk_file::read_header() {
    bk_header header;
    if (const dos_error error = disk_->read(*handle_, 0, writable_bytes_of(header));
        error != DOS_OK) {
        return bk_status(error);
    }
    // A file made for other lengths would put every record at a wrong offset. header_ is replaced
    // only after this test.
    if (header.key_length != layout_.key_length || header.record_length != layout_.record_length) {
        return BK_DAMAGED;
    }
    header_ = header;
    return BK_OK;
}

// The header of no records, and for an index the empty root.
bk_status bk_file::initialize() {
    header_.key_length = static_cast<std::uint8_t>(layout_.key_length);
    header_.record_length = static_cast<std::uint16_t>(layout_.record_length);
    header_.record_count = 0;
    if (bk_status status = write_header(header_); status != BK_OK) {
        return status;
    }
    if (const dos_error error = disk_->commit(*handle_); error != DOS_OK) {
        return bk_status(error);
    }
    // header_ now counts 0 records, so writing record 1 is an append and raises the count to 1.
    // Without the reset above, the root could be taken for a record in place.
    if (layout_.is_index()) {
        const std::vector<std::byte> root(static_cast<std::size_t>(layout_.record_length));
        return bkfile_write(1, root);
    }
    return BK_OK;
}

// Record 1 starts right after the header; with records of 128 bytes, record 3 starts 256 bytes
// further on. The product is taken in 64 bits so that it cannot overflow an int.
std::int64_t bk_file::offset_of(int number) const {
    return HEADER_SIZE + std::int64_t{number - 1} * layout_.record_length;
}

bk_status bk_file::bkfile_read(int number, byte_span record) const {
    if (!is_open()) {
        return BK_NOT_OPEN;
    }
    // The buffer may be longer than a record; only the first record_length bytes are filled.
    if (number < 1 || number > bkfile_count() ||
        record.size() < static_cast<std::size_t>(layout_.record_length)) {
        return BK_OUT_OF_RANGE;
    }
    const byte_span bytes = record.first(static_cast<std::size_t>(layout_.record_length));
    // Starts as a refusal so that the loop runs at least once. Any other error ends it at once,
    // and there is no wait between the tries.
    dos_error error = DOS_ACCESS_DENIED;
    for (int attempt = 0; attempt < READ_TRIES && error == DOS_ACCESS_DENIED; ++attempt) {
        error = disk_->read(*handle_, offset_of(number), bytes);
    }
    return bk_status(error);
}

bk_status bk_file::bkfile_write(int number, const_byte_span record) {
    return write_all({{number, {record.begin(), record.end()}}});
}

// The new count, or what is wrong with the records.
bk_status bk_file::check(const std::vector<bk_record_write>& records, int& new_count) const {
    std::vector<int> appended;
    for (const bk_record_write& record : records) {
        if (record.bytes.size() != static_cast<std::size_t>(layout_.record_length) ||
            record.number < 1) {
            return BK_OUT_OF_RANGE;
        }
        if (record.number > bkfile_count()) {
            appended.push_back(record.number);
        }
    }
    std::ranges::sort(appended);
    for (std::size_t index = 0; index < appended.size(); ++index) {
        if (appended[index] != bkfile_count() + 1 + static_cast<int>(index)) {
            return BK_OUT_OF_RANGE;
        }
    }
    new_count = bkfile_count() + static_cast<int>(appended.size());
    return new_count > BK_MAX_NUMBER ? BK_OUT_OF_RANGE : BK_OK;
}

bk_status bk_file::write_all(const std::vector<bk_record_write>& records) {
    if (!is_open()) {
        return BK_NOT_OPEN;
    }
    int new_count = 0;
    if (const bk_status status = check(records, new_count); status != BK_OK) {
        return status;
    }
    // What the records in place hold now, to put back when the change fails.
    std::vector<bk_record_write> originals;
    // All the old contents are read before the first write, so a read that fails here leaves the
    // file as it was.
    for (const bk_record_write& record : records) {
        if (record.number <= bkfile_count()) {
            originals.push_back({record.number, std::vector<std::byte>(record.bytes.size())});
            if (const bk_status status = bkfile_read(record.number, originals.back().bytes);
                status != BK_OK) {
                return status;
            }
        }
    }
    // New records lie beyond the count, where nobody reads them until the header says so.
    for (const bk_record_write& record : records) {
        if (record.number > bkfile_count()) {
            if (const dos_error error =
                    disk_->write(*handle_, offset_of(record.number), record.bytes);
                error != DOS_OK) {
                // Nothing to undo: the count has not moved and the records in place have not been
                // written yet.
                return bk_status(error);
            }
        }
    }
    std::size_t changed = 0;
    for (const bk_record_write& record : records) {
        if (record.number <= bkfile_count()) {
            if (const dos_error error =
                    disk_->write(*handle_, offset_of(record.number), record.bytes);
                error != DOS_OK) {
                return undo({originals.begin(), originals.begin() + changed}, bk_status(error));
            }
            ++changed;
        }
    }
    return commit_count(originals, new_count);
}

// Counts the new records and makes the change last.
bk_status bk_file::commit_count(const std::vector<bk_record_write>& originals, int new_count) {
    // A copy, because undo writes header_ back and needs the old count there until the commit has
    // succeeded.
    bk_header header = header_;
    header.record_count = static_cast<std::uint16_t>(new_count);
    // A change to records in place alone keeps the count, so the header is not written again.
    if (new_count != bkfile_count()) {
        if (const bk_status status = write_header(header); status != BK_OK) {
            return undo(originals, status);
        }
    }
    if (const dos_error error = disk_->commit(*handle_); error != DOS_OK) {
        return undo(originals, bk_status(error));
    }
    header_ = header;
    return BK_OK;
}

bk_status bk_file::write_header(const bk_header& header) {
    // Disk errors are passed on by value here and elsewhere, so DOS_OK must convert to BK_OK.
    return bk_status(disk_->write(*handle_, 0, bytes_of(header)));
}

// Puts back the records and the header as they were; the failure stays what it was.
bk_status bk_file::undo(const std::vector<bk_record_write>& originals, bk_status failure) {
    for (const bk_record_write& original : originals) {
        (void)disk_->write(*handle_, offset_of(original.number), original.bytes);
    }
    (void)write_header(header_);
    (void)disk_->commit(*handle_);
    return failure;
}

}  // namespace qv::bookkeeping
