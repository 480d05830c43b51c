// Funerals sold in advance: a case's contracts, each contract's ledger, and the insurers, banks
// and trusts that fund them. Rates are percents a year.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "office/records/blocks.h"
#include "office/records/packed_date.h"

namespace qv::office {

// How a finance code funds a contract.
inline constexpr char FINANCE_INSURANCE = 'I';
inline constexpr char FINANCE_TRUST = 'T';
inline constexpr char FINANCE_CONTRACT = 'C';

// Who made the arrangement.
struct arranger_block {
    text<30> name;
    text<30> salutation;
    address_block address;
    text<12> phone;
    char title_code{};
    char suffix_code{};
};
static_assert(sizeof(arranger_block) == 164);

// The terms of a contract that is paid into a trust or to the funeral home itself.
struct trust_funding {
    packed_date opened_date;
    le<float> down_payment;
    packed_date first_payment_date;
    le<float> amount_financed;
    le<float> payment_amount;
    le<std::int16_t> payment_count;
    char payment_frequency{};
    le<float> interest_rate;
    le<float> final_payment;
    reserved<4> unused_1{};
    le<float> commission_rate;
    reserved<4> unused_2{};
    le<float> commission;
    char coupon_book{};
    char annual_statement{};
    char tax_form{};
    reserved<15> unused_3{};
    char account_kind{};  // savings, certificate or pooled
    char credit_life{};   // the balance is insured
    reserved<15> unused_4{};
};
static_assert(sizeof(trust_funding) == 82 && offsetof(trust_funding, interest_rate) == 23 &&
              offsetof(trust_funding, commission) == 43 &&
              offsetof(trust_funding, account_kind) == 65);

// The terms of a contract that an insurance policy pays for.
struct insurance_funding {
    le<float> commission_rate;
    reserved<4> unused_1{};
    le<float> commission;
    packed_date issue_date;
    le<std::int16_t> issue_age;
    char premium_frequency{};
    le<float> face_amount;
    text<2> plan;
    le<float> premium;
    le<float> interest_rate;
    text<2> years_to_pay;
    le<float> rider_premium;
    text<2> health_class;
    text<2> rider;
    char assigned{};  // to the funeral home
    char bank_draft{};
    char graded_benefit{};
    char paid_up{};
    reserved<16> unused_2{};
};
static_assert(sizeof(insurance_funding) == 63 && offsetof(insurance_funding, face_amount) == 19 &&
              offsetof(insurance_funding, interest_rate) == 29 &&
              offsetof(insurance_funding, assigned) == 43);

// The finance code's type says which half applies.
struct finance_details {
    trust_funding trust;
    insurance_funding insurance;
};

// File PNREC.
struct preneed_contract {
    reserved<9> unused_1{};
    text<30> name;              // the case's
    le<std::uint32_t> case_id;  // the digits of the case's social security number
    text<9> contract_number;
    packed_date date;
    le<std::int16_t> age;     // in years, when the contract was made
    text<15> account_number;  // or policy number
    text<3> director_code;
    le<float> value;
    le<float> guaranteed_amount;
    text<4> finance_code;
    arranger_block arranger;
    text<11> taxpayer_number;
    // Who is taxed on the interest: 'F'uneral home, 'B'eneficiary, 'A'rranger or 'N'obody.
    char interest_tax{};
    char irrevocable{};
    text<5> lead_source;
    reserved<15> unused_2{};
    finance_details finance;
};
static_assert(stored_layout<preneed_contract> && sizeof(preneed_contract) == 430);
static_assert(offsetof(preneed_contract, contract_number) == 43 &&
              offsetof(preneed_contract, director_code) == 73 &&
              offsetof(preneed_contract, arranger) == 88 &&
              offsetof(preneed_contract, interest_tax) == 263 &&
              offsetof(preneed_contract, finance) == 285);

// File PN.
struct preneed_transaction {
    reserved<7> unused{};
    le<std::int16_t> journal;  // leads the key by date; always 0
    text<9> contract_number;
    packed_date date;
    le<std::int16_t> code;
    le<float> amount;
    std::uint8_t interest_mark{};  // 1 when the interest calculation made it
    text<44> explanation;
    le<std::int32_t> id;  // given by the record manager
};
static_assert(stored_layout<preneed_transaction> && sizeof(preneed_transaction) == 77 &&
              offsetof(preneed_transaction, date) == 18);

// File PN_FNCE.
struct preneed_finance_record {
    reserved<9> unused{};
    text<4> code;
    text<35> name;
    std::array<text<35>, 3> address;
    text<14> phone;
    text<20> contact_name;
    text<11> tax_number;
    text<11> routing_number;
    char finance_type{};
    std::array<text<35>, 4> notes;
};
static_assert(stored_layout<preneed_finance_record> && sizeof(preneed_finance_record) == 350 &&
              offsetof(preneed_finance_record, phone) == 153 &&
              offsetof(preneed_finance_record, finance_type) == 209);

}  // namespace qv::office
