/*
 * Turns the text of a report script into a report description, or into the first fault met. The
 * main loop finds a command behind its '#', locates its block, dispatches on the name and goes on
 * behind the block. Commands with entries of their own walk them in the same manner, and groups do
 * so recursively. Parameters travel as views into the script's text, while what the report keeps
 * is copied into it. Bracketed field names are looked up in the dictionary during the parse and
 * checked against their record. A fault is thrown from wherever it is found and caught in the one
 * public function.
 */
#include "reportgen/script/parser.h"

#include <algorithm>
#include <array>

#include "platform/base/strings.h"
#include "reportgen/script/views.h"

namespace qv::reportgen {
namespace {

// Unwinds the parse at its first fault, which ends the program.
struct parse_stop {
    script_fault fault;
};

// The flag travels with the message and decides later whether the program prints it on the plain
// console or shows it in the desktop's message.
[[noreturn]] void fail(std::string message, bool on_console = false) {
    throw parse_stop{{std::move(message), on_console}};
}

// Sizes, rows and columns are 16-bit numbers.
constexpr int LARGEST_NUMBER = 32767;
// Bounds the gathering of arguments. A call needs exactly two, but more are collected so that a
// nested call among them can be recognised.
constexpr int MAX_FUNCTION_ARGUMENTS = 20;

constexpr std::array<std::string_view, 11> COMMANDS = {
    "STYLE", "CHANNEL",    "PAGE_WIDTH",  "PAGE_LENGTH", "PGOFF_TOP", "PGOFF_LEFT",
    "VIEW",  "PRE_PROMPT", "PAGE_HEADER", "PAGE_FOOTER", "FORM"};
// In the order of COMMANDS, because the index of the matched name is cast to this type.
enum command_index {
    CMD_STYLE,
    CMD_CHANNEL,
    CMD_PAGE_WIDTH,
    CMD_PAGE_LENGTH,
    CMD_PGOFF_TOP,
    CMD_PGOFF_LEFT,
    CMD_VIEW,
    CMD_PRE_PROMPT,
    CMD_PAGE_HEADER,
    CMD_PAGE_FOOTER,
    CMD_FORM,
};

// The index becomes the print_style, so the order here must follow that type.
constexpr std::array<std::string_view, 4> STYLES = {"DOCUMENT", "FORM", "REPORT", "ENVELOPE"};
// The order carries meaning: cmd_channel works out kind and port from the index, with four
// printers first, then four serial ports, then the screen and the file.
constexpr std::array<std::string_view, 10> CHANNELS = {"LPT1", "LPT2", "LPT3", "LPT4",   "COM1",
                                                       "COM2", "COM3", "COM4", "SCREEN", "FILE"};
// The index is cast to option_type, so the two orders have to agree.
constexpr std::array<std::string_view, 6> OPTION_TYPES = {"LOCATION", "DATE", "GROUP",
                                                          "NAME",     "FUNR", "STATUS"};
constexpr std::array<std::string_view, 3> PSEUDO_DATA = {"DATE", "TIME", "PAGE"};
constexpr std::array<std::string_view, 2> FUNCTIONS = {"DATE", "NONE"};
// The positions in this table are the case labels in parse_group; those of PSEUDO_DATA serve
// parse_data in the same way.
constexpr std::array<std::string_view, 5> GROUP_MEMBERS = {"FIELD", "OPT_CTRL", "FILTER", "GROUP",
                                                           "SUMMARY"};

// The bytes that @DATE, @TIME and @PAGE hold, which is what their DATA size gives.
constexpr int RUN_DATE_LENGTH = 5;
constexpr int RUN_TIME_LENGTH = 4;
constexpr int PAGE_NUMBER_LENGTH = 2;

// The first name of the table that the text at the position begins with.
template <std::size_t N>
std::optional<int> match(std::string_view text, std::size_t position,
                         const std::array<std::string_view, N>& names) {
    for (std::size_t index = 0; index < N; ++index) {
        if (begins_with_name(text, position, names[index])) {
            return static_cast<int>(index);
        }
    }
    return std::nullopt;
}

// Positions of the characters that open and close a block: its contents begin at start + 1, and
// the search for what follows resumes at end + 1.
struct block {
    std::size_t start;
    std::size_t end;
};

// A decimal number as the text begins with it, after blanks and an optional sign.
struct read_number {
    int value = 0;
    bool negative = false;
    std::size_t length = 0;  // of the digits
};

// The value comes without its sign, and the length leaves out blanks and sign: "  -120" gives 120,
// negative, length 3. Text without digits gives 0 with length 0, which is not a fault here.
read_number number_at(std::string_view text) {
    read_number number;
    std::size_t index = 0;
    while (index < text.size() && text[index] == ' ') {
        ++index;
    }
    if (index < text.size() && (text[index] == '-' || text[index] == '+')) {
        number.negative = text[index] == '-';
        ++index;
    }
    for (; index < text.size() && is_digit(text[index]); ++index, ++number.length) {
        // Limiting at each digit keeps the sum small enough for an int however long the number is:
        // 99999 passes through 9999 and ends at 32767.
        number.value = std::min(LARGEST_NUMBER, number.value * 10 + (text[index] - '0'));
    }
    return number;
}

// std::visit needs an overload for each kind of data, so a new kind does not compile until its
// length is given here. The 0 of the two function kinds is no real length, which is why parse_size
// refuses DATA for them.
int data_length_of(const field_data& data) {
    struct measure {
        int operator()(const literal_text& literal) const {
            return static_cast<int>(literal.characters.size());
        }
        int operator()(const record_field& field) const { return field.length; }
        int operator()(run_date) const { return RUN_DATE_LENGTH; }
        int operator()(run_time) const { return RUN_TIME_LENGTH; }
        int operator()(page_number) const { return PAGE_NUMBER_LENGTH; }
        int operator()(const date_call&) const { return 0; }
        int operator()(no_function) const { return 0; }
    };
    return std::visit(measure{}, data);
}

bool is_function(const field_data& data) {
    return std::holds_alternative<date_call>(data) || std::holds_alternative<no_function>(data);
}

// How many bytes a field of this type reads; nothing for a letter that no type has.
std::optional<int> bytes_read(char type, int length) {
    switch (type) {
        // Text alone goes by the dictionary's length; the other types have a fixed width, so an
        // 'i' reads 2 bytes whatever its entry says.
        case 's': return length;
        case 'i': return 2;
        case 'd':
        case 'f':
        case 'j': return 4;
        default: return std::nullopt;
    }
}

// Text and dictionary are borrowed and must outlive the parser. One object serves one parse, since
// the finished report is moved out of it.
class script_parser {
public:
    script_parser(std::string_view text, dictionary& fields) : text_(text), fields_(fields) {}

    report_description run_script_commands() {
        // The last closing brace of the script bounds the search for commands; what stands behind
        // it is not read.
        const std::size_t last_brace = text_.rfind('}');
        if (last_brace == std::string_view::npos) {
            fail("Error: End of block not found.");
        }
        std::size_t position = 0;
        for (;;) {
            const std::size_t name = next_command(text_, position, last_brace);
            if (name >= last_brace) {
                break;
            }
            // The block is located before the name is checked, so an unknown command without a
            // block is reported as a fault of the block.
            const block found = locate(name);
            const std::optional<int> command = match(text_, name, COMMANDS);
            if (!command) {
                fail("Error: Unrecognized command.");
            }
            dispatch(static_cast<command_index>(*command), found);
            // Going on behind the block keeps the entries inside it from being taken for commands.
            position = found.end + 1;
        }
        // Commands may come in a free order, so the page's size can be judged after the last of
        // them and not before.
        check_page();
        return std::move(report_);
    }

private:
    void dispatch(command_index command, const block& found) {
        switch (command) {
            case CMD_STYLE: cmd_style(found); break;
            case CMD_CHANNEL: cmd_channel(found); break;
            case CMD_PAGE_WIDTH: cmd_page_width(found); break;
            case CMD_PAGE_LENGTH: cmd_page_length(found); break;
            case CMD_PGOFF_TOP: cmd_pgoff_top(found); break;
            case CMD_PGOFF_LEFT: cmd_pgoff_left(found); break;
            case CMD_VIEW: cmd_view(found); break;
            case CMD_PRE_PROMPT: cmd_pre_prompt(found); break;
            case CMD_PAGE_HEADER: cmd_page_header(found); break;
            case CMD_PAGE_FOOTER: cmd_page_footer(found); break;
            case CMD_FORM: cmd_form(found); break;
        }
    }

    // Both failures end the parse, so callers may use the two positions without a test.
    block locate(std::size_t behind_hash) const {
        const std::optional<std::size_t> start = find_block_start(text_, behind_hash);
        if (!start) {
            fail("Error: Could not find begining of block.");
        }
        const std::optional<std::size_t> end = find_block_end(text_, *start);
        if (!end) {
            fail("Error: End of block not found.");
        }
        return {*start, *end};
    }

    // Parameters count from 1. The result is a view into the script's text, which `from` depends
    // on; `missing` lets a command name its own fault.
    std::string_view param(const block& found, int n,
                           const char* missing = "Error: Paramater location failure.") const {
        const std::optional<std::string_view> found_param =
            nth_param(text_, found.start, found.end, n);
        if (!found_param) {
            fail(missing);
        }
        return *found_param;
    }

    // The text from a parameter to the end of the script, for data that looks past its comma.
    std::string_view from(std::string_view part) const {
        // The distance between the two data pointers is the part's position, which has meaning
        // only while the part is a view into this same text. A copied string must not be passed.
        return text_.substr(static_cast<std::size_t>(part.data() - text_.data()));
    }

    // Calls `visit` with the position behind each '#' of the block that is not inside another.
    template <class Visit>
    void for_each_entry(const block& outer, Visit visit) const {
        // Starts behind the outer block's opening and jumps over each inner block, so a group with
        // a field and a nested group gives two visits. The nested group's own fields turn up when
        // parse_group walks that block.
        std::size_t position = outer.start + 1;
        for (;;) {
            const std::size_t name = next_command(text_, position, outer.end);
            if (name >= outer.end) {
                return;
            }
            const block inner = locate(name);
            visit(name, inner);
            position = inner.end + 1;
        }
    }

    void cmd_page_width(const block& found) {
        report_.page_width =
            limited_number(found, MAX_PAGE_WIDTH,
                           format("Error: Maximum page width is %d lines.", MAX_PAGE_WIDTH));
    }
    void cmd_page_length(const block& found) {
        report_.page_length =
            limited_number(found, MAX_PAGE_LENGTH,
                           format("Error: Maximum page length is %d lines.", MAX_PAGE_LENGTH));
    }
    void cmd_pgoff_top(const block& found) {
        report_.top_offset = limited_number(
            found, MAX_TOP_OFFSET,
            format("Error: Maximum offset from top margin is %d lines.", MAX_TOP_OFFSET));
    }
    void cmd_pgoff_left(const block& found) {
        report_.left_offset = limited_number(
            found, MAX_LEFT_OFFSET,
            format("Error: Maximum offset from left margin is %d.", MAX_LEFT_OFFSET));
    }

    void cmd_style(const block& found) {
        const std::optional<int> style = match(text_, found.start + 1, STYLES);
        if (!style) {
            fail("Error: Unrecognized style!");
        }
        report_.style = static_cast<office::print_style>(*style);
    }

    void cmd_channel(const block& found) {
        constexpr int PORTS = 4;
        const std::optional<int> channel = match(text_, found.start + 1, CHANNELS);
        if (!channel) {
            fail("Unrecognized output destination", true);
        }
        // COM2 has index 5: below 8 but not below 4, so it is serial, and 5 % 4 gives port 1,
        // counted from 0. SCREEN has index 8, which leaves FILE as the last case.
        if (*channel < 2 * PORTS) {
            report_.channel = {*channel < PORTS ? channel_kind::printer : channel_kind::serial,
                               *channel % PORTS};
        } else {
            report_.channel = {*channel == 2 * PORTS ? channel_kind::screen : channel_kind::file,
                               0};
        }
    }

    // Reads directly behind the block's opening. A minus sign is accepted before 0 and refused
    // before other values. A block without digits reads as 0, which check_page refuses later for
    // the width and the length.
    int limited_number(const block& found, int limit, std::string too_large) const {
        const read_number number = number_at(text_.substr(found.start + 1));
        if (number.negative && number.value != 0) {
            fail("Error: A page setting may not be negative.");
        }
        if (number.value > limit) {
            fail(std::move(too_large), true);
        }
        return number.value;
    }

    void check_page() const {
        if (report_.page_width < 1) {
            fail("Error: The page needs a PAGE_WIDTH of at least 1.");
        }
        if (report_.page_length < 1) {
            fail("Error: The page needs a PAGE_LENGTH of at least 1.");
        }
    }

    void cmd_view(const block& found) {
        const char* const missing = "Error: Paramaters required for set view function.";
        const std::string_view name = param(found, 1, missing);
        const std::string_view key = param(found, 2, missing);
        const std::string_view view_name = name.substr(0, name.find_first_of(", "));
        // A name that matches no view leaves the slot at the value it had.
        if (const std::optional<int> slot = match(view_name, 0, VIEW_NAMES)) {
            report_.view.slot = *slot;
        }
        report_.view.key_number = number_at(key).value;
        // Has to come before the catalogue is used with this slot.
        if (!view_has_file(report_.view.slot)) {
            fail(format("Error: View %s has no file.",
                        std::string(VIEW_NAMES[report_.view.slot]).c_str()));
        }
        const auto& file = office::record_file_catalogue[report_.view.slot];
        // A key exists when the file's specification holds at least one segment for its number.
        // The sign is tested apart, because the value does not show it: -1 would otherwise pass as
        // key 1.
        if (number_at(key).negative ||
            office::build_file_spec(file).segments_of(report_.view.key_number).empty()) {
            fail(format("Error: View %s has no key %s.",
                        std::string(VIEW_NAMES[report_.view.slot]).c_str(),
                        std::string(trim(key)).c_str()));
        }
    }

    void cmd_pre_prompt(const block& found) {
        // A title counts as the first entry of the block. Further on it is passed over without a
        // fault, as are entries with other names than GETOPT.
        bool first = true;
        for_each_entry(found, [&](std::size_t name, const block& entry) {
            if (first && begins_with_name(text_, name, "TITLE")) {
                const char* const missing = "Error: Paramater retreval failure in title.";
                const std::string_view title = param(entry, 1, missing);
                if (trim(title).empty()) {
                    fail(missing);
                }
                // Starts again from the script's text because a title may hold a comma, at which
                // the parameter ends. The opening character is skipped, and the title runs up to
                // the next quote.
                const std::string_view inside = from(title).substr(title.empty() ? 0 : 1);
                report_.title = std::string(inside.substr(0, inside.find('"')));
            } else if (begins_with_name(text_, name, "GETOPT")) {
                parse_getopt(entry);
            }
            first = false;
        });
    }

    void parse_getopt(const block& entry) {
        constexpr std::size_t NAME_LENGTH = 10;
        const std::string_view name = param(entry, 1);
        const std::string_view type = param(entry, 2);
        const std::optional<int> kind = match(type, 0, OPTION_TYPES);
        if (!kind) {
            fail("Error: Unrecognized option.");
        }
        // The name is cut to ten characters first and loses its trailing blanks afterwards.
        report_.options.push_back({std::string(trim_right(name.substr(0, NAME_LENGTH))),
                                   static_cast<option_type>(*kind)});
        // Summed while the options are read, so a list too long for the run window is refused
        // before a prompt is drawn.
        option_rows_ += option_rows(report_.options.back().type);
        if (option_rows_ > MAX_OPTION_ROWS) {
            fail(format("Error: The options take more than the %d rows of the run window.",
                        MAX_OPTION_ROWS));
        }
    }

    // The fields of a header or a footer, and how high it is.
    void parse_band(const block& found, std::vector<report_field>& fields, int& height,
                    int below_absolute) {
        // A relative row adds to the height and an absolute one sets a minimum. From 1, a field at
        // +2 gives 3, and one at row 4 then gives 5 in a header, where below_absolute is 1, or 7
        // in a footer, where it is 3. Entries other than FIELD are ignored.
        height = 1;
        for_each_entry(found, [&](std::size_t name, const block& entry) {
            if (begins_with_name(text_, name, "FIELD")) {
                fields.push_back(parse_field(entry));
                const place row = fields.back().row;
                height = row.relative ? height + row.value
                                      : std::max(height, row.value + below_absolute);
            }
        });
    }

    void cmd_page_header(const block& found) {
        parse_band(found, report_.header, report_.header_height, 1);
    }
    void cmd_page_footer(const block& found) {
        parse_band(found, report_.footer, report_.footer_height, 3);
    }

    void cmd_form(const block& found) {
        // Fields and groups share one list, which keeps them in the order of the script. Unlike a
        // header or footer, a form refuses other entries.
        for_each_entry(found, [&](std::size_t name, const block& entry) {
            if (begins_with_name(text_, name, "FIELD")) {
                report_.flow.push_back({parse_field(entry)});
            } else if (begins_with_name(text_, name, "GROUP")) {
                report_.flow.push_back({parse_group(entry, 1)});
            } else {
                fail("Error: Invalid function in form.");
            }
        });
    }

    report_group parse_group(const block& found, int depth) {
        // The form starts at depth 1 and each nested group adds one, so this test also bounds the
        // recursion.
        if (depth > MAX_GROUP_DEPTH) {
            fail(format("Error: Groups may lie at most %d deep.", MAX_GROUP_DEPTH));
        }
        report_group group;
        for_each_entry(found, [&](std::size_t name, const block& entry) {
            switch (match(text_, name, GROUP_MEMBERS).value_or(-1)) {
                case 0: {
                    report_field field = parse_field(entry);
                    // An absolute row 2 makes the group at least 3 high, while a relative one adds
                    // its value. The height of a nested group stays with that group and is not
                    // added here.
                    group.height = field.row.relative ? group.height + field.row.value
                                                      : std::max(group.height, field.row.value + 1);
                    group.members.push_back({std::move(field)});
                    break;
                }
                // A later control in the same group replaces an earlier one.
                case 1: group.control = parse_opt_ctrl(entry); break;
                case 3: group.members.push_back({parse_group(entry, depth + 1)}); break;
                case 2:
                case 4: break;  // FILTER and SUMMARY read nothing
                default: fail("Error: Unrecognized function in group.");
            }
        });
        return group;
    }

    option_control parse_opt_ctrl(const block& entry) {
        constexpr std::size_t NAME_LENGTH = 10;
        const std::string_view name = param(entry, 1);
        const std::string_view field = param(entry, 2);
        const std::string_view yes = param(entry, 3);
        // Tested here because dictionary_field drops the first character without looking at it.
        if (!field.starts_with('[')) {
            fail("Error: Control paramater must be a data field.");
        }
        // The name ends at its first blank or after ten characters. Without a blank, find gives
        // its largest value and the limit of ten applies.
        return {.name = std::string(name.substr(0, std::min(NAME_LENGTH, name.find(' ')))),
                .field = dictionary_field(from(field)),
                .yes = begins_with_name(yes, 0, "YES")};
    }

    report_field parse_field(const block& entry) {
        report_field field;
        // Parameters are read from the last to the first, because a size of DATA needs the length
        // of the data. With several faults in one field, the one met first in this order is
        // reported.
        field.data = parse_data(param(entry, 5), false);
        field.data_length = data_length_of(field.data);
        parse_justification(param(entry, 4), field);
        parse_size(param(entry, 3), field);
        field.column = parse_place(param(entry, 2));
        field.row = parse_place(param(entry, 1));
        return field;
    }

    static void parse_justification(std::string_view text, report_field& field) {
        // The first letter alone decides, in either case, so "left" counts as L. An empty
        // parameter becomes a zero character and is refused.
        const char letter = text.empty() ? '\0' : to_upper(text.front());
        if (letter != 'L' && letter != 'C' && letter != 'R') {
            fail("Error: Unrecognized justification.");
        }
        field.justification = letter;
    }

    static void parse_size(std::string_view text, report_field& field) {
        std::size_t index = 0;
        if (!text.empty() && is_digit(text.front())) {
            // The text begins with a digit here, so the count of digits is also the position where
            // the modifiers start. "8.2:0" gives size 8, and the rest sets 2 decimals and the fill
            // '0'.
            const read_number number = number_at(text);
            field.size = number.value;
            index = number.length;
        } else if (begins_with_name(text, 0, "DATA")) {
            if (is_function(field.data)) {
                fail("Error: Size of function return not known.");
            }
            field.size = field.data_length;
            index = 4;
            if (index < text.size() && text[index] == '+') {
                const read_number more = number_at(text.substr(index + 1));
                // "DATA+3" on @DATE gives 5 + 3 = 8. The sum is limited again, since both parts
                // can be large by themselves.
                field.size = std::min(LARGEST_NUMBER, field.size + more.value);
                index += 1 + more.length;
            }
        } else {
            fail("Error: Unrecognized size identifier.");
        }
        parse_size_modifiers(text.substr(index), field);
    }

    static void parse_size_modifiers(std::string_view text, report_field& field) {
        constexpr int MAX_DECIMALS = 20;
        // Each branch moves the index on or fails, so the loop ends. A colon as the last character
        // has no fill behind it and falls through to the fault.
        for (std::size_t index = 0; index < text.size();) {
            const char modifier = text[index];
            if (modifier == '.') {
                const read_number digits = number_at(text.substr(index + 1));
                field.decimals = std::min(MAX_DECIMALS, digits.value);
                index += 1 + digits.length;
            } else if (modifier == ':' && index + 1 < text.size()) {
                field.fill = text[index + 1];
                index += 2;
            } else if (modifier == ' ') {
                ++index;
            } else {
                fail("Error: Unrecognized size modifier.");
            }
        }
    }

    static place parse_place(std::string_view text) {
        // Trimmed first, so that a leading plus sign is found at the front: "+2" is two rows or
        // columns on from before, "5" is a fixed place. Text without digits gives 0.
        const std::string_view digits = trim(text);
        const read_number number = number_at(digits);
        if (number.negative) {
            fail("Error: A row or column may not be negative.");
        }
        return {number.value, digits.starts_with('+')};
    }

    field_data parse_data(std::string_view data, bool in_function) {
        // Runs on past the parameter's end, because a quoted text or a function call may hold
        // commas of its own.
        const std::string_view rest = from(data);
        switch (data.empty() ? '\0' : data.front()) {
            case '"': {
                const std::optional<std::size_t> end = find_quote_end(rest, 0);
                if (!end) {
                    fail("Error: End of block not found.");
                }
                // The closing quote's position less one is the length: in "Total, net" the quotes
                // lie at 0 and 11, which leaves 10 characters.
                return literal_text{std::string(rest.substr(1, *end - 1))};
            }
            case '#':
                // The flag is set while a function's first argument is parsed, so that a call
                // cannot lead into a further call.
                if (in_function) {
                    fail("Error: Nested functions not allowed.");
                }
                return parse_function(rest);
            case '@':
                switch (match(rest, 1, PSEUDO_DATA).value_or(-1)) {
                    case 0: return run_date{};
                    case 1: return run_time{};
                    case 2: return page_number{};
                    default: fail("Error: Unrecognized Pseudo data.");
                }
            case '[': return dictionary_field(rest);
            default: fail("Error: Unrecognized data type.");
        }
    }

    field_data parse_function(std::string_view call) {
        const std::optional<int> function = match(call, 1, FUNCTIONS);
        // NONE and unknown names alike give no_function, and their arguments are not looked at.
        if (!function || *function != 0) {
            return no_function{};
        }
        const block arguments = locate_in(call);
        std::vector<std::string_view> given;
        for (int n = 1; n <= MAX_FUNCTION_ARGUMENTS; ++n) {
            const std::optional<std::string_view> argument =
                nth_param(call, arguments.start, arguments.end, n);
            if (!argument) {
                break;
            }
            given.push_back(*argument);
        }
        // A call among the arguments splits them at its own commas: it is named before they are
        // counted.
        if (std::ranges::any_of(
                given, [](std::string_view argument) { return argument.starts_with('#'); })) {
            fail("Error: Nested functions not allowed.");
        }
        if (given.size() != 2) {
            fail("Error: Invalid argument list.");
        }
        date_call date;
        const field_data data = parse_data(given[0], true);
        // The run date or a record field of type 'j' is taken over; other data passes without a
        // fault and leaves the call's date at its default.
        if (std::holds_alternative<run_date>(data)) {
            date.date = run_date{};
        } else if (const auto* const field = std::get_if<record_field>(&data);
                   field != nullptr && field->type == 'j') {
            date.date = *field;
        }
        // The opening quote is optional, and the format ends at the next quote or with the
        // argument.
        const std::string_view format = given[1].substr(given[1].starts_with('"') ? 1 : 0);
        date.format = std::string(format.substr(0, format.find('"')));
        return date;
    }

    // The parentheses of a function call, as positions in the call's text.
    static block locate_in(std::string_view call) {
        const std::size_t start = call.find('(');
        const std::optional<std::size_t> end =
            start == std::string_view::npos ? std::nullopt : find_block_end(call, start);
        if (!end) {
            fail("Error: End of block not found.");
        }
        return {start, *end};
    }

    record_field dictionary_field(std::string_view bracketed) {
        constexpr std::size_t NAME_LENGTH = 16;
        const std::string_view inside = bracketed.substr(1);
        // The name ends at the closing bracket, or after 16 characters when the bracket comes
        // later.
        const std::string name(inside.substr(0, std::min(inside.find(']'), NAME_LENGTH)));
        office::dictionary_entry entry;
        const btrv_status status = fields_.find(name, entry);
        // A name that the dictionary does not hold is the script's fault and gets its own message;
        // other statuses are reported with the file and the number.
        if (is_not_found(status)) {
            fail("Error: Field name not found.");
        }
        if (status != BTRV_OK) {
            fail(format("Error: Database query failure. Filename %s, Error #: B%02d",
                        fields_.path().c_str(), status));
        }
        // The dictionary counts files from 1 and the catalogue from 0, so file 1 becomes slot 0.
        const record_field field{entry.file - 1, entry.offset, entry.length, entry.type};
        const std::optional<int> bytes = bytes_read(field.type, field.length);
        // The order of the tests matters: the slot is checked before it indexes the catalogue, and
        // the type before its byte count is used. A 'j' at offset 98 of a 100-byte record would
        // reach 102 and is refused.
        if (!view_has_file(field.file) || !bytes || field.offset < 0 || field.length < 1 ||
            field.offset + *bytes > office::record_file_catalogue[field.file].record_length) {
            fail(format("Error: Field [%s] lies outside its record.", name.c_str()));
        }
        return field;
    }

    std::string_view text_;
    dictionary& fields_;
    report_description report_;
    int option_rows_ = 0;
};

}  // namespace

// Only parse_stop is turned into a result; other exceptions, such as a lack of memory, pass on to
// the caller.
parse_result parse_report(std::string_view text, dictionary& fields) {
    try {
        return script_parser(text, fields).run_script_commands();
    } catch (const parse_stop& stop) {
        return stop.fault;
    }
}

}  // namespace qv::reportgen
