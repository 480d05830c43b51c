// The kinds of printer an office has (file qv.prn) and how a workstation uses them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/base/bytes.h"

namespace qv::office {

// What is being printed. The values index the tables below.
enum print_style : int { STYLE_DOCUMENT, STYLE_FORM, STYLE_REPORT, STYLE_ENVELOPE };
inline constexpr int STYLE_COUNT = 4;
inline constexpr std::string_view STYLE_LETTERS = "DFRE";

// Any other feed mode asks before each sheet.
inline constexpr char FEED_CONTINUOUS = 'C';
inline constexpr char FEED_SINGLE_SHEET = 'S';
inline constexpr char FEED_MANUAL = 'M';

// How the paper of one style goes through a printer.
struct paper_setting {
    char feed_mode{};
    le<std::int16_t> line_offset;  // added to every position
    le<std::int16_t> column_offset;
};

struct printer_slot {
    le<std::int16_t> printer_number;  // which record of qv.prn, from 0
    text<5> port;                     // "LPT1:"
    text<STYLE_COUNT> styles;         // the letters of the styles that it serves
    std::array<paper_setting, STYLE_COUNT> paper;
};
static_assert(sizeof(printer_slot) == 31 && offsetof(printer_slot, paper) == 11);

struct printer_record {
    text<20> name;
    std::array<text<68>, STYLE_COUNT> control_strings;  // sent when a style begins
    text<68> reset_string;                              // sent when printing ends
};
static_assert(stored_layout<printer_record> && sizeof(printer_record) == 360);

}  // namespace qv::office
