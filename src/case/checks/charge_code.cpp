// The code of a charge line fills in its description and price from the office's price list.
#include "case/checks/charge_code.h"

#include "office/money.h"
#include "office/records/transaction_codes.h"
#include "reclib/entry/field_slots.h"

namespace qv::cases {

using namespace reclib;

namespace {

// Only the first 79 characters of a line count: a tab beyond them is cut off with its price, and
// the line then gives a description alone.
constexpr std::size_t LONGEST_PRICE_LINE = 79;

struct price_entry {
    std::string description;
    std::optional<double> amount;
};

// The first line with the code wins and later duplicates are not looked at. For code 12, "  12
// Flowers<tab>85.50" gives the description "Flowers" and the amount 85.50.
std::optional<price_entry> find_price(std::string_view price_list, int code) {
    for (std::string_view line : split_lines(price_list)) {
        line = line.substr(0, LONGEST_PRICE_LINE);
        // The code and the blanks after it; digits further on belong to the description.
        const std::size_t digits_start = std::min(line.find_first_not_of(' '), line.size());
        const std::size_t digits_end =
            std::min(line.find_first_not_of("0123456789", digits_start), line.size());
        // A line that doesn't begin with digits, such as a heading or an empty line, is passed
        // over before any code is compared.
        if (digits_end == digits_start || leading_int(line) != code) {
            continue;
        }
        std::string_view rest = line.substr(digits_end);
        rest.remove_prefix(std::min(rest.find_first_not_of(' '), rest.size()));
        const std::size_t tab = rest.find('\t');
        // With no tab, the substr takes the whole rest as the description and the amount stays
        // empty, so the caller leaves the price slot as it is.
        price_entry found{std::string(rest.substr(0, tab)), std::nullopt};
        if (tab != std::string_view::npos) {
            found.amount = leading_double(rest.substr(tab + 1));
        }
        return found;
    }
    return std::nullopt;
}

}  // namespace

field_result fill_charge_line(case_program& app, const field_visit& visit) {
    int index = 0;
    // The visit doesn't give the field's position, so it is found by address.
    while (index < visit.slots.size() && &visit.slots[index] != &visit.field) {
        ++index;
    }
    // The description and price must be the next two slots, hence index + 2. A description already
    // there is kept, even when the code has changed.
    if (visit.way != direction::forward || index + 2 >= visit.slots.size() ||
        !visit.slots[index + 1].is_blank()) {
        return field_result::accept;
    }
    const auto price_list = app.pc.files.read_file("qvcodes.dat");
    // A missing price list is reported but doesn't hold the user in the field; the line can still
    // be typed by hand.
    if (!price_list) {
        app.show_message(format("Can't open QVCODES.DAT - %d", price_list.error()));
        return field_result::accept;
    }
    const int code = leading_int(visit.field.text());
    if (!office::TRANSACTION_CODES.contains(code)) {
        return field_result::accept;
    }
    if (const std::optional<price_entry> found = find_price(*price_list, code)) {
        static_cast<void>(
            visit.slots[index + 1].fill(fit(found->description, office::LINE_DESCRIPTION_WIDTH)));
        if (found->amount) {
            static_cast<void>(visit.slots[index + 2].fill(office::amount_cell(*found->amount, 8)));
        }
    }
    return field_result::accept;
}

}  // namespace qv::cases
