// How the record programs tell the inventory what became of a case's merchandise: they start
// invemp with a command word and the case's name and funeral number.
#pragma once

#include <string>
#include <string_view>

#include "platform/programs/host_process.h"
#include "reclib/record_program.h"

namespace qv::reclib {

// A text as invemp takes it on its command line: one word, with '=' for each blank.
std::string inventory_word(std::string_view characters);

// Starts invemp with the words; shows `failure` when it could not be started.
void tell_inventory(record_program& app, const platform::arguments& words,
                    std::string_view failure);

}  // namespace qv::reclib
