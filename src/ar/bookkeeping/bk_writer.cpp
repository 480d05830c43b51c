/*
 * Posts an account to the bookkeeping program's files: its customer, order-entry transactions with
 * their ledger lines, and payments. open_bk_batch takes the next batch number and opens that
 * batch's three files, and open_bk_ar opens the customer and payment files; the add methods need
 * theirs open. Each add method builds a record that starts out all blanks, sets the binary fields
 * one by one, and writes it through bk_file, with keys going in through bkidx_insert. The batch
 * number's text is shared state: it names the batch files and is later the key that
 * register_bk_batch enters. The bool methods report a failure through say and return false.
 */
#include "ar/bookkeeping/bk_writer.h"

#include <cmath>
#include <utility>

#include "ar/bookkeeping/bk_index.h"
#include "office/records/transaction_codes.h"
#include "platform/base/strings.h"

namespace qv::bookkeeping {

namespace {

constexpr bk_layout SYSTEM_FILE = bk_layout::data(sizeof(bk_system_record));
constexpr bk_layout TRANSACTION_FILE = bk_layout::data(sizeof(bk_transaction_record));
constexpr bk_layout LINE_FILE = bk_layout::data(sizeof(bk_line_record));
// The key is the first four bytes of a bk_line_record, so this length and the first(4) in
// add_bk_line must stay equal.
constexpr bk_layout LINE_INDEX = bk_layout::index(4);
// The batch number as five digits, which is enough for the highest one, 65535.
constexpr bk_layout BATCH_INDEX = bk_layout::index(5);
constexpr bk_layout CUSTOMER_FILE = bk_layout::data(sizeof(bk_customer_record));
constexpr bk_layout CUSTOMER_INDEX = bk_layout::index(15);
constexpr bk_layout PAYMENT_FILE = bk_layout::data(sizeof(bk_payment_record));
// armas1x to armas6x.
constexpr std::array<int, 6> CUSTOMER_KEY_LENGTHS{17, 19, 47, 17, 45, 27};

constexpr std::string_view SOURCE = "AF";
constexpr std::string_view COMPANY_CHARACTERS = "$%'-_@~`!(){}^#&";

// A company's copy of a text: blanks in place of the zero bytes that end it.
template <std::size_t N, std::size_t M>
text<N> padded(const text<M>& field) {
    return text<N>::padded(field.view());
}

// The ledger account and kind of a line, by its GL code; nothing for a code that has none.
struct ledger_account {
    std::string account;
    std::uint8_t kind;
    std::string gl_group;
};

// The order of the tests matters: a merchandise code with a real stock number posts to the stock
// item, and the same code without one falls through to the tests by GL code. The sign of the
// amount picks debit or credit, and zero counts as a debit, except for allowances, where it is the
// other way round.
std::optional<ledger_account> ledger_account_of(int code, std::string_view stock, double amount) {
    const bool credit = amount < 0;
    const std::string number = format("%04d", code);
    // Four digits with leading zeros make the group's position fixed: code 1234 gives "23", code
    // 250 is "0250" and gives "25".
    if (office::MERCHANDISE_CODES.contains(code) && !stock.empty() && stock != "NONE") {
        return ledger_account{std::string(stock), credit ? KIND_STOCK_CREDIT : KIND_STOCK_DEBIT,
                              number.substr(1, 2)};
    }
    if (office::is_charge_code(code)) {
        return ledger_account{number, credit ? KIND_CREDIT : KIND_DEBIT, {}};
    }
    if (office::is_tax_code(code)) {
        return ledger_account{code == office::CODE_STATE_TAX ? "TAX1" : "TAX2",
                              credit ? KIND_CREDIT : KIND_DEBIT,
                              {}};
    }
    if (office::ALLOWANCE_CODES.contains(code)) {
        return ledger_account{number, credit ? KIND_DEBIT : KIND_CREDIT, {}};
    }
    return std::nullopt;
}

struct payment_kind {
    std::string_view code;
    std::string_view letters;
};

// The record stores the amount without its sign, so the sign has to survive in the code and
// letters. Zero goes with the positive amounts. Example: -75 under a code not listed here becomes
// "40  " and "PR" with an amount of 75.
payment_kind payment_kind_of(int code, double amount) {
    const bool negative = amount < 0;
    switch (code) {
        case office::CODE_INTEREST:
            return negative ? payment_kind{"50  ", "IC"} : payment_kind{"90  ", "FC"};
        case office::CODE_BAD_DEBT:
            return negative ? payment_kind{"51  ", "BD"} : payment_kind{"31  ", "BC"};
        default: return negative ? payment_kind{"40  ", "PR"} : payment_kind{"30  ", "PC"};
    }
}

}  // namespace

std::string bk_place::path(std::string_view name, std::string_view fill) const {
    std::string path = directory + std::string(name.substr(0, name.find('.') + 1)) + company;
    // The search starts behind the directory, so only the file name's question marks are replaced.
    const std::size_t wild = path.find('?', directory.size());
    if (wild != std::string::npos) {
        const std::size_t run = path.find_first_not_of('?', wild) - wild;
        path.replace(wild, run, fill);
    }
    return path;
}

// Takes the command up to its first blank and keeps what ends in the last separator:
// "C:\BOOKS\OE.EXE 1" gives "C:\BOOKS\". A program without a separator gives an empty directory,
// which makes the paths relative.
std::string bookkeeping_directory(std::string_view command) {
    const std::string_view program = command.substr(0, command.find(' '));
    const std::size_t end = program.find_last_of("\\/:");
    return end == std::string_view::npos ? std::string() : std::string(program.substr(0, end + 1));
}

// The company becomes a file extension, hence one to three characters. The list leaves out the
// dot, the question mark and the path separators, which would change the path that bk_place::path
// builds.
bool is_usable_company(std::string_view company) {
    return !company.empty() && company.size() <= 3 && std::ranges::all_of(company, [](char c) {
        return is_letter(c) || is_digit(c) || COMPANY_CHARACTERS.find(c) != std::string_view::npos;
    });
}

// Opens nothing yet. The three batch files have no path until open_bk_batch knows the number and
// replaces them. place_ has to be declared before the customer and payment files, because their
// initializers call its path method.
bk_writer::bk_writer(bk_disk& disk, bk_place place, bk_account account, posting_talk& talk,
                     bk_trace trace)
    : disk_(disk),
      place_(std::move(place)),
      account_(account),
      talk_(talk),
      trace_(trace),
      transactions_(disk, {}, TRANSACTION_FILE),
      keys_(disk, {}, LINE_INDEX),
      lines_(disk, {}, LINE_FILE),
      customer_index_(disk, place_.path("armasx.xxx"), CUSTOMER_INDEX),
      customers_(disk, place_.path("armasd.xxx"), CUSTOMER_FILE),
      payments_(disk, place_.path("artrand.xxx"), PAYMENT_FILE) {}

bool bk_writer::open(bk_file& file) {
    const bk_status status = file.create_or_open();
    if (status != BK_OK) {
        say(format("error detected opening %s, %d", file.path().c_str(), status));
    }
    return status == BK_OK;
}

// The new number is written to the settings before any batch file is opened. If an opening then
// fails, that number stays used and the next attempt gets the one after it.
bool bk_writer::open_bk_batch() {
    // Opened with bkfile_open, not through open, so a missing settings file is an error and is
    // never created here.
    bk_file system(disk_, place_.path("oesystem.xxx"), SYSTEM_FILE);
    if (const bk_status status = system.bkfile_open(); status != BK_OK) {
        say(format("Error detected opening %s, %d", system.path().c_str(), status));
        return false;
    }
    bk_system_record settings{};
    if (const bk_status status = system.bkfile_read(1, writable_bytes_of(settings));
        status != BK_OK) {
        say(format("Error detected reading %s, %d", system.path().c_str(), status));
        return false;
    }
    const int number = settings.last_batch + 1;
    settings.last_batch = static_cast<std::uint16_t>(number);
    // Past 65535 the cast above has already wrapped to 0; this test keeps that 0 from being
    // written. The whole record goes back, so the bytes outside last_batch keep the values just
    // read.
    const bk_status status =
        number > BK_MAX_NUMBER ? BK_OUT_OF_RANGE : system.bkfile_write(1, bytes_of(settings));
    if (status != BK_OK) {
        say(format("Error detected writing %s, %d", system.path().c_str(), status));
        return false;
    }
    batch_number_ = number;
    batch_text_ = format("%05d", number);
    transactions_ = bk_file(disk_, place_.path("oet?????.xxx", batch_text_), TRANSACTION_FILE);
    keys_ = bk_file(disk_, place_.path("oek?????.xxx", batch_text_), LINE_INDEX);
    lines_ = bk_file(disk_, place_.path("oel?????.xxx", batch_text_), LINE_FILE);
    if (!open(transactions_)) {
        return false;
    }
    // Closes whatever did open, so that no batch is left with only some of its files open.
    if (!open(keys_) || !open(lines_)) {
        close_bk_batch();
        return false;
    }
    return true;
}

// Every successful call leaves one all-blank payment record behind, even when no payment follows.
// Since it is written here, a payment file that takes no writes stops the posting before a
// customer or payment is added.
bool bk_writer::open_bk_ar() {
    if (!open(customer_index_) || !open(customers_) || !open(payments_)) {
        return false;
    }
    const auto blank = blank_record<bk_payment_record>();
    const bk_status status = payments_.bkfile_write(payments_.bkfile_count() + 1, bytes_of(blank));
    if (status != BK_OK) {
        say(format("error detected writing %s, %d", payments_.path().c_str(), status));
    }
    return status == BK_OK;
}

// Fields not set here stay blank. The day and decimal fields are binary, so they must all be set,
// the unused ones to zero: blanks in them would read as some other value.
bk_customer_record bk_writer::customer_record(const bk_customer& customer) const {
    const office::case_record& head = account_.head;
    auto record = blank_record<bk_customer_record>();
    record.number = text<15>::padded(customer.number);
    record.source = text<2>::padded(SOURCE);
    record.case_type = padded<2>(head.case_type);
    record.name = text<30>::padded(customer.name);
    const auto& [first, second] = customer.groups;
    record.first_name_line = first.name_line;
    record.first_street = first.street;
    record.first_city = first.city;
    record.first_state = first.state;
    record.first_zip = first.zip;
    // For a payor account the second address group stays blank, even if the customer has one.
    if (!head.is_payor_account()) {
        record.second_name_line = second.name_line;
        record.second_street = second.street;
        record.second_city = second.city;
        record.second_state = second.state;
        record.second_zip = second.zip;
    }
    record.director_code = padded<3>(head.director_code);
    record.case_date = case_day(account_);
    record.zeros_1 = {};
    record.phone = to_bk_decimal(customer.phone);
    record.zeros_2 = {};
    return record;
}

// The key in armasx goes in last and marks the customer as complete: only when it is there does a
// later call return early. After a failure in between, the next call goes through the steps again,
// reuses the record that armas1x names, and passes over keys that already exist.
bool bk_writer::add_bk_customer(const bk_customer& customer) {
    const bk_customer_record record = customer_record(customer);
    const text<15>& number = record.number;
    std::optional<std::uint16_t> known;
    if (const bk_status status = bkidx_find(customer_index_, as_bytes(number.raw()), known);
        status != BK_OK) {
        say(format("error detected putting key %d", status));
        return false;
    }
    if (known) {
        return true;
    }
    // All seven indexes must be there before anything is written.
    std::array<bk_file, 6> indexes{
        bk_file(disk_, place_.path("armas?x.xxx", "1"), bk_layout::index(CUSTOMER_KEY_LENGTHS[0])),
        bk_file(disk_, place_.path("armas?x.xxx", "2"), bk_layout::index(CUSTOMER_KEY_LENGTHS[1])),
        bk_file(disk_, place_.path("armas?x.xxx", "3"), bk_layout::index(CUSTOMER_KEY_LENGTHS[2])),
        bk_file(disk_, place_.path("armas?x.xxx", "4"), bk_layout::index(CUSTOMER_KEY_LENGTHS[3])),
        bk_file(disk_, place_.path("armas?x.xxx", "5"), bk_layout::index(CUSTOMER_KEY_LENGTHS[4])),
        bk_file(disk_, place_.path("armas?x.xxx", "6"), bk_layout::index(CUSTOMER_KEY_LENGTHS[5])),
    };
    // bkfile_open does not create a missing index, so one that is absent stops the call while the
    // customer file is still unchanged.
    for (bk_file& index : indexes) {
        if (const bk_status status = index.bkfile_open(); status != BK_OK) {
            say(format("error detected opening %s, %d", index.path().c_str(), status));
            return false;
        }
    }
    // A posting that failed after the record was written finds it through armas1x.
    const std::string first_key = std::string(SOURCE) + std::string(number.raw());
    std::optional<std::uint16_t> written;
    if (const bk_status status = bkidx_find(indexes[0], as_bytes(first_key), written);
        status != BK_OK) {
        say(format("Error detected writing ARX: %s, %d", indexes[0].path().c_str(), status));
        return false;
    }
    // Either the record of the earlier attempt, rewritten in place with today's data, or a new one
    // at the end. bkfile_write refuses a number beyond what the file can hold, so the casts to 16
    // bits further down lose nothing.
    const int place = written ? int{*written} : customers_.bkfile_count() + 1;
    if (const bk_status status = customers_.bkfile_write(place, bytes_of(record));
        status != BK_OK) {
        say(format("Error detected writing %s, %d", customers_.path().c_str(), status));
        return false;
    }
    if (!add_customer_keys(record, customer.phone, place, indexes)) {
        return false;
    }
    const bk_status status =
        bkidx_insert(customer_index_, as_bytes(number.raw()), static_cast<std::uint16_t>(place));
    if (status != BK_OK) {
        say(format("error detected putting key %d", status));
        return false;
    }
    return true;
}

// Enters the customer in the six indexes, all pointing to the same record number. It stops at the
// first real error and leaves the keys already entered, which a repeated posting then accepts.
bool bk_writer::add_customer_keys(const bk_customer_record& record, double phone, int number,
                                  std::array<bk_file, 6>& indexes) {
    const std::string customer(record.number.raw());
    const std::string type(record.case_type.raw());
    const std::string name = upper_case(record.name.raw());
    // In the order of CUSTOMER_KEY_LENGTHS, and each key must have exactly that length: 2 + 15, 2
    // + 2 + 15, 2 + 30 + 15, 2 + 15, 30 + 15 and 12 + 15. bkidx_insert answers BK_DUPLICATE to a
    // key of another length too, and the loop below would take that for a key already there. A
    // phone of 1234567 becomes "000001234567". The customer number at the end keeps equal names or
    // phones apart.
    const std::array<std::string, 6> keys{
        std::string(SOURCE) + customer,
        std::string(SOURCE) + type + customer,
        std::string(SOURCE) + name + customer,
        type + customer,
        name + customer,
        fit(format("%012.0f", phone), 12) + customer,
    };
    for (std::size_t index = 0; index < keys.size(); ++index) {
        const bk_status status =
            bkidx_insert(indexes[index], as_bytes(keys[index]), static_cast<std::uint16_t>(number));
        // A key that is there already was put there by a posting that failed later on.
        if (status != BK_OK && status != BK_DUPLICATE) {
            say(format("Error detected writing ARX: %s, %d", indexes[index].path().c_str(),
                       status));
            return false;
        }
    }
    return true;
}

// Besides building the record, this may change the account: the location is corrected in
// account_.head itself, so later transactions of this writer see it too. That has to happen before
// location_code reads the head.
bk_transaction_record bk_writer::transaction_record(std::string_view customer, int line_count,
                                                    bk_day day, double amount) {
    office::case_record& head = account_.head;
    const int method = account_.location.bookkeeping_method;
    if (needs_first_location(method, head)) {
        say(format("Max Location for type 2XX of 4 exceeded: %d (%d).  Setting it to 1.",
                   int{head.location}, method));
        head.location = 1;
    }
    auto record = blank_record<bk_transaction_record>();
    record.customer_number = text<15>::padded(customer);
    record.ship_to_number = text<15>::padded(customer);
    record.bill_to_number = text<10>::padded(customer);
    record.director_code = padded<3>(head.director_code);
    record.location_code = text<2>::padded(location_code(method, head).value_or(""));
    record.case_type = padded<2>(head.case_type);
    record.source = text<2>::padded(SOURCE);
    // A day of value 0 means that the caller gave none, and the case's own day is used.
    record.posting_date = day.value() != 0 ? day : case_day(account_);
    record.death_date = to_bk_day(head.death_date);
    record.disposition_date = to_bk_day(account_.detail.funeral.disposition_date);
    record.amount = to_bk_decimal(amount);
    record.zeros = {};
    record.one = 1;
    // One byte in the record, so the count must not exceed 255.
    record.line_count = static_cast<std::uint8_t>(line_count);
    record.zero_1 = 0;
    record.zero_2 = 0;
    record.name = padded<32>(head.key.name);
    record.street = padded<32>(head.residence.street);
    record.city_state = padded<32>(head.residence.city_state);
    record.zip = padded<32>(head.residence.zip);
    return record;
}

// A nonzero line_count also writes the batch header to record 1: the first such call appends it,
// later ones rewrite it in place. The transaction then goes to count + 1, which is record 2 in a
// new file. So a batch's first call needs a nonzero line_count, or the transaction itself would
// land in record 1.
bool bk_writer::add_bk_transaction(std::string_view customer, int line_count, bk_day day,
                                   double amount) {
    if (line_count != 0) {
        bk_batch_header header{};
        header.account_name = padded<30>(account_.head.key.name);
        header.date = to_bk_day(account_.today);
        const bk_status status = transactions_.bkfile_write(1, bytes_of(header));
        if (status != BK_OK) {
            say(format("Error detected writing %s, %d", transactions_.path().c_str(), status));
            return false;
        }
    }
    // With a line_count of 0 the transaction is still recorded as having one line.
    const bk_transaction_record record =
        transaction_record(customer, line_count != 0 ? line_count : 1, day, amount);
    if (const bk_status status =
            transactions_.bkfile_write(transactions_.bkfile_count() + 1, bytes_of(record));
        status != BK_OK) {
        say(format("Error detected writing %s, %d", transactions_.path().c_str(), status));
        return false;
    }
    trace_transaction();
    return true;
}

// Does nothing without trace files. A trace that fails is only reported: the transaction is
// already written, and add_bk_transaction still returns true.
void bk_writer::trace_transaction() {
    if (trace_.files == nullptr) {
        return;
    }
    auto trace = trace_.files->open("DEBUG.QVT", platform::file_mode::append);
    if (!trace ||
        trace->write(format("Transaction added for %.30s - %.9s\n\n",
                            account_.head.key.name.str().c_str(),
                            account_.head.key.funeral_number.str().c_str())) != platform::DOS_OK) {
        say("Can't open printer");
    }
}

// Returns true for a balance forward and for an unknown GL code as well, though nothing is written
// for them, so the caller cannot tell from the result that a line was left out.
bool bk_writer::add_bk_line(const bk_line& line) {
    // Zero becomes 1 because the unit amount below is a division by the quantity.
    const int quantity = line.quantity != 0 ? line.quantity : 1;
    const auto amount = static_cast<float>(line.amount);
    if (line.gl_code == office::CODE_BALANCE_FORWARD) {
        return true;
    }
    const std::optional<ledger_account> ledger =
        ledger_account_of(line.gl_code, line.stock_number, amount);
    if (!ledger) {
        say(format("unrecognized GL code: %d, NOT POSTED", line.gl_code));
        return true;
    }
    auto record = blank_record<bk_line_record>();
    record.transaction_number = static_cast<std::uint16_t>(line.transaction_number);
    record.line_number = static_cast<std::uint8_t>(line.line_number);
    record.account = text<15>::padded(ledger->account);
    record.zero_1 = 0;
    record.zero_2 = 0;
    record.kind = ledger->kind;
    record.zero_3 = 0;
    record.zero_4 = {};
    record.description = text<45>::padded(line.description);
    record.quantity = to_bk_decimal(quantity);
    // The direction is kept in kind, so the unit amount has no sign: -150 for 3 pieces is stored
    // as 50 with a credit kind, or a debit kind for an allowance.
    record.unit_amount = to_bk_decimal(std::fabs(amount / quantity));
    record.unit_amount_again = record.unit_amount;
    record.zeros_1 = {};
    record.quantity_again = record.quantity;
    record.zero_5 = {};
    record.gl_group = text<2>::padded(ledger->gl_group);

    // A blank, the transaction number with its high byte first, and the line number. The blank
    // keeps the first byte from being 0, which would mark an empty entry, and the byte order makes
    // the index sort by number: 255 is 00 FF and comes before 256, 01 00.
    const const_byte_span key = bytes_of(record).first(4);
    // The key goes in first, with the number that the line is about to get. A second line with the
    // same transaction and line number is thus refused before it reaches the line file. Nothing
    // may append to lines_ between here and the write below, which counts again.
    const bk_status status =
        bkidx_insert(keys_, key, static_cast<std::uint16_t>(lines_.bkfile_count() + 1));
    if (status != BK_OK) {
        say(format("error detected putting key in %s - %d", keys_.path().c_str(), status));
        return false;
    }
    if (const bk_status appended = lines_.bkfile_write(lines_.bkfile_count() + 1, bytes_of(record));
        appended != BK_OK) {
        say(format("error detected writing %s, %d", lines_.path().c_str(), appended));
        return false;
    }
    return true;
}

// payment_kind_of must see the signed amount, since the record receives only its absolute value.
// The payment is appended without any index key.
bool bk_writer::add_payment(std::string_view customer, int code, std::string_view explanation,
                            office::packed_date date, double amount) {
    const payment_kind kind = payment_kind_of(code, amount);
    auto record = blank_record<bk_payment_record>();
    record.customer_number = text<15>::padded(customer);
    record.kind_code = text<4>::padded(kind.code);
    record.program = text<10>::padded("Quarrowvin");
    record.explanation = text<15>::padded(explanation);
    record.source = text<2>::padded(SOURCE);
    record.kind_letters = text<2>::padded(kind.letters);
    record.zero_1 = 0;
    record.zero_2 = 0;
    record.zero_3 = {};
    record.date = to_bk_day(date);
    record.amount = to_bk_decimal(std::fabs(amount));
    const bk_status status = payments_.bkfile_write(payments_.bkfile_count() + 1, bytes_of(record));
    if (status != BK_OK) {
        say(format("Error detected writing ARTRAND, %d", status));
        return false;
    }
    return true;
}

// Uses only the text that open_bk_batch set, not the batch files, so it works before or after
// close_bk_batch. The index is created when missing. Unlike in add_customer_keys, a key that is
// already there is a failure.
bool bk_writer::register_bk_batch() {
    bk_file batches(disk_, place_.path("oebatchx.xxx"), BATCH_INDEX);
    if (!open(batches)) {
        return false;
    }
    const bk_status status = bkidx_insert(batches, as_bytes(batch_text_), 1);
    if (status != BK_OK) {
        say(format("error detected writing key: '%s' to %s - %d", batch_text_.c_str(),
                   batches.path().c_str(), status));
        return false;
    }
    return true;
}

// Also right for a batch that opened only in part, because closing a file that is not open does
// nothing. The batch number and its text are kept.
void bk_writer::close_bk_batch() {
    transactions_.bkfile_close();
    keys_.bkfile_close();
    lines_.bkfile_close();
}

// open_bk_ar does not close what it opened when a later file fails; this call does, and it may be
// made in that state.
void bk_writer::close_bk_ar() {
    customer_index_.bkfile_close();
    customers_.bkfile_close();
    payments_.bkfile_close();
}

}  // namespace qv::bookkeeping
