// Which values of the office's settings the programs can use. The INFO editor takes no other.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "office/records/location_record.h"

namespace qv::companions {

bool is_statement_form(int form);
// 0 with no company identifier; else 100 to 199, 200 to 204 or 300 to 399 (method x 100 + variant).
bool is_bookkeeping_method(int method);
bool is_reference_date(int choice);
// Letters and digits, or all blank.
bool is_company_id(std::string_view characters);
// Two capital letters, or blank.
bool is_state_code(std::string_view characters);

struct setting_fault {
    std::string message;     // a line for the user
    const_byte_span member;  // the value at fault, within the record
};

// What is wrong with a location's record; nothing when all is usable.
std::optional<setting_fault> location_fault(const office::location_record& location);

// Whether Enter alone signs on: the first password is set and another is blank.
std::optional<int> open_password(const office::location_record& location);

}  // namespace qv::companions
