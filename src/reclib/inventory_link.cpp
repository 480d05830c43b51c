/*
 * Prepares words for invemp's command line and starts the program, reporting only a failed start;
 * how invemp itself ends is not looked at.
 */
#include "reclib/inventory_link.h"

#include <algorithm>

namespace qv::reclib {

std::string inventory_word(std::string_view characters) {
    std::string word(characters);
    std::ranges::replace(word, ' ', '=');
    return word;
}

void tell_inventory(record_program& app, const platform::arguments& words,
                    std::string_view failure) {
    if (!app.pc.children.run("invemp", words).started()) {
        app.show_message(failure);
    }
}

}  // namespace qv::reclib
