// The file QVCFG in the data directory: the menu's colours and the backup's options.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/base/bytes.h"

namespace qv::office {

inline constexpr int WORKSTATION_COUNT = 100;

// Indexes into the window library's palette.
struct colour_set {
    reserved<31> unused_1{};
    le<std::int16_t> bars;     // the top and bottom bars and all that stands on them
    le<std::int16_t> markers;  // of the message area
    le<std::int16_t> menu_text;
    le<std::int16_t> cell;
    le<std::int16_t> highlighted_cell;
    le<std::int16_t> chosen_cell;
    le<std::int16_t> message;
    reserved<10> unused_2{};
};
static_assert(stored_layout<colour_set> && sizeof(colour_set) == 55 &&
              offsetof(colour_set, message) == 43);

struct backup_options {
    le<std::int16_t> data_only;              // 0: the programs too
    le<std::int16_t> bookkeeping_data_only;  // the same for the bookkeeping program
    le<std::int16_t> drive;                  // 0 is A:, 1 is B:
    reserved<2> unused{};
};

struct config_record {
    reserved<16> unused_1{};
    std::array<std::uint8_t, WORKSTATION_COUNT> colour_set_numbers{};
    std::uint8_t stock_needed{};  // not 0: the main menu says so
    backup_options backup;
    reserved<387> unused_2{};
    // By set number; set 0 also stands in for the numbers that have none.
    std::array<colour_set, 2> monochrome_sets;
    std::array<colour_set, 10> colour_sets;
};
static_assert(stored_layout<config_record> && sizeof(config_record) == 1172);
static_assert(offsetof(config_record, stock_needed) == 116 &&
              offsetof(config_record, backup.drive) == 121 &&
              offsetof(config_record, monochrome_sets) == 512 &&
              offsetof(config_record, colour_sets) == 622);

}  // namespace qv::office
