/*
 * Swaps underscores for blanks in a copy, leaving the caller's text unchanged.
 */
#include "ar/statements/statement_printer.h"

#include <algorithm>

namespace qv::ar {

std::string as_sent(std::string_view text) {
    std::string sent(text);
    std::ranges::replace(sent, '_', ' ');
    return sent;
}

}  // namespace qv::ar
