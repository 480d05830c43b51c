// Page 5 of a case: its survivors and relatives, listed, added, changed, deleted and reordered.
#pragma once

#include <string_view>

#include "case/case_program.h"
#include "office/records/survivor_record.h"
#include "reclib/entry/field_table.h"

namespace qv::cases {

// The key that ended the page.
key_code run_survivor_page(case_program& app, std::string_view hint);

// The fields of one survivor, whose texts are in survivor.scr.
reclib::field_table survivor_fields(case_program& app, office::survivor_record& survivor);

}  // namespace qv::cases
