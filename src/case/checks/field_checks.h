// The field procedures of pages 1 and 2: they keep the case's key sound, work out what follows
// from a value, and carry values over to the survivors and the responsible party.
#pragma once

#include "case/case_program.h"
#include "reclib/entry/field_table.h"

namespace qv::cases {

using reclib::field_result;
using reclib::field_visit;

field_result check_funeral_number(case_program& app, const field_visit& visit);
field_result check_status(case_program& app, const field_visit& visit);
// On a blank case, the key of a stored case offers that case instead.
field_result check_case_name(case_program& app, const field_visit& visit);
field_result check_ssn(case_program& app, const field_visit& visit);

field_result check_yes_no(case_program& app, const field_visit& visit);
field_result check_time_suffix(case_program& app, const field_visit& visit);
field_result check_birth_date(case_program& app, const field_visit& visit);
// Also works out the age at death into the next field.
field_result check_death_date(case_program& app, const field_visit& visit);
field_result fetch_hebrew_date(case_program& app, const field_visit& visit);
field_result check_location(case_program& app, const field_visit& visit);

field_result offer_informant_copy(case_program& app, const field_visit& visit);
field_result transfer_father(case_program& app, const field_visit& visit);
field_result transfer_mother(case_program& app, const field_visit& visit);

// The window that tells why a changed key wants the case saved and found again. Waits for C.
void show_key_changed(case_program& app, const reclib::box& interior, std::string_view caption,
                      std::initializer_list<std::string_view> lines);

}  // namespace qv::cases
