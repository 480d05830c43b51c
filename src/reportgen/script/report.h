// A report as its script describes it: the page, the file to walk, the prompts and the fields.
// Nothing here reads a record or touches the screen; the page engine turns it into text.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "office/records/printers.h"

namespace qv::reportgen {

inline constexpr int MAX_PAGE_WIDTH = 160;
inline constexpr int MAX_PAGE_LENGTH = 60;
inline constexpr int MAX_TOP_OFFSET = 10;
inline constexpr int MAX_LEFT_OFFSET = 10;

enum class channel_kind { printer, serial, screen, file };

struct output_channel {
    channel_kind kind = channel_kind::printer;
    int port = 0;  // 0 is LPT1 or COM1
};

// A field of a record as the dictionary places it. `file` is the view slot that holds it.
struct record_field {
    int file = 0;
    int offset = 0;
    int length = 0;
    char type = 's';  // 's' text, 'i' int16, 'd' int32, 'f' float, 'j' packed date

    bool operator==(const record_field&) const = default;
};

// The data that a field shows.
struct literal_text {
    std::string characters;
};
struct run_date {};   // @DATE: the day the program started
struct run_time {};   // @TIME: the time it started
struct page_number {  // @PAGE
};
// #DATE(data, "format"). `date` is nothing when the data is no date, which shows nothing.
struct date_call {
    std::variant<std::monostate, run_date, record_field> date;
    std::string format;
};
// NONE, and any function that the table lacks: an empty text.
struct no_function {};

using field_data = std::variant<literal_text, record_field, run_date, run_time, page_number,
                                date_call, no_function>;

// A row or a column: relative to the current position, or from the page's first.
struct place {
    int value = 0;
    bool relative = false;
};

struct report_field {
    place row;
    place column;
    int size = 0;
    int decimals = 0;
    char fill = '\0';  // none
    char justification = 'L';
    field_data data;
    int data_length = 0;
};

// OPT_CTRL: read and kept, and printed by nothing.
struct option_control {
    std::string name;
    record_field field;
    bool yes = false;
};

struct flow_member;

// Its members are placed once for each record of the view.
struct report_group {
    int height = 0;
    std::optional<option_control> control;
    std::vector<flow_member> members;
};

struct flow_member {
    std::variant<report_field, report_group> item;
};

enum class option_type { location, date, group, name, funeral_number, status };

struct report_option {
    std::string name;
    option_type type = option_type::location;
};

// The rows of the run window that an option's prompts take at most: a period asks its kind, then
// a month or a quarter, then the year; a status asks nothing.
constexpr int option_rows(option_type type) {
    return type == option_type::date ? 3 : type == option_type::status ? 0 : 1;
}

// The view slots, and the key of the view's file that the records come in the order of.
struct report_view {
    int slot = 0;
    int key_number = 0;
};

struct report_description {
    office::print_style style = office::STYLE_DOCUMENT;
    output_channel channel;
    int page_width = 0;
    int page_length = 0;
    int top_offset = 0;
    int left_offset = 0;
    report_view view;
    std::optional<std::string> title;
    std::vector<report_option> options;
    std::vector<report_field> header;
    int header_height = 1;
    std::vector<report_field> footer;
    int footer_height = 1;
    std::vector<flow_member> flow;
};

}  // namespace qv::reportgen
