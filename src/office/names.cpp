#include "office/names.h"

#include <algorithm>

#include "platform/base/strings.h"

namespace qv::office {
namespace {

constexpr std::size_t MAX_NAME = 35;

// clang-format off
constexpr code_name TITLES[] = {
    {"1", "Mr."},
    {"2", "Mrs."},
    {"3", "Miss"},
    {"4", "Dr."},
    {"5", "Ms."},
    {"6", "Mr. & Mrs."},
    {"7", "Rev."},
    {"8", "Fr."},
    {"9", "Sr."},
};

constexpr code_name SUFFIXES[] = {
    {"1", "Sr."},
    {"2", "Jr."},
    {"3", "I"},
    {"4", "II"},
    {"5", "III"},
    {"6", "IV"},
    {"7", "MD"},
    {"8", "PhD"},
};

constexpr code_name RELATIONSHIPS[] = {
    {"FA", "Father"},
    {"MO", "Mother"},
    {"HU", "Husband"},
    {"WI", "Wife"},
    {"SI", "Sister"},
    {"BR", "Brother"},
    {"SO", "Son"},
    {"DA", "Daughter"},
    {"GM", "Grandmother"},
    {"GF", "Grandfather"},
    {"GX", "Grandparents"},
    {"MG", "Maternal Grandmother"},
    {"MF", "Maternal Grandfather"},
    {"MX", "Maternal Grandparents"},
    {"PG", "Paternal Grandmother"},
    {"PF", "Paternal Grandfather"},
    {"PX", "Paternal Grandparents"},
    {"GS", "Grandson"},
    {"GD", "Granddaughter"},
    {"NC", "Niece"},
    {"NP", "Nephew"},
    {"CO", "Cousin"},
    {"UN", "Uncle"},
    {"AU", "Aunt"},
    {"HB", "Half brother"},
    {"HS", "Half sister"},
    {"SB", "Step brother"},
    {"SS", "Step sister"},
    {"SF", "Step father"},
    {"SM", "Step mother"},
    {"SN", "Step son"},
    {"SD", "Step daughter"},
    {"SC", "Step children"},
    {"SA", "Step grandson"},
    {"SU", "Step granddaughter"},
    {"SH", "Step grandchildren"},
    {"SR", "Step grandfather"},
    {"SG", "Step grandmother"},
    {"SE", "Step grandparents"},
    {"1H", "First Husband"},
    {"1W", "First Wife"},
    {"2H", "Second Husband"},
    {"2W", "Second Wife"},
    {"XH", "Ex-husband"},
    {"XW", "Ex-wife"},
    {"FL", "Father-in-Law"},
    {"ML", "Mother-in-Law"},
    {"NL", "Son-in-Law"},
    {"DL", "Daughter-in-Law"},
    {"BL", "Brother-in-Law"},
    {"SL", "Sister-in-Law"},
    {"GR", "Great-grandfather"},
    {"GT", "Great-grandmother"},
    {"GC", "Grandchild"},
    {"GG", "Great-grandchild"},
    {"XX", "Great-great-grandchild"},
    {"GP", "God Parent"},
    {"PB", "Pallbearer"},
    {"NR", "Not related"},
    {"FR", "Friend"},
    {"BF", "Beloved Friend"},
    {"SP", "Special Friend"},
    {"LC", "Longtime Companion"},
    {"CM", "Companion"},
    {"AT", "Attorney"},
    {"ER", "Executor"},
    {"EX", "Executrix"},
    {"FD", "Fiduciary"},
    {"TR", "Trustee"},
    {"GU", "Guardian"},
    {"CT", "Custodian"},
    {"HN", "Hebrew Name"},
    {"DC", "Deceased"},
    {"FN", "Fiance"},
};
// clang-format on

std::string_view name_of(std::span<const code_name> table, std::string_view code) {
    const auto row = std::ranges::find(table, code, &code_name::code);
    return row == table.end() ? "" : row->name;
}

}  // namespace

std::span<const code_name> title_names() {
    return TITLES;
}

std::span<const code_name> suffix_names() {
    return SUFFIXES;
}

std::span<const code_name> relationship_names() {
    return RELATIONSHIPS;
}

std::string_view title_text(char code) {
    return name_of(title_names(), {&code, 1});
}

std::string_view suffix_text(char code) {
    return name_of(suffix_names(), {&code, 1});
}

std::string_view relationship_text(std::string_view code) {
    return name_of(relationship_names(), code);
}

std::string name_first_last(std::string_view stored_name) {
    std::string_view name = until_zero(stored_name).substr(0, MAX_NAME);
    name = name.substr(0, name.find('/'));
    const std::size_t comma = name.find(',');
    if (comma == std::string_view::npos) {
        return std::string(name);
    }
    std::string_view first_name = name.substr(comma + 1);
    if (first_name.starts_with(' ')) {
        first_name.remove_prefix(1);
    }
    return std::string(trim_right(first_name)) + ' ' + std::string(name.substr(0, comma));
}

}  // namespace qv::office
