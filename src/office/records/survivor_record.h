// A survivor or relative of a case (file SUR).
#pragma once

#include <cstddef>
#include <cstdint>

#include "office/records/blocks.h"
#include "office/records/packed_date.h"

namespace qv::office {

// The sequence of a second, unlisted record that files a survivor under her maiden name.
inline constexpr std::uint8_t MAIDEN_COMPANION_SEQUENCE = 0;

struct survivor_record {
    text<35> name;        // "Last, First"; a '/' starts the maiden name
    text<35> salutation;  // the second line under the name
    address_block address;
    text<15> phone;
    text<2> relationship;  // a relationship code
    case_key owner;
    char deceased_mark{};  // 'N' living; 'Y' or 'D' deceased
    char obituary_mark{};  // list column O
    char title_code{};
    char suffix_code{};
    char mailing_mark{};      // list column M
    packed_date death_date;   // the case's
    std::uint8_t sequence{};  // place in the case's list, from 1
    le<std::int32_t> id;      // given by the record manager
    reserved<4> unused_zeros{};
    reserved<3> unused_blanks{};
    le<std::int16_t> location;  // the case's
};
static_assert(stored_layout<survivor_record> && sizeof(survivor_record) == 239);
static_assert(offsetof(survivor_record, phone) == 160 && offsetof(survivor_record, owner) == 177 &&
              offsetof(survivor_record, sequence) == 225 && offsetof(survivor_record, id) == 226);

}  // namespace qv::office
