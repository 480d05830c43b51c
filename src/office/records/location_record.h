// The settings of one of the funeral home's locations (file INFO). Rates are percents.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/base/bytes.h"

namespace qv::office {

// Bits of the interest options.
inline constexpr int INTEREST_ON_INTEREST = 1;
inline constexpr int INTEREST_FROM_CASE_DATE = 2;  // in place of the due date

// Which date a case and its balance forward are dated by.
inline constexpr int REFERENCE_DEATH_DATE = 0;
inline constexpr int REFERENCE_FUNERAL_DATE = 1;
inline constexpr int REFERENCE_DISPOSITION_DATE = 2;

struct location_record {
    text<50> firm_name;  // statements and the export take 40 characters
    text<40> address;    // lists name a location by it
    text<40> city_line;
    text<14> phone;
    le<float> tax_cap;  // the most of one item that is taxed locally
    le<float> tax_exemption;
    le<float> state_tax_rate;
    le<float> local_tax_rate;
    le<float> apr;                        // what new accounts are charged
    le<std::int16_t> grace_days;          // from the balance forward to the due date
    text<3> company_id;                   // in the bookkeeping program; blank: no link to it
    le<std::int16_t> bookkeeping_method;  // 100 times the method, plus its variant
    text<2> state_code;                   // chooses the tax rule
    reserved<10> unused_1{};
    std::array<text<8>, 3> passwords;  // blank-padded, the highest level first
    le<std::int16_t> number;           // from 0; a case holds it plus 1
    reserved<4> unused_2{};
    text<36> interest_template;  // see expand_template
    le<std::int16_t> interest_options;
    le<std::int16_t> allowances_are_discounts;  // 0: only those with an allowance code are
    le<std::int16_t> reference_date;
    le<std::int16_t> mark_settled;  // not 0: a paid account takes the settled status
    le<std::int16_t> statement_form;
    reserved<10> unused_3{};
    text<10> veteran_codes;  // the seven information codes that a new case starts with
};
static_assert(stored_layout<location_record> && sizeof(location_record) == 279);
static_assert(offsetof(location_record, tax_cap) == 144 &&
              offsetof(location_record, company_id) == 166 &&
              offsetof(location_record, passwords) == 183 &&
              offsetof(location_record, number) == 207 &&
              offsetof(location_record, interest_options) == 249 &&
              offsetof(location_record, statement_form) == 257);

}  // namespace qv::office
