// One line of a case's account (file AR).
#pragma once

#include <cstddef>
#include <cstdint>

#include "office/records/blocks.h"
#include "office/records/packed_date.h"
#include "office/records/transaction_codes.h"

namespace qv::office {

// The posted word: whether the bookkeeping files have the transaction.
inline constexpr std::int16_t UNPOSTED = 1;
inline constexpr std::int16_t POSTED = -1;

struct ar_transaction {
    case_key owner;
    packed_date date;
    text<44> explanation;
    le<float> amount;  // charges positive, payments and credits negative
    le<std::int16_t> code;
    text<4> stock_number;  // this, the cost and the quantity: merchandise only
    le<float> cost;
    le<std::int16_t> quantity;
    le<std::int16_t> posted;
    le<float> exemption;  // the part of the amount above the location's tax cap
    reserved<16> unused_1{};
    text<9> payor_number;
    le<std::int32_t> id;  // given by the record manager
    reserved<7> unused_2{};
    le<std::int16_t> journal;  // leads the key by date; always 0

    bool is_unposted() const { return posted > 0; }
};
static_assert(stored_layout<ar_transaction> && sizeof(ar_transaction) == 147);
static_assert(offsetof(ar_transaction, amount) == 87 && offsetof(ar_transaction, posted) == 103 &&
              offsetof(ar_transaction, payor_number) == 125 && offsetof(ar_transaction, id) == 134);

}  // namespace qv::office
