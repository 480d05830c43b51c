/*
 * Creates, copies and recognises record files, which are SQLite databases. Creating and copying
 * differ only in the function that fills the new database; make_database() does the rest, building
 * a draft beside the target and giving it the final name once it is complete. Another program
 * therefore does not meet a half-written file under that name. Recognition reads the application
 * id straight from the file, without opening it as a database.
 */
#include "platform/records/record_schema.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <functional>
#include <random>

#include "platform/files/file.h"
#include "platform/records/database.h"
#include "platform/records/record_key.h"

namespace qv::platform {
namespace {

namespace fs = std::filesystem;

constexpr mode_t OWNER_AND_GROUP = 0660;

// SQLite keeps the application id at byte 68 of the file, high byte first.
constexpr int APPLICATION_ID = 0x51565246;
// The same id as its bytes stand in the file; is_record_file() compares with these, so both
// constants must change together.
constexpr std::string_view APPLICATION_ID_BYTES = "QVRF";
constexpr std::int64_t APPLICATION_ID_OFFSET = 68;

std::string schema_for(const file_spec& spec) {
    std::string sql = format(
        "PRAGMA application_id = %d;"
        "CREATE TABLE header (record_count, last_position, last_number, spec BLOB);"
        "CREATE TABLE records (position INTEGER PRIMARY KEY, %s data BLOB NOT NULL);",
        APPLICATION_ID, for_each_key(spec.header.key_count, "k# BLOB, ").c_str());
    // A record whose column is NULL for a key takes no place in that key's index. UNIQUE is left
    // to keys without duplicates, whose entries do not end in the position.
    for (int key = 0; key < spec.header.key_count; ++key) {
        sql += format("CREATE %s INDEX by_k%d ON records (k%d) WHERE k%d IS NOT NULL;",
                      record_key(spec, key).is_unique() ? "UNIQUE" : "", key, key, key);
    }
    return sql;
}

btrv_status write_schema(database& target, const file_spec& spec) {
    // Tables, indexes and the header row form one transaction. A failure returns with it still
    // open, and make_database() removes the draft.
    if (const btrv_status status = target.execute("BEGIN;" + schema_for(spec)); status != BTRV_OK) {
        return status;
    }
    const std::string description = spec.to_bytes();
    statement header("INSERT INTO header VALUES (0, 0, 0, ?)");
    const btrv_status status = query(target, header).bind(description).run();
    return status != BTRV_OK ? status : target.execute("COMMIT");
}

// Network file systems have only link(), and those of USB sticks only the rename.
btrv_status publish(const fs::path& draft, const fs::path& target) {
    // Neither call replaces an existing file, so one that appeared since the check in
    // make_database() survives. EEXIST settles the matter at once; after any other error link()
    // gets its try.
    if (renameat2(AT_FDCWD, draft.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) != 0 &&
        (errno == EEXIST || link(draft.c_str(), target.c_str()) != 0)) {
        return errno == EEXIST ? BTRV_FILE_EXISTS : BTRV_CREATE_FAILED;
    }
    // The new name is on the disk only once the directory itself has been synced.
    return sync_directory(target.parent_path()) == DOS_OK ? BTRV_OK : BTRV_IO_ERROR;
}

btrv_status make_empty_file(const fs::path& host_path) {
    const dos_result<file> made = file::open(host_path, file_mode::create_new);
    if (!made) {
        return made.error() == DOS_DISK_FULL ? BTRV_DISK_FULL : BTRV_CREATE_FAILED;
    }
    // SQLite takes an empty file for a new database, so making it beforehand lets the permissions
    // be set first, whatever the umask.
    fchmod(made->descriptor(), OWNER_AND_GROUP);
    return BTRV_OK;
}

btrv_status make_database(const fs::path& target,
                          const std::function<btrv_status(database&)>& fill) {
    // Has to come before the journal is removed, since the journal beside an existing file may be
    // one it still needs for recovery.
    if (access(target.c_str(), F_OK) == 0) {
        return BTRV_FILE_EXISTS;
    }
    // A journal left by an earlier file of this name would be played back into the new one.
    unlink((target.native() + "-journal").c_str());

    // The draft lies in the target's directory because neither a rename nor a link can cross file
    // systems. The random part keeps two programs creating the same file apart.
    const fs::path draft = target.native() + format(".%08x.new", std::random_device()());
    btrv_status status = make_empty_file(draft);
    if (status != BTRV_OK) {
        return status;
    }
    // Declared in the condition, so the database object is gone before publish() gives the file
    // its name.
    if (database made; (status = made.open(draft)) == BTRV_OK) {
        status = fill(made);
    }
    if (status == BTRV_OK) {
        status = publish(draft, target);
    }
    // Removes a failed draft, or the second name that link() leaves; after a rename there is
    // nothing to find.
    unlink(draft.c_str());
    return status;
}

}  // namespace

btrv_status create_record_file(const fs::path& host_path, const file_spec& spec) {
    return make_database(host_path, [&](database& made) { return write_schema(made, spec); });
}

btrv_status copy_record_file(const fs::path& from, const fs::path& to) {
    database source;
    const btrv_status status = source.open(from);
    return status != BTRV_OK ? status : copy_record_file(source, to);
}

btrv_status copy_record_file(database& from, const fs::path& to) {
    return make_database(to, [&](database& made) { return from.copy_to(made); });
}

bool is_record_file(const fs::path& host_path) {
    const dos_result<file> source = file::open(host_path, file_mode::read);
    text<APPLICATION_ID_BYTES.size()> id;
    return source && source->read_at(APPLICATION_ID_OFFSET, writable_bytes_of(id)) == DOS_OK &&
           id.raw() == APPLICATION_ID_BYTES;
}

// Three keys and the pattern "k#, " give "k0, k1, k2, ". The last separator stays, so the caller's
// SQL must go on with another item; no keys give an empty string.
std::string for_each_key(int key_count, std::string_view pattern) {
    std::string sql;
    for (int key = 0; key < key_count; ++key) {
        for (const char character : pattern) {
            sql += character == '#' ? std::to_string(key) : std::string(1, character);
        }
    }
    return sql;
}

}  // namespace qv::platform
