#include "platform/records/database.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>

namespace qv::platform {
namespace {

// EXTRA is FULL plus a sync of the directory once the journal is gone; without it a power cut
// could bring the journal back and undo a finished write. The cache is 1 MB a file. A rollback
// journal and any synchronous setting but OFF are also what lets a transaction over several
// attached files commit through a super-journal, all of them or none.
std::string settings_of(const std::string& schema) {
    return "PRAGMA " + schema + ".synchronous = EXTRA; PRAGMA " + schema + ".cache_size = -1024";
}

// SQLite's own handler backs off, which lets newcomers overtake whoever has waited longest.
int wait_for_other_workstation(void* /*context*/, int attempts) {
    constexpr int PAUSE_MICROSECONDS = 1000;
    constexpr int MOST_ATTEMPTS = 15000;
    usleep(PAUSE_MICROSECONDS);
    return attempts < MOST_ATTEMPTS;
}

// After a failed commit only the file itself still knows the reason, such as a used-up quota.
int last_file_error(sqlite3* connection) {
    int host_error = 0;
    sqlite3_file_control(connection, "main", SQLITE_FCNTL_LAST_ERRNO, &host_error);
    return host_error != 0 ? host_error : sqlite3_system_errno(connection);
}

btrv_status status_for_host_error(int host_error) {
    switch (host_error) {
        case ENOSPC:
        case EDQUOT:
        case EFBIG: return BTRV_DISK_FULL;
        case EROFS: return BTRV_READ_ONLY;
        case EACCES:
        case EPERM: return BTRV_PERMISSION_DENIED;
        default: return BTRV_IO_ERROR;
    }
}

}  // namespace

void database::closer::operator()(sqlite3* connection) const {
    sqlite3_close_v2(connection);
}

btrv_status database::open(const std::filesystem::path& host_path) {
    sqlite3* connection = nullptr;
    const int result = sqlite3_open_v2(host_path.c_str(), &connection,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    connection_.reset(connection);
    if (result != SQLITE_OK) {
        return status_for(result);
    }
    sqlite3_busy_handler(connection, wait_for_other_workstation, nullptr);
    return execute(settings_of("main"));
}

btrv_status database::attach(const std::filesystem::path& host_path, const std::string& schema) {
    sqlite3_stmt* compiled = nullptr;
    int result =
        sqlite3_prepare_v2(connection_.get(), "ATTACH DATABASE ? AS ?", -1, &compiled, nullptr);
    if (result == SQLITE_OK) {
        sqlite3_bind_text(compiled, 1, host_path.c_str(), -1, SQLITE_STATIC);
        sqlite3_bind_text(compiled, 2, schema.c_str(), -1, SQLITE_STATIC);
        result = sqlite3_step(compiled);
    }
    sqlite3_finalize(compiled);
    if (result != SQLITE_DONE) {
        return status_for(result);
    }
    return execute(settings_of(schema));
}

btrv_status database::execute(const std::string& script) {
    return status_for(sqlite3_exec(connection_.get(), script.c_str(), nullptr, nullptr, nullptr));
}

bool database::in_transaction() const {
    return sqlite3_get_autocommit(connection_.get()) == 0;
}

btrv_status database::copy_to(database& target) {
    constexpr int ALL_PAGES = -1;
    sqlite3_backup* backup =
        sqlite3_backup_init(target.connection_.get(), "main", connection_.get(), "main");
    if (backup == nullptr) {
        return BTRV_IO_ERROR;
    }
    const int result = sqlite3_backup_step(backup, ALL_PAGES);
    sqlite3_backup_finish(backup);
    // The step answers with an extended code, such as SQLITE_IOERR_WRITE for a full disk.
    constexpr int PRIMARY_CODE = 0xFF;
    return target.status_for(result == SQLITE_DONE ? SQLITE_OK : result & PRIMARY_CODE);
}

btrv_status database::status_for(int result) const {
    switch (result) {
        case SQLITE_OK:
        case SQLITE_ROW: return BTRV_OK;
        case SQLITE_DONE: return BTRV_END_OF_FILE;
        case SQLITE_CONSTRAINT: return BTRV_DUPLICATE_KEY;
        case SQLITE_BUSY: return BTRV_FILE_LOCKED;
        case SQLITE_FULL: return BTRV_DISK_FULL;
        case SQLITE_READONLY: return BTRV_READ_ONLY;
        case SQLITE_CORRUPT: return BTRV_FILE_DAMAGED;
        case SQLITE_ERROR:  // a database without our tables
        case SQLITE_NOTADB: return BTRV_NOT_A_RECORD_FILE;
        case SQLITE_CANTOPEN: return status_for_host_error(sqlite3_system_errno(connection_.get()));
        case SQLITE_IOERR: return status_for_host_error(last_file_error(connection_.get()));
        default: return BTRV_IO_ERROR;
    }
}

void statement::finalizer::operator()(sqlite3_stmt* compiled) const {
    sqlite3_finalize(compiled);
}

query::query(database& source, statement& sql) : source_(source), compiled_(sql.compiled_.get()) {
    if (compiled_ == nullptr) {
        compile_status_ =
            source.status_for(sqlite3_prepare_v3(source.connection_.get(), sql.sql_.c_str(), -1,
                                                 SQLITE_PREPARE_PERSISTENT, &compiled_, nullptr));
        sql.compiled_.reset(compiled_);
    }
}

query::~query() {
    sqlite3_reset(compiled_);
}

query& query::bind(std::int64_t number) {
    sqlite3_bind_int64(compiled_, ++bound_, number);
    return *this;
}

query& query::bind(std::string_view bytes) {
    // A null pointer would bind NULL in place of an empty blob.
    sqlite3_bind_blob64(compiled_, ++bound_, bytes.empty() ? "" : bytes.data(), bytes.size(),
                        SQLITE_STATIC);
    return *this;
}

query& query::bind_null() {
    sqlite3_bind_null(compiled_, ++bound_);
    return *this;
}

btrv_status query::fetch() {
    return compiled_ == nullptr ? compile_status_ : source_.status_for(sqlite3_step(compiled_));
}

btrv_status query::run() {
    const btrv_status status = fetch();
    return status == BTRV_END_OF_FILE ? BTRV_OK : status;
}

std::int64_t query::number_at(int column) const {
    return sqlite3_column_int64(compiled_, column);
}

std::string_view query::bytes_at(int column) const {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(compiled_, column));
    return {bytes, static_cast<std::size_t>(sqlite3_column_bytes(compiled_, column))};
}

}  // namespace qv::platform
