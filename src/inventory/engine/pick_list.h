// Every list of the inventory: five records of one file at a time in a framed window, in the
// order of one key, with a bar over the current one. The engine moves the bar and pages; every
// other key goes to the list's owner, which finds the highlighted record in the list's buffer.
//
// Lists read a run of records whose key begins alike, which a filter may thin out: the opening
// fill and every movement read past the records that the filter refuses, and stop at the end of
// the run, so every record of the list can be reached and no list reads further than its run.
#pragma once

#include <array>
#include <functional>
#include <span>
#include <string>

#include "office/files/btrv_file.h"
#include "winlib/desktop.h"

namespace qv::inventory {

// How a value of the record is shown.
enum class column_type : char {
    text = 's',
    date = 'D',     // mm/dd/yy
    money = 'm',    // float with two decimals
    money_3 = 'M',  // with three
    long_number = 'l',
    int16 = 'i',
    uint16 = 'u',
    location_number = 'L',  // an int16 counted from 0, shown counted from 1
};

struct list_column {
    column_type type;
    bool padded;  // a blank on each side
    std::size_t offset;
    int width;
};

// What the owner's key callback returns, besides a key that the engine then handles as struck.
inline constexpr int LIST_KEY_TAKEN = 0;
inline constexpr int LIST_CLOSE = -1;
inline constexpr int LIST_RESTART = -2;  // from the key template again
inline constexpr int LIST_REREAD = -3;   // the highlighted row, after an edit

inline constexpr int LIST_ROWS = 5;
inline constexpr winlib::colour LIST_BAR = winlib::GREY_ON_BLUE;
inline constexpr winlib::colour LIST_TITLE = 31;

struct list_descriptor {
    winlib::colour frame_colour = winlib::CYAN;
    winlib::colour header_colour = winlib::WHITE;
    winlib::colour footer_colour = winlib::WHITE;
    winlib::colour title_colour = LIST_TITLE;
    int top = 0;  // of the interior
    int left = 0;
    int key_number = 0;
    std::function<void()> on_open;
    std::function<void()> on_close;
    std::function<void()> show_status;  // before each key wait
    std::function<int(key_code)> on_key;
    std::function<bool()> filter;  // on the record in the buffer; none passes every record
    // Whether the record in the buffer still belongs to the run that the list reads, which the
    // filter may thin out; reading stops at the first that does not. None: the whole file.
    std::function<bool()> in_run;
    std::string key_template;  // the bytes of the key to start from
    std::string title;
    std::string header;
    std::string footer;
    // Said when the highlighted record was removed at another workstation since the list showed
    // it; none: the record manager's error. The list is filled again either way.
    std::string gone_notice;
    std::span<const list_column> columns;
    office::btrv_file* file = nullptr;
    byte_span record;  // the file's record buffer, which the columns describe
};

// The row's text: the columns joined by a box line, or blanks for an empty row.
std::string list_row_text(std::span<const list_column> columns, const_byte_span record);

// Runs the list until the key callback closes it. The screen under it comes back.
void pick_list(winlib::desktop& ui, const platform::idle_task& idle, list_descriptor& list);

}  // namespace qv::inventory
