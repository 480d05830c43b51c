/*
 * Compares the report dictionary with the record structures that it describes and with the names
 * listed in docs/reports.md. The first test picks known fields by name, the second walks through
 * every entry to check its bounds and keep passwords out, and the last looks each name up in the
 * document. A moved record field, a renamed entry or an undocumented one therefore shows up here.
 */
#include "datagen/report_dictionary.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "office/files/catalogue.h"
#include "office/records/case_record.h"
#include "office/records/location_record.h"

namespace qv::datagen {
namespace {

// Indexes the entries by name; if a name occurred twice, emplace would keep the first. Looking up
// a missing name with at() throws, which fails the test.
std::map<std::string, office::dictionary_entry> by_name() {
    std::map<std::string, office::dictionary_entry> entries;
    for (const office::dictionary_entry& entry : report_dictionary()) {
        entries.emplace(entry.name.str(), entry);
    }
    return entries;
}

TEST(report_dictionary, names_the_case_fields_where_the_record_holds_them) {
    const auto entries = by_name();
    const office::dictionary_entry& name = entries.at("DECEASED");
    // File numbers in the dictionary start at 1, whereas the FILE_ constants index the catalogue
    // from 0.
    EXPECT_EQ(name.file, office::FILE_CASES + 1);
    EXPECT_EQ(name.offset, offsetof(office::case_record, key.name));
    EXPECT_EQ(name.length, 30);
    EXPECT_EQ(name.type, 's');
    EXPECT_EQ(entries.at("FUNERAL_NO").offset, offsetof(office::case_record, key.funeral_number));
    const office::dictionary_entry& died = entries.at("DEATH_DATE");
    EXPECT_EQ(died.offset, offsetof(office::case_record, death_date));
    EXPECT_EQ(died.type, 'j');
    EXPECT_EQ(entries.at("SVC18_AMOUNT").type, 'f');
    EXPECT_EQ(entries.at("CASH10_VENDOR").length, 9);
    EXPECT_EQ(entries.at("ENL3_YEARS").type, 'i');
    EXPECT_EQ(entries.at("CLERGY2_ID").file, office::FILE_CASE_DETAILS + 1);
}

TEST(report_dictionary, keeps_every_field_inside_its_record_and_no_password) {
    const auto entries = report_dictionary();
    EXPECT_GT(entries.size(), 700U);
    for (const office::dictionary_entry& entry : entries) {
        // Takes the 1 off again to find the catalogue entry; at() throws for a number outside the
        // catalogue.
        const auto& file = office::record_file_catalogue.at(entry.file - 1);
        EXPECT_LE(entry.offset + entry.length, file.record_length) << entry.name.str();
        EXPECT_EQ(entry.name.str().find("PASSWORD"), std::string::npos);
    }
    // The name check can't catch a password field listed under another name, so this one goes by
    // position and looks for entries that start within the passwords of the location record.
    const bool passwords_named = std::ranges::any_of(entries, [](const auto& entry) {
        constexpr int START = offsetof(office::location_record, passwords);
        constexpr int END = START + sizeof(office::location_record::passwords);
        return entry.file == office::FILE_INFO + 1 && entry.offset >= START && entry.offset < END;
    });
    EXPECT_FALSE(passwords_named);
}

// The names that docs/reports.md lists, with `SVCn_CODE`, n = 1 to 18 standing for 18 of them.
std::set<std::string> documented_names() {
    std::ifstream file(std::string(QV_SOURCE_DIR) + "/docs/reports.md");
    std::stringstream text;
    text << file.rdbuf();
    // The regex iterators point into this string, so it has to be a named variable that outlives
    // the loop.
    const std::string contents = text.str();
    // Group 1 is the name, in which a lower-case n marks the place of a number. Group 2 is the
    // optional range, with its bounds in groups 3 and 4.
    const std::regex entry("`([A-Z0-9_n]+)`(, n = ([0-9]+) to ([0-9]+))?");
    std::set<std::string> names;
    for (auto match = std::sregex_iterator(contents.begin(), contents.end(), entry);
         match != std::sregex_iterator(); ++match) {
        const std::string name = (*match)[1];
        if (!(*match)[2].matched) {
            names.insert(name);
            continue;
        }
        for (int number = std::stoi((*match)[3]); number <= std::stoi((*match)[4]); ++number) {
            std::string numbered = name;
            // Names are otherwise in capitals, so the first n is the placeholder: SVCn_CODE with 1
            // to 18 gives SVC1_CODE up to SVC18_CODE.
            numbered.replace(numbered.find('n'), 1, std::to_string(number));
            names.insert(numbered);
        }
    }
    return names;
}

TEST(report_dictionary, is_described_name_by_name_for_the_office) {
    const std::set<std::string> documented = documented_names();
    for (const office::dictionary_entry& entry : report_dictionary()) {
        // The comparison runs one way, because the set also picks up other capitalised words that
        // the document has in backquotes. An unreadable document gives an empty set, and every
        // entry fails.
        EXPECT_TRUE(documented.contains(entry.name.str())) << entry.name.str();
    }
}

}  // namespace
}  // namespace qv::datagen
