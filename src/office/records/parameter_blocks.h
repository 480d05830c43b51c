// What a program shares with a child program that it waits for. The child reads the block and
// leaves its results in it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "office/records/blocks.h"
#include "office/records/packed_date.h"

namespace qv::office {

// For the help viewer `helper`.
struct help_block {
    le<std::int16_t> topic;
    le<std::int16_t> function;  // the function key or the screen that help is asked about
    le<std::int16_t> row;       // of the active field
    le<std::int16_t> column;
    text<13> book;
    text<81> answer;  // out: what the user picked
};
static_assert(stored_layout<help_block> && sizeof(help_block) == 102 &&
              offsetof(help_block, answer) == 21);

// A topic that lists codes, of which the user may pick one as the answer.
constexpr bool is_pick_topic(int topic) {
    return topic >= 200 && topic <= 299;
}
// What the viewer leaves in place of the topic when it has an answer.
inline constexpr std::int16_t HELP_ANSWERED = 1;

// For the folder editor `ted`.
struct ted_block {
    le<std::uint16_t> folder;  // in: the folder's index; out: its new mark
    case_key owner;
    text<14> folder_name;
    le<std::int16_t> error;  // out
};
static_assert(stored_layout<ted_block> && sizeof(ted_block) == 57 &&
              offsetof(ted_block, folder_name) == 41);

// For `hebdate`, which finds the Hebrew date of a death.
struct hebdate_block {
    packed_date death_date;
    char sunset{};    // 'B'efore or 'A'fter
    text<15> answer;  // out
};
static_assert(stored_layout<hebdate_block> && sizeof(hebdate_block) == 20);

inline constexpr std::int16_t RESERVATION_ACCEPTED = 1;

// For `invxfce`, which reserves merchandise for one line of a case.
struct invxfce_block {
    le<std::int16_t> code;         // in: the line's; out: that of the merchandise chosen
    text<24> description;          // out
    le<std::int16_t> reservation;  // in and out; 0: nothing is reserved
    le<float> cost;                // out, as are the next three
    le<float> amount;
    le<std::int16_t> quantity;
    text<4> stock_number;
    case_key owner;
    text<2> case_type;
    reserved<21> unused{};
    text<8> model;              // out
    text<30> details;           // in: the line's text as typed; out: more about a casket
    text<3> manufacturer_code;  // out
    le<std::int16_t> location;
    le<std::int16_t> result;  // in: the case's status letter; out: whether it was accepted
};
static_assert(stored_layout<invxfce_block> && sizeof(invxfce_block) == 149);
static_assert(offsetof(invxfce_block, reservation) == 26 && offsetof(invxfce_block, owner) == 42 &&
              offsetof(invxfce_block, model) == 104 && offsetof(invxfce_block, location) == 145);

}  // namespace qv::office
