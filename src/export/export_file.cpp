/*
 * Builds the text that hands a case over: a header, then one value a line. export_file_contents
 * sends one export_lines object through three add functions, whose order is the order of the file,
 * and takes the finished text out at the end. The number of lines must not depend on the data,
 * since a reader can tell a value by its position alone. So a missing notecard still gets its
 * lines, filled with fixed words, and an unknown code gives an empty or fixed text.
 */
#include "export/export_file.h"

#include <array>
#include <ranges>

#include "office/dates.h"
#include "office/names.h"

namespace qv::exporter {
namespace {

using namespace office;

struct code_text {
    std::string_view code;
    std::string_view text;
};

// FA and FE share one text, so a reader of the file can't tell these two codes apart.
constexpr std::array<code_text, 10> CASE_TYPES = {{
    {"FA", "Full Adult"},
    {"PA", "Partial Adult"},
    {"CH", "Child"},
    {"FE", "Full Adult"},
    {"IN", "Indigent"},
    {"DD", "Direct Disposition"},
    {"SI", "Ship In"},
    {"SO", "Ship Out"},
    {"TW", "Trade Work"},
    {"MI", "Miscellaneous"},
}};

constexpr std::array<code_text, 4> MARITAL_STATUSES = {{
    {"1", "Married"},
    {"2", "Never married"},
    {"3", "Widowed"},
    {"4", "Divorced"},
}};

constexpr std::array<code_text, 2> SEXES = {{{"M", "Male"}, {"F", "Female"}}};

// The code must match exactly, upper case included; the first matching row counts.
std::string_view text_for(std::span<const code_text> table, std::string_view code,
                          std::string_view otherwise) {
    const auto found = std::ranges::find(table, code, &code_text::code);
    return found == table.end() ? otherwise : found->text;
}

// Collects the lines. A stored CR or LF would end a line early and shift every later one, so
// it goes as a blank.
class export_lines {
public:
    void add(std::string_view value) {
        for (const char character : value) {
            contents_ += character == '\r' || character == '\n' ? ' ' : character;
        }
        // Added for an empty value too, which keeps its place as an empty line.
        contents_ += "\r\n";
    }
    // At most `width` characters, up to a zero byte.
    template <std::size_t N>
    void add(const text<N>& value, std::size_t width = N) {
        add(value.view().substr(0, width));
    }
    void add(packed_date date) { add(date_to_text(date)); }
    void add(std::int16_t number) { add(format("%d", number)); }

    // Moves the text out, so it belongs after the last add.
    std::string take() { return std::move(contents_); }

private:
    std::string contents_;
};

// Hours, minutes and A or P, read as "%sM": "09:30A" is " 9:30AM".
std::string funeral_time(const time_of_day& stored) {
    std::string time = stored.str();
    // A blank instead of the zero keeps the width: "11:30A" becomes "11:30AM", seven characters
    // like " 9:30AM".
    if (time.starts_with('0')) {
        time.front() = ' ';
    }
    return time + 'M';
}

void add_people(export_lines& lines, const export_sources& from) {
    lines.add(trim_right(name_first_last(from.head.key.name.view())));
    lines.add(from.head.key.funeral_number);
    // Stored bytes that make no calendar date are replaced by an empty date, so they don't reach
    // the text as a false one.
    lines.add(is_calendar_date(from.head.preneed_date) ? from.head.preneed_date : packed_date{});
    lines.add(from.location.firm_name, 40);
    lines.add(from.location.address);
    lines.add(from.location.city_line);
    lines.add(from.location.phone);
    // Without a director's card the line holds the bare title.
    lines.add(from.director ? name_first_last(from.director->name.view()) : "Funeral Director");
    lines.add(from.detail.funeral.service_description);
    lines.add(case_type_text(from.head.case_type.raw()));
}

void add_vital_statistics(export_lines& lines, const case_record& head) {
    lines.add(head.residence.street);
    lines.add(head.residence.city_state);
    lines.add(head.residence.county);
    lines.add(head.residence.township);
    lines.add(head.residence.zip);
    lines.add(head.birth_date);
    lines.add(head.death_date);
    lines.add(head.birthplace.country);
    lines.add(head.birthplace.city_state);
    lines.add(head.birthplace.county);
    lines.add(head.age_at_death);
    lines.add(head.death_place.city_state);
    lines.add(head.death_place.county);
    lines.add(head.death_place.township);
    lines.add(marital_status_text(head.marital_status));
    lines.add(sex_text(head.sex));
    lines.add(head.ssn);
    lines.add(head.race);
    lines.add(head.ancestry);
    // Three lines for the father, then three for the mother. Swapping the two would put each
    // parent's data in the other's place without any error.
    for (const parent_block* parent : {&head.father, &head.mother}) {
        lines.add(parent->name);
        lines.add(parent->birthplace);
        lines.add(parent->birth_date);
    }
    lines.add(head.education_years);
    lines.add(head.occupation);
    lines.add(head.industry);
    lines.add(head.employer);
    lines.add(head.years_with_employer);
}

void add_funeral(export_lines& lines, const export_sources& from) {
    // Both branches add three lines here, and two each for the cemetery below. A line added to one
    // branch has to be added to the other, or the service time and date move.
    if (from.clergy) {
        lines.add(name_first_last(from.clergy->name.view()));
        lines.add(from.clergy->church);
        lines.add(from.clergy->office.address.city_line);
    } else {
        lines.add("CLERGY NOT FOUND");
        lines.add("CHURCH NOT FOUND");
        lines.add("CHURCH CITY NOT FOUND");
    }
    if (from.cemetery) {
        lines.add(from.cemetery->name);
        lines.add(from.cemetery->grounds.address.city_line);
    } else {
        lines.add("CEMETERY NOT FOUND");
        lines.add("CEMETERY CITY NOT FOUND");
    }
    lines.add(funeral_time(from.detail.funeral.service_time));
    lines.add(from.detail.funeral.service_date);
}

}  // namespace

std::string_view case_type_text(std::string_view code) {
    return text_for(CASE_TYPES, code, "");
}

std::string_view marital_status_text(char code) {
    // The view covers the one character of the parameter, which lives until the search is done.
    // The result points at a constant text, so it outlasts the call.
    return text_for(MARITAL_STATUSES, {&code, 1}, "Marital Status Unknown");
}

std::string_view sex_text(char code) {
    return text_for(SEXES, {&code, 1}, "Sex Unknown");
}

std::string export_file_contents(const export_sources& sources) {
    export_lines lines;
    // The header comes on top of the 47 values: 10 from add_people, 30 from add_vital_statistics
    // and 7 from add_funeral. A new value changes this sum, and EXPORT_VALUE_LINES with it.
    lines.add(EXPORT_HEADER);
    add_people(lines, sources);
    add_vital_statistics(lines, sources.head);
    add_funeral(lines, sources);
    return lines.take();
}

}  // namespace qv::exporter
