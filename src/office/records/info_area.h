// The settings that a program runs with: those of a location and those of its workstation.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "office/records/location_record.h"
#include "office/records/printers.h"

namespace qv::office {

inline constexpr int PRINTER_SLOTS = 5;

// What a main-menu entry runs; it ends with a zero byte.
using menu_command = text<39>;

struct user_settings {
    std::array<printer_slot, PRINTER_SLOTS> printers;
    le<std::int16_t> statement_copies;  // what a new case takes
    le<std::int16_t> enhanced_keyboard;
    le<std::int16_t> idle_minutes;  // until the menu's screen saver; 0: never
    reserved<6> unused_1{};
    menu_command word_processing_command;  // entry E
    menu_command bookkeeping_command;      // entry F; the transfer files go to its directory
    menu_command data_finder_command;      // entry G
    menu_command extra_command;            // entry K, which has no label
    menu_command inventory_command;        // entry I; empty: the suite's own inventory
    reserved<39> unused_2{};
};
static_assert(sizeof(user_settings) == 401);

// Also the layout of the station file info.NNN, whose location part is only room.
struct info_area {
    location_record location;
    user_settings user;
};
static_assert(stored_layout<info_area> && sizeof(info_area) == 680);
static_assert(offsetof(info_area, user.statement_copies) == 434 &&
              offsetof(info_area, user.word_processing_command) == 446 &&
              offsetof(info_area, user.inventory_command) == 602);

}  // namespace qv::office
