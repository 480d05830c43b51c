// The second half of a case (file QV2), under the same key as its case_record: what is charged,
// military service, cause of death, the funeral and who pays for it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "office/records/blocks.h"
#include "office/records/folder_record.h"
#include "office/records/packed_date.h"

namespace qv::office {

// The first character of a line's description can be a mark that says how the line is taxed.
inline constexpr char MARK_TAXABLE = 0x10;
inline constexpr char MARK_TAXABLE_LOCALLY = 0x7F;
inline constexpr char MARK_TAX_FREE = 0x11;  // on an allowance: it lowers what is taxed

// How much of a line's description the pages show and edit.
inline constexpr int LINE_DESCRIPTION_WIDTH = 24;

// A service or an allowance. Allowances are positive too.
struct charge_line {
    le<std::int16_t> code;  // a transaction code
    text<26> description;
    le<float> amount;
};
static_assert(sizeof(charge_line) == 32);

// Money paid out on the family's behalf.
struct cash_advance_line {
    le<std::int16_t> code;
    text<26> description;
    le<float> amount;
    text<9> vendor_number;
};
static_assert(sizeof(cash_advance_line) == 41);

struct merchandise_line {
    le<std::int16_t> code;
    text<24> description;
    le<std::int16_t> reservation;  // the inventory's word for the item it holds; 0: none
    le<float> cost;
    le<float> amount;
    le<std::int16_t> quantity;
    text<4> stock_number;
};
static_assert(sizeof(merchandise_line) == 42 && offsetof(merchandise_line, amount) == 32);

// One period of military service.
struct enlistment_block {
    char component{};  // regular, reserve or guard
    packed_date entered_date;
    packed_date separated_date;
    text<10> service_number;
    text<21> organization;
    text<14> rank;
    reserved<7> unused{};
    char branch{};
    char discharge_papers_seen{};  // asked for the first enlistment only
    char discharge_kind{};
    text<21> entered_place;
    text<21> separated_place;
    text<14> decorations;
    char war{};
    le<std::int16_t> years_served;
};
static_assert(sizeof(enlistment_block) == 123 && offsetof(enlistment_block, branch) == 61 &&
              offsetof(enlistment_block, decorations) == 106);

// Who served; either letter opens the veteran window.
inline constexpr char VETERAN_DECEASED = 'D';
inline constexpr char VETERAN_SPOUSE = 'S';

// What a veteran's burial claim asks for.
struct veteran_block {
    // '0' to '6': whose name goes into each of seven places on the claim forms.
    text<7> information_codes;
    char who_served{};
    char marker_kind{};
    char religious_emblem{};
    text<30> flag_recipient;
    char drew_benefits{};
    le<std::int32_t> claim_number;
    char service_connection{};  // of the death: 'S' service-connected, 'N' not
    text<15> regional_office;
    text<30> served_as;  // the name in the service records, when it differs
    std::array<enlistment_block, 3> enlistments;
};
static_assert(sizeof(veteran_block) == 460 && offsetof(veteran_block, claim_number) == 41 &&
              offsetof(veteran_block, enlistments) == 91);

// The medical part of the death certificate.
struct nosology_block {
    std::array<text<9>, 4> intervals;  // from the onset of each cause to the death
    std::array<text<43>, 4> causes;    // the immediate cause first
    text<53> other_conditions;
    packed_date injury_date;
    time_of_day injury_time;
    char manner_of_death{};
    text<30> injury_description;
    text<19> injury_place;  // home, farm, street and so on
    text<30> injury_address;
    char injury_at_work{};
    text<10> coroner_case_number;
    packed_date filed_date;
    packed_date pronounced_date;
    time_of_day pronounced_time;
    packed_date attended_from;
    packed_date last_seen_alive;
    packed_date attended_to;
    packed_date coroner_notified_date;
    time_of_day coroner_notified_time;
    char autopsy_findings_used{};
    notecard_ref attending_doctor;
    char biopsy{};
    packed_date operation_date;
    char operation{};
    char organ_donor{};
    char pregnant{};
    char contagious{};
    char tobacco{};
    char alcohol{};
    char traffic_injury{};
    text<19> traffic_role;  // driver, passenger, pedestrian
    char pacemaker{};
    char radioactive_implant{};
    char hospice_care{};
    reserved<4> unused{};
};
static_assert(sizeof(nosology_block) == 469 && offsetof(nosology_block, injury_date) == 261 &&
              offsetof(nosology_block, pronounced_date) == 366 &&
              offsetof(nosology_block, attending_doctor) == 399 &&
              offsetof(nosology_block, traffic_role) == 443);

// Who gave the particulars of the deceased.
struct informant_block {
    text<35> name;  // a '/' starts the maiden name
    address_block address;
    text<30> salutation;
    text<2> relationship;  // a relationship code
    text<14> phone;
    char title_code{};
    char suffix_code{};
};
static_assert(sizeof(informant_block) == 173 && offsetof(informant_block, relationship) == 155);

// A service and the burial, cremation or removal that follows it.
struct disposition_block {
    packed_date service_date;
    packed_date disposition_date;
    notecard_ref cemetery;
    text<30> grave_location;
    text<30> remarks;
    text<30> service_description;
    time_of_day service_time;
    char method{};
    text<13> permit_number;
};
static_assert(sizeof(disposition_block) == 150 && offsetof(disposition_block, service_time) == 130);

struct casket_block {
    text<21> description;
    text<8> model;
    text<30> details;  // the page shows the first 21 characters
    text<3> manufacturer_code;
};
static_assert(sizeof(casket_block) == 62);

// An urn or a vault.
struct container_block {
    text<21> description;
    text<8> model;
};
static_assert(sizeof(container_block) == 29);

// A party responsible for the bill.
struct bill_to_block {
    text<30> name;
    address_block address;
    text<14> phone;
    text<16> relationship;  // in words
    text<30> salutation;
    char title_code{};
    char suffix_code{};
};
static_assert(sizeof(bill_to_block) == 182 && offsetof(bill_to_block, salutation) == 150);

struct case_detail_record {
    case_key key;
    std::array<charge_line, 18> services;
    std::array<charge_line, 8> allowances;
    std::array<cash_advance_line, 10> cash_advances;
    std::array<merchandise_line, 10> merchandise;
    std::array<text<75>, 4> account_notes;
    std::array<std::uint8_t, FOLDER_COUNT> folder_marks{};  // not 0: the folder is in use
    veteran_block veteran;

    notecard_ref hospital;
    notecard_ref certifier;
    char patient_status{};  // inpatient, emergency room, dead on arrival
    char facility_kind{};   // hospital, nursing home, residence
    char coroner_notified{};
    char certifier_kind{};  // physician, medical examiner, coroner
    text<17> pronounced_by;
    time_of_day death_time;
    char autopsy{};
    char cause_certified{};  // leaving this field offers the nosology window
    nosology_block nosology;
    informant_block informant;
    reserved<3> unused_1{};

    text<30> funeral_place;
    text<30> funeral_address;
    text<3> second_director_code;
    std::array<notecard_ref, 2> clergy;
    disposition_block funeral;
    std::array<disposition_block, 2> additional_dispositions;
    casket_block casket;
    container_block urn;
    container_block vault;
    bill_to_block bill_to;  // statements and envelopes go to this one
    bill_to_block second_bill_to;
    reserved<39> unused_2{};
};
static_assert(stored_layout<case_detail_record> && sizeof(case_detail_record) == 4335);
static_assert(offsetof(case_detail_record, allowances) == 615 &&
              offsetof(case_detail_record, cash_advances) == 871 &&
              offsetof(case_detail_record, merchandise) == 1281 &&
              offsetof(case_detail_record, folder_marks) == 2001 &&
              offsetof(case_detail_record, veteran) == 2037);
static_assert(offsetof(case_detail_record, hospital) == 2497 &&
              offsetof(case_detail_record, death_time) == 2582 &&
              offsetof(case_detail_record, nosology) == 2590 &&
              offsetof(case_detail_record, informant) == 3059);
static_assert(offsetof(case_detail_record, clergy) == 3298 &&
              offsetof(case_detail_record, funeral) == 3362 &&
              offsetof(case_detail_record, casket) == 3812 &&
              offsetof(case_detail_record, vault) == 3903 &&
              offsetof(case_detail_record, bill_to) == 3932);

}  // namespace qv::office
