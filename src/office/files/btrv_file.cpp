/*
 * Wraps one record file, sending its operations through call(), which hands the manager this
 * file's position block and key buffer and stores the returned status. The key buffer carries over
 * between calls, so a step without a key of its own starts with what the previous call left there.
 * Work on a run of records first collects their positions and then visits each one directly, so
 * changing or deleting a record does not disturb the collecting.
 */
#include "office/files/btrv_file.h"

#include <utility>

namespace qv::office {
namespace {

byte_span buffer_in(std::string& bytes) {
    return std::as_writable_bytes(std::span(bytes));
}

btrv_status call_without_file(platform::record_manager& manager, btrv_operation operation,
                              byte_span data = {}) {
    // These operations concern no single open file, so a throwaway block and key do.
    platform::position_block block;
    std::size_t length = 0;
    std::string key;
    return manager.btrv_call(operation, block, data, length, key, 0);
}

}  // namespace

btrv_file::btrv_file(platform::record_manager& manager, std::string path, std::size_t record_length)
    : manager_(&manager), path_(std::move(path)), record_length_(record_length) {}

// Starts as a closed file on the same manager and swaps, leaving `other` with nothing open for its
// destructor to close.
btrv_file::btrv_file(btrv_file&& other) noexcept : btrv_file(*other.manager_, {}, 0) {
    *this = std::move(other);
}

btrv_file& btrv_file::operator=(btrv_file&& other) noexcept {
    // A file that was open here passes to `other` and stays open until that object closes it.
    std::swap(manager_, other.manager_);
    std::swap(path_, other.path_);
    std::swap(record_length_, other.record_length_);
    std::swap(block_, other.block_);
    std::swap(key_, other.key_);
    std::swap(status_, other.status_);
    return *this;
}

btrv_file::~btrv_file() {
    // Nothing is lost when this fails: every write is on the disk already.
    static_cast<void>(btrv_close());
}

btrv_status btrv_file::call(btrv_operation operation, byte_span data, int key_number) {
    return status_ = manager_->btrv_call(operation, block_, data, data_length_, key_, key_number);
}

btrv_status btrv_file::btrv_create(const platform::file_spec& spec) {
    std::string description = spec.to_bytes();
    key_ = path_;
    return call(BTRV_CREATE, buffer_in(description), 0);
}

btrv_status btrv_file::btrv_open(btrv_open_mode mode) {
    // The path travels in the key buffer and the mode in the key number's place; clearing the key
    // afterwards keeps key() from showing the path.
    key_ = path_;
    const btrv_status status = call(BTRV_OPEN, {}, mode);
    key_.clear();
    return status;
}

btrv_status btrv_file::btrv_close() {
    const btrv_status status = call(BTRV_CLOSE, {}, 0);
    // Cleared even when closing fails, so is_open() is false from here on.
    block_ = {};
    return status;
}

btrv_status btrv_file::btrv_stat(platform::file_spec& spec) {
    std::array<std::byte, platform::MAX_FILE_SPEC_LENGTH> description{};
    if (call(BTRV_STAT, description, 0) == BTRV_OK) {
        spec = platform::file_spec::parse(description).value();
    }
    return status_;
}

btrv_status btrv_file::btrv_get(btrv_operation operation, int key_number, key_value key,
                                byte_span record) {
    key_ = as_characters(key.bytes());
    return call(operation, record, key_number);
}

btrv_status btrv_file::btrv_get(btrv_operation operation, int key_number, byte_span record) {
    return call(operation, record, key_number);
}

btrv_status btrv_file::btrv_locate(btrv_operation operation, int key_number, key_value key) {
    return btrv_get(operation + KEY_ONLY, key_number, key, {});
}

record_position btrv_file::btrv_get_position() {
    le<record_position> position = NO_POSITION;
    return call(GET_POSITION, writable_bytes_of(position), 0) == BTRV_OK ? position.value()
                                                                         : NO_POSITION;
}

btrv_status btrv_file::btrv_get_direct(record_position position, byte_span record, int key_number) {
    if (record.size() < sizeof position) {
        return status_ = BTRV_DATA_LENGTH;
    }
    // The position travels in the record's first bytes, which a failure must leave as they were.
    le<record_position> displaced = position;
    // Swaps as many bytes as a position has; running it twice restores the record.
    const auto exchange = [&] { std::ranges::swap_ranges(writable_bytes_of(displaced), record); };
    exchange();
    // A failure that did return bytes has overwritten the record's start, and swapping back would
    // mix old bytes into them.
    if (call(GET_DIRECT, record, key_number) != BTRV_OK && data_length_ == 0) {
        exchange();
    }
    return status_;
}

btrv_status btrv_file::btrv_locate_direct(record_position position, int key_number) {
    le<record_position> stored = position;
    return call(GET_DIRECT + KEY_ONLY, writable_bytes_of(stored), key_number);
}

btrv_status btrv_file::btrv_insert(byte_span record, int key_number) {
    return call(BTRV_INSERT, record, key_number);
}

btrv_status btrv_file::btrv_update(const_byte_span record, int key_number) {
    // The call takes writable bytes, so the caller's constant record is copied first.
    std::string copy(as_characters(record));
    return call(BTRV_UPDATE, buffer_in(copy), key_number);
}

btrv_status btrv_file::btrv_delete() {
    return call(BTRV_DELETE, {}, 0);
}

btrv_status btrv_file::run_positions(int key_number, key_value start,
                                     std::vector<record_position>& positions) {
    const std::string kept(as_characters(start.bytes()));  // `start` may be a view of key()
    positions.clear();
    // Three matching records give three positions; the fourth step ends with BTRV_END_OF_FILE,
    // which becomes BTRV_OK. Each step passes `kept` again, because a call may overwrite key_.
    for (btrv_operation step = GET_FIRST;
         btrv_locate(step + WITHIN_RUN, key_number, as_bytes(kept)) == BTRV_OK; step = GET_NEXT) {
        positions.push_back(btrv_get_position());
    }
    return end_of_walk();
}

btrv_status btrv_file::delete_run(int key_number, key_value start) {
    // The empty record makes visit_run locate without reading. The first failed delete stops the
    // run, and earlier deletions stay done.
    return visit_run(key_number, start, {}, [this] { return btrv_delete(); });
}

btrv_status btrv_file::end_of_walk() {
    // Stored as well, so status() agrees with the returned value; other failures pass through.
    return status_ = status_ == BTRV_END_OF_FILE ? BTRV_OK : status_;
}

btrv_status btrv_reset(platform::record_manager& manager) {
    return call_without_file(manager, BTRV_RESET);
}

btrv_status btrv_stop(platform::record_manager& manager) {
    return call_without_file(manager, BTRV_STOP);
}

btrv_status btrv_version(platform::record_manager& manager,
                         platform::record_manager_version& version) {
    return call_without_file(manager, BTRV_VERSION, writable_bytes_of(version));
}

}  // namespace qv::office
