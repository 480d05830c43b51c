// The groups of fields that several kinds of record have in common.
#pragma once

#include <cstdint>

#include "platform/base/bytes.h"

namespace qv::office {

// The letters of a field that answers a question; one never answered holds a blank or a zero.
inline constexpr char ANSWER_YES = 'Y';
inline constexpr char ANSWER_NO = 'N';

// What a case, and everything that belongs to it, is filed under.
struct case_key {
    text<30> name;  // "SURNAME, FIRST NAME"
    text<9> funeral_number;

    bool operator==(const case_key&) const = default;
};
static_assert(sizeof(case_key) == 39);

struct address_block {
    text<30> line_1;
    text<30> line_2;
    text<30> city_line;  // city, state and ZIP

    bool operator==(const address_block&) const = default;
};
static_assert(sizeof(address_block) == 90);

struct contact_block {
    address_block address;
    text<12> phone;
};
static_assert(sizeof(contact_block) == 102);

// A case's copy of a notecard's name. Cards may share a name, so the identifier decides.
struct notecard_ref {
    text<30> name;
    le<std::int16_t> id;  // 0: no card
};
static_assert(sizeof(notecard_ref) == 32);

// Hours, minutes and A or P, as in "09:30A".
using time_of_day = text<6>;

}  // namespace qv::office
