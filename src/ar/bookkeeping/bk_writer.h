// Writes the records of one posting into the bookkeeping program's files: a new batch of
// transactions with their general-ledger lines, the customer with its seven index keys, and
// payment records. Each call reports its own failure through the talk and answers false.
//
// The bookkeeping program reads a batch only once it is registered in oebatchx, and a customer
// only once armasx has it; both are written last, so a posting that fails can be run again.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "ar/bookkeeping/bk_account.h"
#include "ar/bookkeeping/bk_file.h"
#include "ar/bookkeeping/bk_records.h"
#include "ar/bookkeeping/posting_talk.h"
#include "platform/files/file_system.h"

namespace qv::bookkeeping {

// Where the files are: a directory with its trailing separator, and the company identifier
// that every file name takes as its extension.
struct bk_place {
    std::string directory;
    std::string company;

    // A template such as "armas?x.xxx" with its "?" and "xxx" filled in.
    std::string path(std::string_view name, std::string_view fill = {}) const;
};

// The directory of the bookkeeping program's command, such as "C:\BOOKS\" of
// "C:\BOOKS\BK.EXE /Q".
std::string bookkeeping_directory(std::string_view command);
// Whether a company identifier can name files in that directory and nowhere else.
bool is_usable_company(std::string_view company);

struct bk_customer {
    std::string number;
    std::string name;
    std::array<bk_address_group, 2> groups;
    double phone = 0;
};

// One transaction's general-ledger line.
struct bk_line {
    int line_number;
    int gl_code;
    int quantity;
    std::string_view description;
    double amount;
    int transaction_number;
    std::string_view stock_number;  // 4 characters, or empty
};

// Where DEBUG.QVT goes, when the office is testing its link to the bookkeeping program.
struct bk_trace {
    const platform::file_system* files = nullptr;
};

class bk_writer {
public:
    bk_writer(bk_disk& disk, bk_place place, bk_account account, posting_talk& talk,
              bk_trace trace = {});

    // Takes the next batch number and opens its three files.
    [[nodiscard]] bool open_bk_batch();
    // Opens the customer files and appends a blank payment record.
    [[nodiscard]] bool open_bk_ar();
    // A customer that armasx knows already is left as it is.
    [[nodiscard]] bool add_bk_customer(const bk_customer& customer);
    // A transaction of `line_count` lines; with a count, the batch header is written first.
    // `day` 0 is the case's date.
    [[nodiscard]] bool add_bk_transaction(std::string_view customer, int line_count, bk_day day,
                                          double amount);
    // A line of a GL code that the ledger does not take is shown and left out.
    [[nodiscard]] bool add_bk_line(const bk_line& line);
    [[nodiscard]] bool add_payment(std::string_view customer, int code,
                                   std::string_view explanation, office::packed_date date,
                                   double amount);
    // Makes the batch one that the bookkeeping program reads.
    [[nodiscard]] bool register_bk_batch();
    void close_bk_batch();
    void close_bk_ar();

    bool batch_is_open() const { return transactions_.is_open(); }
    int batch_number() const { return batch_number_; }

private:
    // Creates the file when it is missing.
    [[nodiscard]] bool open(bk_file& file);
    [[nodiscard]] bool add_customer_keys(const bk_customer_record& record, double phone, int number,
                                         std::array<bk_file, 6>& indexes);
    bk_customer_record customer_record(const bk_customer& customer) const;
    bk_transaction_record transaction_record(std::string_view customer, int line_count, bk_day day,
                                             double amount);
    void trace_transaction();
    void say(const std::string& message) { (void)talk_.show_message(message); }

    bk_disk& disk_;
    bk_place place_;
    bk_account account_;
    posting_talk& talk_;
    bk_trace trace_;
    int batch_number_ = 0;
    std::string batch_text_;
    bk_file transactions_;
    bk_file keys_;
    bk_file lines_;
    bk_file customer_index_;
    bk_file customers_;
    bk_file payments_;
};

}  // namespace qv::bookkeeping
