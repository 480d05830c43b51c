/*
 * Builds case records in memory and compares the text from export_file_contents() with the exact
 * lines expected. The format has no field names, so a value is known by its line number alone, and
 * much of the checking is that no input adds or removes a line. full_case supplies a case with
 * nearly every field set, which the later tests alter in one or two places. The helpers as_file()
 * and lines_of() join and split lines at CR LF.
 */
#include "export/export_file.h"

#include <gmock/gmock.h>

namespace qv::exporter {
namespace {

using namespace office;

// Ends every line with CR LF, the last one included, as the export does.
std::string as_file(std::initializer_list<std::string_view> lines) {
    std::string contents;
    for (const std::string_view line : lines) {
        contents.append(line).append("\r\n");
    }
    return contents;
}

// A case whose values differ enough to show a swapped line. Some texts are padded to their full
// width and others are not, because the export trims certain fields and writes others with their
// trailing spaces.
struct full_case {
    full_case() {
        // Stored surname first. The export turns the name round and drops the part after the
        // slash, giving "JANE DOE"; the funeral number keeps its padding to 9 characters.
        head.key = {text<30>::padded("DOE, JANE/SMITH"), text<9>::padded("26-001")};
        head.preneed_date = {.day = 2, .month = 3, .year = 2024};
        head.case_type = text<2>("FE");
        // Padded here and written with its padding: the expected line is 29 characters long.
        head.residence.street = text<29>::padded("12 ELM STREET");
        head.residence.city_state = text<27>::padded("SPRINGFIELD, IL");
        head.residence.county = text<18>("SANGAMON");
        head.residence.township = text<18>("CAPITAL");
        head.residence.zip = text<10>("62701");
        head.birth_date = {.day = 14, .month = 7, .year = 1931};
        head.death_date = {.day = 28, .month = 12, .year = 2026};
        head.birthplace.country = text<15>("USA");
        head.birthplace.city_state = text<27>("DECATUR, IL");
        head.birthplace.county = text<18>("MACON");
        head.age_at_death = text<15>("95");
        head.death_place.city_state = text<27>("SPRINGFIELD, IL");
        head.death_place.county = text<18>("SANGAMON");
        head.death_place.township = text<18>("CAPITAL");
        head.marital_status = '3';
        head.sex = 'F';
        head.ssn = text<11>("123-45-6789");
        head.race = text<9>("WHITE");
        head.ancestry = text<16>("IRISH");
        head.father.name = text<30>("JOHN SMITH");
        head.father.birthplace = text<20>("CORK");
        // A two-digit year turns 1900 into 00, yet day and month keep this apart from the 00/00/00
        // of a missing date.
        head.father.birth_date = {.day = 1, .month = 1, .year = 1900};
        // Unlike the name of the deceased, a parent's name goes out as stored, with the slash and
        // what follows it.
        head.mother.name = text<30>("MARY SMITH/OHARA");
        head.mother.birthplace = text<20>("DUBLIN");
        head.education_years = 12;
        head.occupation = text<30>("TEACHER");
        head.industry = text<27>("EDUCATION");
        head.employer = text<27>("DISTRICT 186");
        head.years_with_employer = 31;
        detail.funeral.service_description = text<30>("MASS OF CHRISTIAN BURIAL");
        // The leading zero of the hour becomes a space in the export: " 9:30AM".
        detail.funeral.service_time = time_of_day("09:30A");
        detail.funeral.service_date = {.day = 2, .month = 1, .year = 2027};
        // Longer than its line allows: the export cuts it after 40 characters, which is just
        // behind SPRINGFIELD.
        location.firm_name = text<50>::padded("FIRST FAMILY FUNERAL HOME OF SPRINGFIELD AND SONS");
        location.address = text<40>("100 MAIN STREET");
        location.city_line = text<40>("SPRINGFIELD, IL 62701");
        location.phone = text<14>("(217) 555-0100");
        // Also stored surname first and turned round to "ALICE BROWN".
        director.name = text<30>::padded("BROWN, ALICE");
        clergy.name = text<30>::padded("FATHER OMALLEY");
        clergy.church = text<40>("ST. AGNES");
        clergy.office.address.city_line = text<30>("SPRINGFIELD, IL");
        cemetery.name = text<30>("OAK RIDGE");
        cemetery.grounds.address.city_line = text<30>("SPRINGFIELD, IL");
    }

    // Joins the six records in the order that export_sources takes them. The last three can be
    // left out, as the bare case does.
    export_sources sources() const { return {head, detail, location, director, clergy, cemetery}; }

    case_record head{};
    case_detail_record detail{};
    location_record location{};
    director_record director{};
    clergy_record clergy{};
    cemetery_record cemetery{};
};

TEST(export_file, a_full_case) {
    const full_case stored;
    // One header and 47 values. The mother's birth date was never set and appears as 00/00/00
    // between DUBLIN and the years of education.
    EXPECT_EQ(export_file_contents(stored.sources()),
              as_file({
                  "; QVFORMEX VERSION 1.1 October, 1991",
                  "JANE DOE",
                  "26-001   ",
                  "03/02/24",
                  "FIRST FAMILY FUNERAL HOME OF SPRINGFIELD",
                  "100 MAIN STREET",
                  "SPRINGFIELD, IL 62701",
                  "(217) 555-0100",
                  "ALICE BROWN",
                  "MASS OF CHRISTIAN BURIAL",
                  "Full Adult",
                  "12 ELM STREET                ",
                  "SPRINGFIELD, IL            ",
                  "SANGAMON",
                  "CAPITAL",
                  "62701",
                  "07/14/31",
                  "12/28/26",
                  "USA",
                  "DECATUR, IL",
                  "MACON",
                  "95",
                  "SPRINGFIELD, IL",
                  "SANGAMON",
                  "CAPITAL",
                  "Widowed",
                  "Female",
                  "123-45-6789",
                  "WHITE",
                  "IRISH",
                  "JOHN SMITH",
                  "CORK",
                  "01/01/00",
                  "MARY SMITH/OHARA",
                  "DUBLIN",
                  "00/00/00",
                  "12",
                  "TEACHER",
                  "EDUCATION",
                  "DISTRICT 186",
                  "31",
                  "FATHER OMALLEY                ",
                  "ST. AGNES",
                  "SPRINGFIELD, IL",
                  "OAK RIDGE",
                  "SPRINGFIELD, IL",
                  " 9:30AM",
                  "01/02/27",
              }));
}

TEST(export_file, a_bare_case_keeps_every_line_in_its_place) {
    // Zeroed records still have to give all 48 lines. Missing texts become empty lines, dates
    // 00/00/00 and numbers 0, while some lines have a fallback text. The unset time leaves just
    // the M that is added to the stored A or P.
    const case_record head{};
    const case_detail_record detail{};
    const location_record location{};
    // clang-format off
    EXPECT_EQ(export_file_contents({head, detail, location}),
              as_file({
                  "; QVFORMEX VERSION 1.1 October, 1991",
                  /* 2 */ "", "", "00/00/00", "", "", "", "", "Funeral Director", "", "",
                  /* 12 */ "", "", "", "", "", "00/00/00", "00/00/00", "", "", "", "",
                  /* 23 */ "", "", "", "Marital Status Unknown", "Sex Unknown", "", "", "",
                  /* 31 */ "", "", "00/00/00", "", "", "00/00/00", "0", "", "", "", "0",
                  /* 42 */ "CLERGY NOT FOUND", "CHURCH NOT FOUND", "CHURCH CITY NOT FOUND",
                  /* 45 */ "CEMETERY NOT FOUND", "CEMETERY CITY NOT FOUND", "M", "00/00/00",
              }));
    // clang-format on
}

// Splits at the pair CR LF, so a lone CR or LF would remain visible inside its line. The contents
// must end with CR LF, because the search for the next line end is expected to succeed.
std::vector<std::string> lines_of(const std::string& contents) {
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < contents.size();) {
        const std::size_t end = contents.find("\r\n", start);
        lines.push_back(contents.substr(start, end - start));
        // Steps over both characters of the line end.
        start = end + 2;
    }
    return lines;
}

TEST(export_file, values_that_could_shift_the_lines_stay_on_theirs) {
    full_case stored;
    // Each control character is replaced by one space, so CR LF leaves two spaces between ELM and
    // STREET and the address keeps to a single line.
    stored.head.residence.street = text<29>("12 ELM\r\nSTREET");
    stored.head.occupation = text<30>("TEACHER\n");
    // An unknown case type gives an empty line rather than no line, which the neighbouring index 9
    // confirms.
    stored.head.case_type = text<2>("XX");
    const std::vector<std::string> lines = lines_of(export_file_contents(stored.sources()));
    // Counting first keeps the indexes below within the vector.
    ASSERT_EQ(lines.size(), 1 + EXPORT_VALUE_LINES);
    EXPECT_EQ(lines[11], "12 ELM  STREET");
    EXPECT_EQ(lines[37], "TEACHER ");
    EXPECT_EQ(lines[10], "");
    EXPECT_EQ(lines[9], "MASS OF CHRISTIAN BURIAL");
}

TEST(export_file, dates_times_and_codes) {
    full_case stored;
    // Month 0 makes the whole date count as missing; day 5 and year 2024 are not written in part.
    stored.head.preneed_date = {.day = 5, .month = 0, .year = 2024};
    // A two-digit hour has no zero to replace, and P becomes PM.
    stored.detail.funeral.service_time = time_of_day("10:00P");
    const std::vector<std::string> lines = lines_of(export_file_contents(stored.sources()));
    EXPECT_EQ(lines[3], "00/00/00");
    EXPECT_EQ(lines[46], "10:00PM");

    // clang-format off
    const std::pair<std::string_view, std::string_view> types[] = {
        {"FA", "Full Adult"}, {"PA", "Partial Adult"}, {"CH", "Child"}, {"FE", "Full Adult"},
        {"IN", "Indigent"}, {"DD", "Direct Disposition"}, {"SI", "Ship In"}, {"SO", "Ship Out"},
        {"TW", "Trade Work"}, {"MI", "Miscellaneous"}, {"fa", ""}, {std::string_view("\0\0", 2), ""},
    };
    // clang-format on
    for (const auto& [code, name] : types) {
        // FA and FE share one text, and lower case isn't recognised. The pair of zero bytes is the
        // code of a zeroed record; its view needs the explicit length 2, or it would end before
        // the first zero.
        EXPECT_EQ(case_type_text(code), name) << code;
    }
    // Code 3, Widowed, is covered by the full case; a code outside 1 to 4 falls back to the
    // unknown text.
    EXPECT_EQ(marital_status_text('1'), "Married");
    EXPECT_EQ(marital_status_text('2'), "Never married");
    EXPECT_EQ(marital_status_text('4'), "Divorced");
    EXPECT_EQ(marital_status_text('5'), "Marital Status Unknown");
    EXPECT_EQ(sex_text('M'), "Male");
    // Sex codes are matched in capitals alone, so 'm' is unknown.
    EXPECT_EQ(sex_text('m'), "Sex Unknown");
}

}  // namespace
}  // namespace qv::exporter
