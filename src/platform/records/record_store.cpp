/*
 * Finds and changes records through SQL on a file's header and records tables. connect() comes
 * first: it reads the description from which the keys and statements are made. Reads end in
 * take_row, which checks the length and takes the record lock before the caller sees anything.
 * Writes pass a lambda to in_transaction, which wraps it in a transaction of the store's own or in
 * a savepoint of the joined unit. connection() and sql() choose between the two by unit_, so the
 * same code serves both.
 */
#include "platform/records/record_store.h"

#include <sys/stat.h>

#include <limits>

#include "platform/records/record_schema.h"
#include "platform/records/record_unit.h"

namespace qv::platform {
namespace {

enum record_column { POSITION, DATA, ENTRY };

// SQLite notices missing pages, but would read the lost end of the last one as zeros.
constexpr std::int64_t PAGE_SIZE = 4096;

// The header has its one row in every sound file.
btrv_status fetch_header(query& header) {
    const btrv_status status = header.fetch();
    return status == BTRV_END_OF_FILE ? BTRV_FILE_DAMAGED : status;
}

// Gives a zero field the next number, and lets a number the caller chose raise the counter. After
// 41, a 0 becomes 42; a 100 stays and the next 0 becomes 101, while a 7 leaves the counter alone.
// With 16 bits a 0 is refused once the counter has reached 32767, before the cast could overflow.
template <class Number>
btrv_status fill_in_number(std::span<char> field, std::int64_t& last_number) {
    le<Number> number = from_bytes<le<Number>>(std::as_bytes(field));
    if (number == 0) {
        if (last_number >= std::numeric_limits<Number>::max()) {
            return BTRV_COUNTER_FULL;
        }
        number = static_cast<Number>(last_number + 1);
        std::ranges::copy(as_characters(bytes_of(number)), field.begin());
    }
    last_number = std::max<std::int64_t>(last_number, number);
    return BTRV_OK;
}

}  // namespace

// For two keys, insert names k0, k1, data, position and has four placeholders; update sets k0, k1
// and data where the position matches. Both take their values in this one order, on which
// write_row relies.
store_statements::store_statements(const std::string& schema, int key_count)
    : select_spec("SELECT spec FROM " + schema + ".header"),
      select_counters("SELECT record_count, last_position, last_number FROM " + schema + ".header"),
      update_counters("UPDATE " + schema +
                      ".header SET record_count = ?, last_position = ?, last_number = ?"),
      count_deletion("UPDATE " + schema + ".header SET record_count = record_count - 1"),
      select_at("SELECT position, data FROM " + schema + ".records WHERE position = ?"),
      delete_at("DELETE FROM " + schema + ".records WHERE position = ?"),
      insert("INSERT INTO " + schema + ".records (" + for_each_key(key_count, "k#, ") +
             "data, position) VALUES (" + for_each_key(key_count, "?, ") + "?, ?)"),
      update("UPDATE " + schema + ".records SET " + for_each_key(key_count, "k# = ?, ") +
             "data = ? WHERE position = ?") {
    for (int key = 0; key < key_count; ++key) {
        // The first row in this order is the nearest entry, and find fetches no more than that. A
        // NULL entry satisfies neither comparison, so a record left out of a key is never found by
        // it.
        const auto nearest = [&](const char* side, const char* order) {
            return format(
                "SELECT position, data, k%d FROM %s.records WHERE k%d %s ? ORDER BY k%d %s", key,
                schema.c_str(), key, side, key, order);
        };
        select_forwards.emplace_back(nearest(">=", "ASC"));
        select_backwards.emplace_back(nearest("<", "DESC"));
    }
}

btrv_status record_store::connect() {
    // The number of keys is known only once the description is read, so these first statements
    // name none; they are made again below.
    own_sql_ = std::make_unique<store_statements>("main", 0);
    btrv_status status = database_.open(path_);
    if (status == BTRV_OK) {
        status = inspect(identity_, description_);
    }
    if (status != BTRV_OK) {
        return status;
    }
    std::optional<file_spec> spec = file_spec::parse(as_bytes(description_));
    if (!spec) {
        return BTRV_FILE_DAMAGED;
    }
    spec_ = std::move(*spec);
    for (int key = 0; key < spec_.header.key_count; ++key) {
        keys_.emplace_back(spec_, key);
    }
    own_sql_ = std::make_unique<store_statements>("main", spec_.header.key_count);
    return BTRV_OK;
}

void record_store::join(record_unit& unit, database& connection, const std::string& schema) {
    // Made anew only for another connection or schema name. The key count comes from spec_, so
    // connect() must have succeeded before.
    if (unit_sql_ == nullptr || unit_connection_ != &connection || unit_schema_ != schema) {
        unit_sql_ = std::make_unique<store_statements>(schema, spec_.header.key_count);
    }
    unit_connection_ = &connection;
    unit_schema_ = schema;
    unit_ = &unit;
}

void record_store::leave_unit() {
    unit_ = nullptr;
}

void record_store::forget_unit_statements() {
    unit_sql_.reset();  // before the unit's connection closes
    unit_connection_ = nullptr;
    unit_ = nullptr;
}

// The header is read through the open connection but the identity from the path, so a file put in
// the old one's place shows by its device or inode even if the description is the same.
bool record_store::is_still_valid() {
    identity file;
    std::string description;
    return inspect(file, description) == BTRV_OK && file == identity_ &&
           description == description_;
}

btrv_status record_store::inspect(identity& file, std::string& description) {
    query header(connection(), sql().select_spec);
    if (const btrv_status status = fetch_header(header); status != BTRV_OK) {
        return status;
    }
    // The header query is still on its row and holds SQLite's shared lock, so no other connection
    // can write to the file before stat looks at its length.
    struct stat facts {};
    if (stat(path_.c_str(), &facts) != 0) {
        return BTRV_IO_ERROR;
    }
    file = {facts.st_dev, facts.st_ino, facts.st_mode};
    description = header.bytes_at(0);
    // A length of 12288 is three whole pages and passes; 12000 means that the last page was cut
    // short.
    return facts.st_size % PAGE_SIZE == 0 ? BTRV_OK : BTRV_FILE_DAMAGED;
}

btrv_status record_store::describe(file_spec& spec) {
    counters values;
    const btrv_status status = read_counters(values);
    spec = spec_;
    spec.header.record_count = static_cast<std::uint32_t>(values.record_count);
    return status;
}

btrv_status record_store::find(const key_search& search, bool lock, stored_record& found) {
    query row(connection(), (search.forwards ? sql().select_forwards
                                             : sql().select_backwards)[search.key_number]);
    if (const btrv_status status = row.bind(search.bound).fetch(); status != BTRV_OK) {
        return status;
    }
    const std::string_view entry = row.bytes_at(ENTRY);
    // An index that is out of order could lead a walk round in circles.
    if ((entry >= search.bound) != search.forwards) {
        return BTRV_FILE_DAMAGED;
    }
    // Only the nearest entry is tried: with a required start of AB and AC as the nearest entry,
    // the answer is the end of the file.
    return entry.starts_with(search.required_start) ? take_row(row, lock, found) : BTRV_END_OF_FILE;
}

btrv_status record_store::find_at(record_position position, bool lock, stored_record& found) {
    query row(connection(), sql().select_at);
    btrv_status status = row.bind(position).fetch();
    if (status != BTRV_END_OF_FILE) {
        return status == BTRV_OK ? take_row(row, lock, found) : status;
    }
    counters values;
    if (status = read_counters(values); status != BTRV_OK) {
        return status;
    }
    // Deleting a record does not lower last_position. With 10 as the last, a missing 7 was once
    // given and is lost, while 11 never was and is invalid.
    const bool was_given = position != NO_POSITION && position <= values.last_position;
    return was_given ? BTRV_POSITION_LOST : BTRV_INVALID_POSITION;
}

bool record_store::has_valid_length(std::string_view data) const {
    const std::size_t shortest = spec_.header.record_length;
    const std::size_t longest = spec_.header.flags & VARIABLE_LENGTH ? MAX_RECORD_LENGTH : shortest;
    return data.size() >= shortest && data.size() <= longest;
}

btrv_status record_store::take_row(const query& row, bool lock, stored_record& found) {
    const auto position = static_cast<record_position>(row.number_at(POSITION));
    const std::string_view data = row.bytes_at(DATA);
    if (!has_valid_length(data)) {
        return BTRV_FILE_DAMAGED;
    }
    // The row's query is still open, so its shared lock keeps other connections from changing the
    // record between reading and locking it. A refused lock leaves found as it was.
    if (const btrv_status status = lock ? locks_.lock(position) : BTRV_OK; status != BTRV_OK) {
        return status;
    }
    found.position = position;
    found.data = data;
    return BTRV_OK;
}

template <class Writes>
btrv_status record_store::in_transaction(Writes writes) {
    if (unit_ != nullptr) {
        btrv_status status = unit_->begin_call();
        if (status == BTRV_OK) {
            status = writes();
        }
        return unit_->end_call(status);
    }
    btrv_status status = query(database_, begin_).run();
    if (status == BTRV_OK) {
        status = writes();
    }
    if (status == BTRV_OK) {
        status = query(database_, commit_).run();
    }
    if (database_.in_transaction()) {
        // Should this fail too, the journal stays and the next reader undoes the writes.
        static_cast<void>(query(database_, rollback_).run());
    }
    return status;
}

btrv_status record_store::insert(stored_record& record) {
    if (!has_valid_length(record.data)) {
        return BTRV_DATA_LENGTH;
    }
    return in_transaction([&] {
        // Read under the exclusive lock, so that two workstations cannot give out the same
        // position or number.
        counters values;
        btrv_status status = read_counters(values);
        if (status == BTRV_OK) {
            status = assign_number(record.data, values);
        }
        if (status != BTRV_OK) {
            return status;
        }
        if (values.last_position >= std::numeric_limits<record_position>::max()) {
            return BTRV_COUNTER_FULL;
        }
        ++values.record_count;
        // Set before the row is written, because write_row makes the key entries from the position
        // as well as the data.
        record.position = static_cast<record_position>(++values.last_position);
        status = write_row(sql().insert, record.position, record.data);
        return status != BTRV_OK ? status : write_counters(values);
    });
}

btrv_status record_store::update(const stored_record& as_read, std::string_view data) {
    if (!has_valid_length(data)) {
        return BTRV_DATA_LENGTH;
    }
    // Needs only the two versions of the data, so it runs before any transaction begins. Both
    // entries are made with the same position, so that only the data can make them differ.
    for (const record_key& key : keys_) {
        if (!key.is_modifiable() && key.entry_for(data, as_read.position) !=
                                        key.entry_for(as_read.data, as_read.position)) {
            return BTRV_KEY_NOT_MODIFIABLE;
        }
    }
    return in_transaction([&] {
        const btrv_status status = check_unchanged(as_read);
        return status != BTRV_OK ? status : write_row(sql().update, as_read.position, data);
    });
}

btrv_status record_store::erase(const stored_record& as_read) {
    return in_transaction([&] {
        btrv_status status = check_unchanged(as_read);
        if (status == BTRV_OK) {
            status = query(connection(), sql().delete_at).bind(as_read.position).run();
        }
        return status != BTRV_OK ? status : query(connection(), sql().count_deletion).run();
    });
}

btrv_status record_store::read_counters(counters& values) {
    query header(connection(), sql().select_counters);
    const btrv_status status = fetch_header(header);
    if (status == BTRV_OK) {
        values = {header.number_at(0), header.number_at(1), header.number_at(2)};
    }
    return status;
}

btrv_status record_store::write_counters(const counters& values) {
    return query(connection(), sql().update_counters)
        .bind(values.record_count)
        .bind(values.last_position)
        .bind(values.last_number)
        .run();
}

// Uses the first autoincrement segment, if there is one, and fills in the caller's data directly.
// The new last_number stays in values until insert writes the counters back.
btrv_status record_store::assign_number(std::string& data, counters& values) const {
    const auto segment =
        std::ranges::find(spec_.segments, key_type::autoincrement, &key_segment::effective_type);
    if (segment == spec_.segments.end()) {
        return BTRV_OK;
    }
    const std::span<char> field = std::span(data).subspan(segment->offset(), segment->length);
    return field.size() == sizeof(std::int16_t)
               ? fill_in_number<std::int16_t>(field, values.last_number)
               : fill_in_number<std::int32_t>(field, values.last_number);
}

// Must run inside in_transaction, whose exclusive lock keeps the answer true until the write. A
// refusal by check_free is returned as it stands; a record that is gone counts as changed and
// gives BTRV_CONFLICT.
btrv_status record_store::check_unchanged(const stored_record& as_read) {
    if (const btrv_status status = locks_.check_free(as_read.position); status != BTRV_OK) {
        return status;
    }
    query row(connection(), sql().select_at);
    const btrv_status status = row.bind(as_read.position).fetch();
    const bool differs =
        status == BTRV_END_OF_FILE || (status == BTRV_OK && row.bytes_at(DATA) != as_read.data);
    return differs ? BTRV_CONFLICT : status;
}

btrv_status record_store::write_row(statement& sql, record_position position,
                                    std::string_view data) {
    std::vector<std::string> entries;
    entries.reserve(keys_.size());  // the query points into them
    query write(connection(), sql);
    for (const record_key& key : keys_) {
        if (key.leaves_out(data)) {
            write.bind_null();
        } else {
            write.bind(entries.emplace_back(key.entry_for(data, position)));
        }
    }
    return write.bind(data).bind(position).run();
}

}  // namespace qv::platform
