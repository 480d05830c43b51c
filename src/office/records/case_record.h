// The first half of a case (file QV1): the deceased, the head of the arrangement and the totals
// of its account. The second half is in case_detail_record.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "office/records/blocks.h"
#include "office/records/packed_date.h"

namespace qv::office {

// A case's status letter.
inline constexpr char STATUS_AT_NEED = 'A';
inline constexpr char STATUS_PRENEED = 'P';
inline constexpr char STATUS_MODEL = 'M';             // a template for other cases
inline constexpr char STATUS_PAYOR_SUMMARY = 'C';     // gathers all the cases of one payor
inline constexpr char STATUS_RECEIVABLE = 'R';        // has a balance or unposted transactions
inline constexpr char STATUS_PAYOR_RECEIVABLE = 'T';  // the same, billed to a payor
inline constexpr char STATUS_SETTLED = 'S';
inline constexpr char STATUS_BAD_DEBT = 'B';        // settled by a write-off
inline constexpr char STATUS_DELETE_ACCOUNT = 'D';  // typed to delete all transactions

// The case type that is billed to a payor and bears no computed tax.
inline constexpr std::string_view CASE_TYPE_TRADE_WORK = "TW";

inline constexpr int MAX_REMINDER_LEVEL = 4;

// The money of a case. Rates are percents.
struct case_sums {
    // The memorandum of charges, as it stood when the account was opened.
    le<double> memorandum_total;
    le<double> state_tax;
    le<double> services;
    le<double> merchandise_cost;
    le<double> merchandise;
    le<double> cash_advances;
    le<double> allowances;  // all allowance lines: received, credits, discounts and any others
    le<double> local_tax;
    le<double> received_at_arrangement;
    le<double> apr;  // annual percentage rate of the account's interest
    le<double> state_tax_rate;
    le<double> local_tax_rate;
    le<double> tax_cap;
    le<double> tax_exemption;
    le<double> state_tax_base;
    le<double> local_tax_base;
    le<double> credits;
    le<double> discounts;

    // The account, kept up transaction by transaction.
    le<double> balance;
    le<double> finance_charges;
    le<double> account_credits;     // payments and credits, positive
    le<double> account_allowances;  // positive
    le<double> account_charges;
    le<double> account_state_tax;
    le<double> account_local_tax;

    le<double> subtotal;  // of the memorandum: services, merchandise and cash advances
};
static_assert(sizeof(case_sums) == 208 && offsetof(case_sums, apr) == 72 &&
              offsetof(case_sums, state_tax_base) == 112 && offsetof(case_sums, balance) == 144);

// Where the deceased lived. An office uses either the county or the township.
struct residence_block {
    text<29> street;
    text<27> city_state;
    reserved<3> unused{};
    text<18> county;
    text<18> township;
    text<10> zip;
    char place_kind{};  // city, village or township
    le<std::int16_t> years_in_county;
    text<8> resident_since;
    char inside_city_limits{};
    char on_farm{};
};
static_assert(sizeof(residence_block) == 118 && offsetof(residence_block, zip) == 95);

struct birthplace_block {
    text<15> country;
    text<27> city_state;
    reserved<3> unused{};
    text<18> county;
    char place_kind{};
};
static_assert(sizeof(birthplace_block) == 64);

struct death_place_block {
    text<27> city_state;
    reserved<3> unused{};
    char place_kind{};
    text<18> county;
    text<18> township;
};
static_assert(sizeof(death_place_block) == 67);

struct parent_block {
    text<30> name;  // a '/' starts the maiden name
    text<11> ssn;
    text<20> birthplace;
    packed_date birth_date;
    char deceased{};
};
static_assert(sizeof(parent_block) == 66);

struct case_record {
    char status{};
    case_key key;
    packed_date nosology_date;    // when the cause of death was certified
    packed_date case_date;        // set at every save; an account ages from it
    std::uint8_t preneed_flag{};  // 1 once the case has had the preneed status
    // A spare key for an office's own filing; no screen fills it.
    le<std::int16_t> filing_number;
    text<6> filing_code;
    packed_date preneed_date;
    le<std::int16_t> location;  // from 1: the location record's number plus 1
    text<16> group_name;
    text<3> director_code;
    text<9> payor_number;
    le<std::int32_t> ssn_number;  // the digits of ssn, set at every save
    case_sums sums;
    text<2> case_type;

    residence_block residence;
    char died_inside_city_limits{};
    packed_date birth_date;
    packed_date death_date;
    char hispanic_origin{};
    birthplace_block birthplace;
    char us_citizen{};
    char birth_record_seen{};
    text<15> age_at_death;  // years-months-days-hours-minutes
    death_place_block death_place;
    char marital_status{};  // '1' married, '2' never married, '3' widowed, '4' divorced
    char sex{};
    text<11> ssn;  // nnn-nn-nnnn
    text<9> race;
    text<16> ancestry;
    text<16> congregation;
    text<15> hebrew_death_date;
    char sunset{};                 // died 'B'efore or 'A'fter sunset
    std::uint8_t unposted_flag{};  // not 0 while transactions wait to be posted
    parent_block father;
    parent_block mother;
    le<std::int16_t> education_years;
    text<30> occupation;
    text<27> industry;
    le<std::int16_t> years_in_industry;
    text<27> employer;
    le<std::int16_t> years_with_employer;
    text<12> religion;
    reserved<30> unused_1{};

    le<std::int16_t> statement_copies;  // below 1 prints one
    le<std::int16_t> statements_printed;
    // 0: no reminder. A positive level rises with each statement, a negative one stays.
    le<std::int16_t> reminder_level;
    reserved<2> unused_2{};
    packed_date due_date;  // no interest before it
    reserved<9> unused_3{};

    bool is_payor_account() const { return case_type.raw() == CASE_TYPE_TRADE_WORK; }
};
static_assert(stored_layout<case_record> && sizeof(case_record) == 937);
static_assert(offsetof(case_record, nosology_date) == 40 &&
              offsetof(case_record, filing_number) == 49 && offsetof(case_record, location) == 61 &&
              offsetof(case_record, payor_number) == 82 && offsetof(case_record, sums) == 95);
static_assert(offsetof(case_record, residence) == 305 && offsetof(case_record, birth_date) == 424 &&
              offsetof(case_record, birthplace) == 433 &&
              offsetof(case_record, death_place) == 514 && offsetof(case_record, ssn) == 583);
static_assert(offsetof(case_record, hebrew_death_date) == 635 &&
              offsetof(case_record, father) == 652 && offsetof(case_record, occupation) == 786 &&
              offsetof(case_record, religion) == 874 &&
              offsetof(case_record, statement_copies) == 916 &&
              offsetof(case_record, due_date) == 924);

}  // namespace qv::office
