// The office's reference cards, one record file for each kind. An id is given by the record
// manager and is what a case's notecard_ref holds.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "office/records/blocks.h"

namespace qv::office {

using notecard_notes = std::array<text<30>, 4>;

// File FD.
struct director_record {
    reserved<9> unused_1{};
    text<3> code;
    text<30> name;
    contact_block contact;
    text<10> director_license;
    text<10> embalmer_license;
    reserved<14> unused_2{};
    notecard_notes notes;
};
static_assert(stored_layout<director_record> && sizeof(director_record) == 298 &&
              offsetof(director_record, director_license) == 144);

// File CLRGY.
struct clergy_record {
    reserved<9> unused{};
    le<std::int16_t> id;
    text<30> name;
    text<40> church;  // the card edits the first 30 characters
    text<16> denomination;
    contact_block home;
    contact_block office;
    notecard_notes notes;
};
static_assert(stored_layout<clergy_record> && sizeof(clergy_record) == 421 &&
              offsetof(clergy_record, denomination) == 81 &&
              offsetof(clergy_record, office) == 199);

// File DOCS: who certifies a death.
struct doctor_record {
    reserved<9> unused{};
    le<std::int16_t> id;
    text<30> name;
    contact_block home;
    contact_block office;
    text<16> license;
    notecard_notes notes;
};
static_assert(stored_layout<doctor_record> && sizeof(doctor_record) == 381 &&
              offsetof(doctor_record, office) == 143);

// File CEMT.
struct cemetery_record {
    reserved<9> unused{};
    le<std::int16_t> id;
    text<30> name;
    text<16> county;
    text<30> caretaker_name;
    contact_block caretaker;
    contact_block grounds;  // the cemetery's own address
    notecard_notes notes;
};
static_assert(stored_layout<cemetery_record> && sizeof(cemetery_record) == 411 &&
              offsetof(cemetery_record, grounds) == 189);

// File HOSP.
struct hospital_record {
    reserved<9> unused{};
    le<std::int16_t> id;
    text<30> name;
    contact_block contact;
    text<16> county;
    notecard_notes notes;
};
static_assert(stored_layout<hospital_record> && sizeof(hospital_record) == 279 &&
              offsetof(hospital_record, county) == 143);

// File TW: a trade-work client, billed in the family's place.
struct payor_record {
    reserved<9> unused{};
    text<9> number;
    text<30> name;
    text<30> contact_name;
    contact_block contact;  // the card's right column
    contact_block billing;  // its left column; statements go here
    notecard_notes notes;
};
static_assert(stored_layout<payor_record> && sizeof(payor_record) == 402 &&
              offsetof(payor_record, billing) == 180);

// File GROUP: a heading to gather cases under.
struct group_record {
    reserved<9> unused{};
    text<16> name;
    text<40> description;
};
static_assert(stored_layout<group_record> && sizeof(group_record) == 65);

// File VENDOR: who is paid a cash advance.
struct vendor_record {
    reserved<9> unused{};
    text<9> number;
    text<30> name;
    text<30> contact_name;
    contact_block contact;
    notecard_notes notes;
};
static_assert(stored_layout<vendor_record> && sizeof(vendor_record) == 300 &&
              offsetof(vendor_record, contact) == 78);

}  // namespace qv::office
