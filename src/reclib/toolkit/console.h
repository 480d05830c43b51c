// The record programs' talk with the user: keys, with the clock on the top row and help on Esc,
// and the messages and questions of the status rows.
#pragma once

#include <string_view>

#include "office/records/packed_date.h"
#include "office/records/parameter_blocks.h"
#include "reclib/screen_ids.h"
#include "reclib/toolkit/display.h"

namespace qv::reclib {

inline constexpr key_code NO_KEY = 0;
inline constexpr key_code KEY_HELP_DONE = KEY_EXT + KEY_ESC;  // Esc has shown help
inline constexpr key_code KEY_FIND_NAME = 0x800;              // F2 in the name of a case

// Characters that any text position takes: F4 types the first two, F5 the third.
inline constexpr char MARK_RIGHT = U'►'_cp;
inline constexpr char MARK_LEFT = U'◄'_cp;
inline constexpr char MARK_SPECIAL = U'⌂'_cp;

inline constexpr int NO_TOPIC = 0;
// From here on Esc shows no help and is a key like any other.
inline constexpr int TOPIC_LOCATION = 900;

// What the user is doing, for help outside a field. A function key Fn gives 10 + n.
enum help_function : int {
    HELP_CASE_PAGE = 1,
    HELP_LOOKUP = 2,
    HELP_NOTECARD = 3,
    HELP_SAVE = 11,
    HELP_FIND = 12,
    HELP_QUIT = 13,
    HELP_PAGE_MENU = 17,
    HELP_MODEL = 18,
    HELP_ACCOUNTS = 19,
    HELP_TODO = 22,
    HELP_PRENEED_LIST = 23,
};

enum class answer { no, yes, quit };  // F3 quits
enum class asking {
    default_no,  // every key but Y and F3 is a no
    strict,      // waits for Y, N or F3
};

class console : public display {
public:
    explicit console(platform::machine& machine);

    // Waits for a key and keeps the clock going. `field` is the active field's number.
    key_code get_key(int field = 0);
    // The same without the clock.
    key_code read_key(int field = 0);

    // Waits for a key under the text. True for F3, with which the user gives up.
    bool show_message(std::string_view message);
    // A text that stays on a status row for a moment only; refuse() beeps as well.
    void show_briefly(int row, std::string_view message, double seconds);
    void refuse(int row, std::string_view message, double seconds);

    // The caller has shown the question.
    [[nodiscard]] answer ask_yes_no(asking manner);
    // Shows it on a status row first.
    [[nodiscard]] answer ask_yes_no(int row, std::string_view question, asking manner);

    void set_help(int topic, help_function function);
    office::packed_date today() const;

    office::help_block help{};
    screen_id current_screen = SCREEN_PAGE_1;

private:
    platform::milliseconds draw_clock();
    key_code translate(key_code key, int field);
    void call_help();
};

}  // namespace qv::reclib
