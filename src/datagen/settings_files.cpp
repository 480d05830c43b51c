/*
 * Turns the text sources of the colour and printer settings into the raw bytes of fixed records.
 * parse_sections cuts the source up, the helpers look each name up in a table whose positions
 * double as indices, and the filled records are returned as strings of bytes. A name, colour or
 * escape that does not fit goes to reject, which throws, so no partly filled file comes back.
 */
#include "datagen/settings_files.h"

#include <charconv>

#include "datagen/sections.h"
#include "office/records/config_record.h"
#include "office/records/printers.h"

namespace qv::datagen {
namespace {

using office::colour_set;
using office::printer_record;

// The position is the colour's number, and the first eight are also the backgrounds, so the order
// is part of the file format.
constexpr std::array<std::string_view, 16> COLOUR_NAMES = {
    "black",      "blue",           "green",     "cyan",        "red",          "magenta",
    "brown",      "grey",           "dark grey", "bright blue", "bright green", "bright cyan",
    "bright red", "bright magenta", "yellow",    "white"};
constexpr std::size_t BACKGROUND_COUNT = 8;

// Same order as the member pointers in parse_colour_set, which are picked by the index found here.
constexpr std::array<std::string_view, 7> COLOUR_USES = {
    "bars", "markers", "menu_text", "cell", "highlighted_cell", "chosen_cell", "message"};

// The position is the style's index in control_strings; "reset" stands last, at STYLE_COUNT, and
// goes to a field of its own.
constexpr std::array<std::string_view, office::STYLE_COUNT + 1> PRINTER_STRINGS = {
    "document", "form", "report", "envelope", "reset"};

std::size_t index_in(std::span<const std::string_view> names, std::string_view name) {
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) {
        reject("not allowed here", name);
    }
    return static_cast<std::size_t>(found - names.begin());
}

// Background times 16 plus foreground: "yellow on blue" is 1 * 16 + 14 = 30. Without " on " the
// whole value is the foreground, on black.
std::int16_t parse_colour(std::string_view value) {
    constexpr std::string_view ON = " on ";
    const std::size_t on = value.find(ON);
    const std::size_t background = on == std::string_view::npos
                                       ? 0
                                       : index_in(std::span(COLOUR_NAMES).first(BACKGROUND_COUNT),
                                                  value.substr(on + ON.size()));
    return static_cast<std::int16_t>(background * COLOUR_NAMES.size() +
                                     index_in(COLOUR_NAMES, value.substr(0, on)));
}

colour_set parse_colour_set(const section& source) {
    colour_set set;
    const std::array uses = {&set.bars,   &set.markers,          &set.menu_text,
                             &set.cell,   &set.highlighted_cell, &set.chosen_cell,
                             &set.message};
    if (source.settings.size() != uses.size()) {
        reject("a set has seven colours", source.title);
    }
    for (const auto& [name, value] : source.settings) {
        *uses[index_in(COLOUR_USES, name)] = parse_colour(value);
    }
    return set;
}

// Sets are found by title, "colour 0", "colour 1" and so on, so their order in the source is free,
// and sections of the other kind are passed over.
void fill_sets(std::span<colour_set> sets, const char* kind, const std::vector<section>& sections) {
    for (std::size_t number = 0; number < sets.size(); ++number) {
        const std::string title = format("%s %zu", kind, number);
        const auto found = std::ranges::find(sections, title, &section::title);
        if (found == sections.end()) {
            reject("missing", title);
        }
        sets[number] = parse_colour_set(*found);
    }
}

// Takes what follows a backslash off the text.
char take_escape(std::string_view& rest) {
    if (rest.starts_with('e') || rest.starts_with('\\')) {
        const char byte = rest.front() == 'e' ? '\x1B' : '\\';
        rest.remove_prefix(1);
        return byte;
    }
    unsigned char byte = 0;
    // Exactly two hexadecimal digits must follow the x: "x1B" gives 27, while "x4G" stops after
    // one digit and is refused, as is a zero byte. The tests on the left keep the reads inside the
    // text.
    if (!rest.starts_with('x') || rest.size() < 3 ||
        std::from_chars(&rest[1], rest.data() + 3, byte, 16).ptr != rest.data() + 3 || byte == 0) {
        reject("cannot follow a backslash", rest);
    }
    rest.remove_prefix(3);
    return static_cast<char>(byte);
}

std::string unescape(std::string_view rest) {
    std::string bytes;
    // take_escape shortens the same view, so the loop goes on behind the escape. A backslash at
    // the very end leaves it an empty rest, which it rejects.
    while (!rest.empty()) {
        const char first = rest.front();
        rest.remove_prefix(1);
        bytes += first == '\\' ? take_escape(rest) : first;
    }
    return bytes;
}

printer_record parse_printer(const section& source) {
    printer_record printer;
    if (source.title.size() > printer.name.size()) {
        reject("too long", source.title);
    }
    printer.name = text<20>::padded(source.title);
    for (const auto& [name, value] : source.settings) {
        const std::size_t style = index_in(PRINTER_STRINGS, name);
        auto& field =
            style < office::STYLE_COUNT ? printer.control_strings[style] : printer.reset_string;
        const std::string bytes = unescape(value);
        // A title may fill the name field, but a control string has to stay at least one byte
        // shorter than its own. The length counts after unescaping, so "\x1B" is one byte.
        if (bytes.size() >= field.size()) {
            reject("too long", value);
        }
        field = text<68>(bytes);
    }
    return printer;
}

}  // namespace

std::string compile_colours(std::string_view source) {
    const std::vector<section> sections = parse_sections(source);
    office::config_record config;
    fill_sets(config.colour_sets, "colour", sections);
    fill_sets(config.monochrome_sets, "monochrome", sections);
    return std::string(as_characters(bytes_of(config)));
}

std::string compile_printers(std::string_view source) {
    std::string file;
    // One record per section, in source order, with nothing between them; an empty source makes an
    // empty file.
    for (const section& definition : parse_sections(source)) {
        file += as_characters(bytes_of(parse_printer(definition)));
    }
    return file;
}

}  // namespace qv::datagen
