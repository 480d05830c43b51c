// The little of SQLite that record files need, with its failures turned into record statuses.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/base/record_calls.h"

struct sqlite3;
struct sqlite3_stmt;

namespace qv::platform {

class database {
public:
    // The file must exist. One that may not be written is opened for reading.
    btrv_status open(const std::filesystem::path& host_path);
    btrv_status execute(const std::string& script);
    bool in_transaction() const;
    // Joins another record file to this connection under `schema`, with the same settings, so
    // that one transaction can span both. Not within a transaction.
    btrv_status attach(const std::filesystem::path& host_path, const std::string& schema);

    // Fills an empty database with this one as it is at one moment.
    btrv_status copy_to(database& target);

private:
    friend class query;
    struct closer {
        void operator()(sqlite3* connection) const;
    };

    btrv_status status_for(int result) const;

    std::unique_ptr<sqlite3, closer> connection_;
};

// An SQL statement, compiled when it first runs.
class statement {
public:
    explicit statement(std::string sql = {}) : sql_(std::move(sql)) {}

private:
    friend class query;
    struct finalizer {
        void operator()(sqlite3_stmt* compiled) const;
    };

    std::string sql_;
    std::unique_ptr<sqlite3_stmt, finalizer> compiled_;
};

// One run of a statement. While it stands on a row, no other workstation can write to the file.
class query {
public:
    query(database& source, statement& sql);
    query(const query&) = delete;
    query& operator=(const query&) = delete;
    ~query();

    // These fill the parameters in order. Bytes are not copied, and must last as long as the query.
    query& bind(std::int64_t number);
    query& bind(std::string_view bytes);
    query& bind_null();

    // BTRV_END_OF_FILE when there is no row.
    btrv_status fetch();
    // For a statement that gives no rows.
    btrv_status run();

    std::int64_t number_at(int column) const;
    std::string_view bytes_at(int column) const;

private:
    database& source_;
    sqlite3_stmt* compiled_;
    btrv_status compile_status_ = BTRV_OK;
    int bound_ = 0;
};

}  // namespace qv::platform
