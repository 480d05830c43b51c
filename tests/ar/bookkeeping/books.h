// The bookkeeping program's side of a test: its directory C:\BOOKS with the files that it
// makes itself (oesystem and the six armas?x indexes) for company ABC, and ways to read back
// what a posting wrote.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ar/bookkeeping/bk_records.h"
#include "ar/bookkeeping/bk_writer.h"
#include "ar/bookkeeping/failing_disk.h"
#include "ar/bookkeeping/index_reader.h"
#include "ar/bookkeeping/posting_talk.h"
#include "support/temporary_home.h"

namespace qv::bookkeeping {

inline constexpr std::string_view BOOKS = "C:\\BOOKS\\";
inline constexpr std::string_view COMPANY = "ABC";

// Keeps what the posting said and answers every message with the key given.
class recording_talk : public posting_talk {
public:
    bool show_message(std::string_view message) override {
        messages.emplace_back(message);
        return quit_messages;
    }
    bool ask_about_line(std::string_view titles, std::string_view line,
                        std::string_view question) override {
        rows.push_back(std::string(titles) + "|" + std::string(line) + "|" + std::string(question));
        return give_away;
    }
    void show_line(std::string_view titles, std::string_view line,
                   std::string_view statement) override {
        rows.push_back(std::string(titles) + "|" + std::string(line) + "|" +
                       std::string(statement));
    }

    std::vector<std::string> messages;
    std::vector<std::string> rows;  // titles|line|question or statement
    bool quit_messages = false;     // F3 on every message
    bool give_away = true;
};

class books {
public:
    // The bookkeeping program's last batch was `last_batch`.
    explicit books(const testing::temporary_home& home, int last_batch = 41);

    bk_place place() const { return {std::string(BOOKS), std::string(COMPANY)}; }
    bool has(std::string_view name) const;
    std::string contents(std::string_view name) const;
    int record_count(std::string_view name) const;
    // Record n of a data file, as its bytes.
    std::string record(std::string_view name, int number) const;
    template <stored_layout Record>
    Record record_of(std::string_view name, int number) const {
        return from_bytes<Record>(as_bytes(record(name, number)));
    }
    index_contents index(std::string_view name) const { return read_index(contents(name)); }
    int last_batch() const;

    const testing::temporary_home& home;
};

std::string hex(const_byte_span bytes);
std::string hex(std::string_view bytes);

}  // namespace qv::bookkeeping
