// The files that an office may edit to change its screens. A screen file has three lines for each
// row of the screen's field table: mask, label and help line. Line n of except.dat lists the
// fields of screen n that the office does without.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "reclib/entry/field_table.h"
#include "reclib/toolkit/console.h"

namespace qv::reclib {

std::string_view screen_file_name(screen_id screen);

class screen_files {
public:
    explicit screen_files(console& ui) : ui_(ui) {}

    // For the case program. False without sizes.scr, the initializer's word that all screen files
    // are there, or after a message.
    [[nodiscard]] bool init_screens();
    // For a program that has only these screens. False after a message.
    [[nodiscard]] bool init_screens(std::initializer_list<screen_id> screens);

    // The table with its texts and without the excepted fields. A file that cannot be read ends
    // the program through quit_program.
    field_table load_screen(screen_id screen, field_table fields);
    // Lets the next load_screen() read its file again, as changed since.
    void unload_screen();

    // Ends the program. Left empty, it ends it with exit code 0.
    std::function<void()> quit_program;

private:
    bool read_exceptions(screen_id first_screen);
    void show_open_error(screen_id screen, platform::dos_error error);
    void read_texts(screen_id screen);

    console& ui_;
    std::vector<std::vector<int>> exceptions_;  // by screen
    screen_id loaded_ = NO_SCREEN;
    std::string texts_;
};

}  // namespace qv::reclib
