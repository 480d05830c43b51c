/*
 * Loads a script file into one cleaned string and finds the commands, blocks and parameters in it.
 * load_script() checks the name, the extension and the header line, then passes what follows
 * through clean_script_text(). The other functions keep no state: they take the text and indexes
 * into it, so an index holds only for the very text it was found in. A block's start goes into
 * find_block_end(), and both ends go into nth_param().
 */
#include "reportgen/script/script_text.h"

#include "platform/base/strings.h"
#include "platform/files/paths.h"

namespace qv::reportgen {
namespace {

constexpr std::string_view HEADER = "<QVRRSF>";
constexpr std::string_view EXTENSION = ".RSF";
constexpr char END_OF_TEXT = '\x1A';

script_load failed(std::string message, bool on_console = false) {
    return {.text = {}, .fault = script_fault{std::move(message), on_console}};
}

char closing_of(char opening) {
    switch (opening) {
        case '(': return ')';
        case '{': return '}';
        case '=': return '\n';
        default: return opening;
    }
}

}  // namespace

std::string clean_script_text(std::string_view text) {
    std::string clean;
    clean.reserve(text.size());
    for (std::size_t index = 0; index < text.size(); ++index) {
        const char character = text[index];
        if (character == END_OF_TEXT) {
            break;
        }
        if (text.substr(index, 2) == "//") {
            const std::size_t line_end = text.find('\n', index);
            // Stops one short of the newline, so that the loop's increment lands on it and it is
            // kept: a block opened by '=' needs it to end.
            index = (line_end == std::string_view::npos ? text.size() : line_end) - 1;
            continue;
        }
        clean += character == '\t' || character == '\r' ? ' ' : character;
    }
    return clean;
}

script_load load_script(const platform::file_system& files, std::string_view path) {
    platform::path_parts parts = platform::split_path(path);
    if (parts.name.empty()) {
        return failed(format("Error: Passed argument [%s] not a filename.", parts.name.c_str()));
    }
    // The extension carries its dot, here and in the comparison below.
    if (parts.extension.empty()) {
        parts.extension = EXTENSION;
    } else if (!equal_ignoring_case(parts.extension, EXTENSION)) {
        return failed("Error: File must have an extension of \".RSF\"");
    }
    const std::string full = parts.folder() + parts.file_name();
    if (!files.exists(full)) {
        return failed(format("Error: File [%s] not found.", full.c_str()));
    }
    const platform::dos_result<std::string> contents = files.read_file(full);
    if (!contents) {
        return failed(format("Error: File open failure, filename %s.", full.c_str()));
    }
    // Checked on the raw text, so the header must be the very first bytes, in this case exactly.
    if (!contents->starts_with(HEADER)) {
        return failed(format("Error: File [%s] is not a \"Tabulet\" script file.", full.c_str()));
    }
    // A file with nothing but the header line loads as an empty text, not as a fault.
    const std::size_t line_end = contents->find('\n');
    const std::string_view body = line_end == std::string::npos
                                      ? std::string_view()
                                      : std::string_view(*contents).substr(line_end + 1);
    return {.text = clean_script_text(body), .fault = std::nullopt};
}

std::optional<std::size_t> find_block_start(std::string_view text, std::size_t position) {
    const std::size_t start = text.find_first_of("{=(\"", position);
    return start == std::string_view::npos ? std::nullopt : std::optional(start);
}

// `start` must lie inside the text. A quote gives back its own index, and find_quote_end() finds
// its partner. A block opened by '=' on the last line gives text.size(), which is no readable
// index.
std::optional<std::size_t> find_block_end(std::string_view text, std::size_t start) {
    const char opening = text[start];
    if (opening == '"') {
        return start;
    }
    if (opening == '=') {
        const std::size_t line_end = text.find('\n', start);
        return line_end == std::string_view::npos ? text.size() : line_end;
    }
    const char closing = closing_of(opening);
    bool quoted = false;
    int depth = 0;
    // Begins on the opening character itself, which brings the depth to 1. Only brackets of the
    // same kind count: "(a(b)c)" goes 1, 2, 1, 0 and ends at index 6.
    for (std::size_t index = start; index < text.size(); ++index) {
        const char character = text[index];
        if (character == '"') {
            quoted = !quoted;
        } else if (!quoted && character == opening) {
            ++depth;
        } else if (!quoted && character == closing && --depth == 0) {
            return index;
        }
    }
    return std::nullopt;
}

std::optional<std::size_t> find_quote_end(std::string_view text, std::size_t quote) {
    const std::size_t end = text.find('"', quote + 1);
    return end == std::string_view::npos ? std::nullopt : std::optional(end);
}

std::size_t next_command(std::string_view text, std::size_t position, std::size_t end) {
    // Cutting only the tail keeps the indexes those of the whole text.
    const std::size_t found = text.substr(0, end).find('#', position);
    return found == std::string_view::npos ? end : found + 1;
}

// In "(NAME1, 0)" with n = 2, the comma at 6 moves `begin` to 7, and the end at 9 yields " 0",
// returned as "0". Quotes and trailing blanks stay. "()" has an empty first parameter and no
// second. The result points into `text`.
std::optional<std::string_view> nth_param(std::string_view text, std::size_t start, std::size_t end,
                                          int n) {
    std::size_t begin = start + 1;
    bool quoted = false;
    int number = 1;
    for (std::size_t index = begin; index <= end; ++index) {
        // The end acts as a last comma and is not read, since it may be text.size().
        const bool at_end = index == end;
        const char character = at_end ? '\0' : text[index];
        if (character == '"') {
            quoted = !quoted;
        }
        if (at_end || (character == ',' && !quoted)) {
            if (number == n) {
                std::string_view found = text.substr(begin, index - begin);
                while (found.starts_with(' ')) {
                    found.remove_prefix(1);
                }
                return found;
            }
            ++number;
            begin = index + 1;
        }
    }
    return std::nullopt;
}

bool begins_with_name(std::string_view text, std::size_t position, std::string_view name) {
    // substr() throws for a position beyond the size, hence the test first. What follows the name
    // is not looked at, so a longer word with the same beginning matches too.
    return position <= text.size() && equal_ignoring_case(text.substr(position, name.size()), name);
}

}  // namespace qv::reportgen
