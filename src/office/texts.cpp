/*
 * Tests and converts field texts and fills in templates. Each function first cuts its input at the
 * first zero byte, so the raw bytes of a field can be passed in.
 */
#include "office/texts.h"

#include "office/dates.h"

namespace qv::office {
namespace {

constexpr std::size_t SSN_WIDTH = 11;
constexpr std::size_t MAX_TEMPLATE = 59;

}  // namespace

bool is_blank(std::string_view characters) {
    return until_zero(characters).find_first_not_of(" /-:") == std::string_view::npos;
}

std::int32_t digits_to_long(std::string_view ssn) {
    // Eleven characters leave room for the hyphens: "123-45-6789" becomes 123456789.
    std::string digits(until_zero(ssn).substr(0, SSN_WIDTH));
    std::erase_if(digits, [](char character) { return !is_digit(character); });
    return leading_int(digits);
}

std::string expand_template(std::string_view pattern, double amount, packed_date date,
                            double rate) {
    std::string expanded;
    // The cut limits the pattern, not the result, which may grow longer.
    for (std::string_view rest = until_zero(pattern).substr(0, MAX_TEMPLATE); !rest.empty();) {
        const char first = rest.front();
        const bool doubled = rest.size() > 1 && rest[1] == first;
        std::size_t taken = 2;
        if (doubled && first == '$') {
            expanded += format("$%.2f", amount);
        } else if (doubled && first == '%') {
            expanded += format("%.2f%%", rate);
        } else if (doubled && first == TEMPLATE_DATE) {
            expanded += written_out_date(date);
        } else {
            // An unpaired mark takes one character: "$$$" gives the amount and then a plain "$",
            // while a lone TEMPLATE_DATE is dropped.
            taken = 1;
            if (first != TEMPLATE_DATE) {
                expanded += first;
            }
        }
        rest.remove_prefix(taken);
    }
    return expanded;
}

}  // namespace qv::office
