// The records of the bookkeeping program's data files, byte for byte. Texts are filled with
// blanks to their width and have no terminator; amounts are bk_decimal, days bk_day.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "ar/bookkeeping/encodings.h"
#include "platform/base/bytes.h"

namespace qv::bookkeeping {

// A record with every byte a blank, for the writers to fill in.
template <stored_layout Record>
Record blank_record() {
    Record record;
    std::ranges::fill(writable_bytes_of(record), std::byte{' '});
    return record;
}

// oesystem: the bookkeeping program's settings. We only count its batches.
struct bk_system_record {
    reserved<58> unused_1;
    be16 last_batch;
    reserved<5> unused_2;
};
static_assert(stored_layout<bk_system_record> && sizeof(bk_system_record) == 65);

// Record 1 of a batch's transaction file.
struct bk_batch_header {
    text<30> account_name;
    bk_day date;  // when the batch was made
    std::array<std::uint8_t, 5> flags{0, 0, 0, 1, 0};
    reserved<382> unused{};
};
static_assert(stored_layout<bk_batch_header> && sizeof(bk_batch_header) == 419);

// One order-entry transaction of a batch, from record 2 on.
struct bk_transaction_record {
    text<15> customer_number;
    text<15> ship_to_number;
    text<60> unused_1;
    text<10> bill_to_number;
    text<10> unused_2;
    text<3> director_code;
    text<2> location_code;
    text<8> unused_3;
    text<2> case_type;
    text<2> source;  // "AF"
    bk_day posting_date;
    bk_day death_date;
    bk_day disposition_date;
    bk_decimal amount;
    std::array<bk_decimal, 21> zeros{};
    std::uint8_t one = 1;
    std::uint8_t line_count{};
    std::uint8_t zero_1{};
    std::uint8_t zero_2{};
    text<32> name;
    text<32> street;
    text<32> city_state;
    text<32> zip;
};
static_assert(stored_layout<bk_transaction_record> && sizeof(bk_transaction_record) == 419);
static_assert(offsetof(bk_transaction_record, bill_to_number) == 90 &&
              offsetof(bk_transaction_record, case_type) == 123 &&
              offsetof(bk_transaction_record, amount) == 133 &&
              offsetof(bk_transaction_record, one) == 287 &&
              offsetof(bk_transaction_record, name) == 291);

// What a general-ledger line posts to.
inline constexpr std::uint8_t KIND_DEBIT = 1;
inline constexpr std::uint8_t KIND_STOCK_DEBIT = 3;
inline constexpr std::uint8_t KIND_CREDIT = 11;
inline constexpr std::uint8_t KIND_STOCK_CREDIT = 13;

// One general-ledger line of a transaction. Its first four bytes are its key in oek.
struct bk_line_record {
    char blank = ' ';
    be16 transaction_number;
    std::uint8_t line_number{};
    text<15> account;  // a GL code, "TAX1", "TAX2" or a stock number
    text<4> unused_1;
    std::uint8_t zero_1{};
    std::uint8_t zero_2{};
    std::uint8_t kind{};
    std::uint8_t zero_3{};
    reserved<2> zero_4{};
    text<45> description;
    bk_decimal quantity;
    bk_decimal unit_amount;
    bk_decimal unit_amount_again;
    std::array<bk_decimal, 3> zeros_1{};
    bk_decimal quantity_again;
    text<7> unused_2;
    bk_decimal zero_5{};
    text<6> unused_3;
    text<2> gl_group;  // the second and third digits of a stocked item's GL code
    text<15> unused_4;
};
static_assert(stored_layout<bk_line_record> && sizeof(bk_line_record) == 160);
static_assert(offsetof(bk_line_record, description) == 29 &&
              offsetof(bk_line_record, quantity) == 74 &&
              offsetof(bk_line_record, quantity_again) == 116 &&
              offsetof(bk_line_record, zero_5) == 130 && offsetof(bk_line_record, gl_group) == 143);

struct bk_address_group {
    text<30> name_line;
    text<30> street;
    text<15> city;
    text<15> state;
    text<15> zip;
};

// armasd: one customer.
struct bk_customer_record {
    text<15> number;
    text<2> source;  // "AF"
    text<2> case_type;
    text<30> name;
    text<30> first_name_line;
    text<30> first_street;
    text<30> second_name_line;
    text<30> second_street;
    text<15> first_city;
    text<15> first_state;
    text<15> unused_1;
    text<15> first_zip;
    text<15> second_city;
    text<15> second_state;
    text<15> unused_2;
    text<15> second_zip;
    text<3> director_code;
    text<28> unused_3;
    bk_day case_date;
    reserved<8> zeros_1{};
    bk_decimal phone;
    std::array<bk_decimal, 9> zeros_2{};
};
static_assert(stored_layout<bk_customer_record> && sizeof(bk_customer_record) == 400);
static_assert(offsetof(bk_customer_record, second_street) == 139 &&
              offsetof(bk_customer_record, first_zip) == 214 &&
              offsetof(bk_customer_record, second_zip) == 274 &&
              offsetof(bk_customer_record, case_date) == 320 &&
              offsetof(bk_customer_record, phone) == 330);

// artrand: one payment, finance charge or write-off.
struct bk_payment_record {
    text<15> customer_number;
    text<4> kind_code;
    text<10> program;
    text<15> explanation;
    text<2> source;  // "AF"
    text<2> kind_letters;
    text<70> unused;
    std::uint8_t zero_1{};
    std::uint8_t zero_2{};
    reserved<2> zero_3{};
    bk_day date;
    bk_decimal amount;  // never negative: the kind says which way
};
static_assert(stored_layout<bk_payment_record> && sizeof(bk_payment_record) == 131);
static_assert(offsetof(bk_payment_record, zero_1) == 118 &&
              offsetof(bk_payment_record, date) == 122);

}  // namespace qv::bookkeeping
