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
#include "platform/base/strings.h"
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

    void clear_status_rows() override { said("clear status rows"); }
    void open_window() override { said("open"); }
    void close_window() override { said("close"); }
    bool ask_in_window(int row, int column, std::string_view question) override {
        said(format("ask %d,%d %s", row, column, std::string(question).c_str()));
        return answer_yes;
    }
    void write_in_window(int row, int blank_from, int width, int column,
                         std::string_view text) override {
        said(format("blank %d,%d+%d write %d %s", row, blank_from, width, column,
                    std::string(text).c_str()));
    }
    void echo_yes() override { said("Y"); }
    bool wait(platform::milliseconds duration) override {
        said(format("wait %lld", static_cast<long long>(duration.count())));
        return key_while_waiting;
    }
    void pause(std::string_view text) override { said("pause " + std::string(text)); }

    std::vector<std::string> messages;
    std::vector<std::string> rows;    // titles|line|question or statement
    std::vector<std::string> window;  // the window, the status rows and the waits
    bool quit_messages = false;       // F3 on every message
    bool give_away = true;
    bool answer_yes = true;
    bool key_while_waiting = false;

private:
    void said(std::string what) { window.push_back(std::move(what)); }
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

    // What the bookkeeping program would read, one line for each transaction, general-ledger
    // line, payment and customer, decoded from the bytes alone: the batches that oebatchx
    // registers with their lines through oek, the payments of artrand that are not blank, and
    // the customers of armasx. Batch numbers are left out.
    std::vector<std::string> registered() const;

    const testing::temporary_home& home;
};

std::string hex(const_byte_span bytes);
// The value of a 7-byte decimal.
double decimal_value(std::string_view bytes);
std::string hex(std::string_view bytes);

}  // namespace qv::bookkeeping
