// People's names: the order they are printed in, and the words behind the codes for a title, a
// suffix and a relationship. An unknown code has the empty text.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace qv::office {

struct code_name {
    std::string_view code;
    std::string_view name;
};

std::span<const code_name> title_names();
std::span<const code_name> suffix_names();
std::span<const code_name> relationship_names();

std::string_view title_text(char code);
std::string_view suffix_text(char code);
std::string_view relationship_text(std::string_view code);

// "DOE, JANE/SMITH" gives "JANE DOE". A name without a comma keeps its order and its trailing
// blanks. At most 35 characters are read.
std::string name_first_last(std::string_view stored_name);

}  // namespace qv::office
