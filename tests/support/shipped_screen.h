// The check that every entry screen must pass: its texts and its field table agree, and all of it
// fits on the screen.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "reclib/entry/field_table.h"
#include "reclib/toolkit/console.h"

namespace qv::testing {

// What the program's frame leaves for fields.
inline constexpr platform::box INSIDE_THE_FRAME = {1, 1, 78, 20};

// A line for each fault of a table that has its texts.
std::vector<std::string> faults_of(const reclib::field_table& fields, const platform::box& area);

// For a table with texts of its own.
void expect_sound_fields(const reclib::field_table& fields,
                         const platform::box& area = INSIDE_THE_FRAME);

// For a table of `count` fields whose texts are in the screen file that an installation ships.
void expect_sound_screen(reclib::screen_id screen, reclib::field_table fields, int count,
                         const platform::box& area = INSIDE_THE_FRAME);

// Makes a screen's table as its program does, on the machine given, and hands it to the check
// while the records that it edits live.
using table_check = std::function<void(reclib::field_table)>;
using table_builder = std::function<void(platform::machine&, const table_check&)>;

// The same for a table that a program builds.
void expect_sound_screen(reclib::screen_id screen, int count, const table_builder& build,
                         const platform::box& area = INSIDE_THE_FRAME);

}  // namespace qv::testing
