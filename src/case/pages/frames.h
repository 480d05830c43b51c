// The background of each page of a case, and the totals under page 4.
#pragma once

#include <optional>

#include "case/case_program.h"

namespace qv::cases {

// Over the whole screen: title, rules, fixed labels and the marks of what the sub-screens hold.
void draw_page_frame(case_program& app, reclib::screen_id page);

// Rows 17 to 24 over page 4: the memorandum of the case, each part's share of the total and, at
// the owner's level, the margin on merchandise. The caller waits for the key.
void show_case_totals(case_program& app);

// Whether a transaction is filed under the key; nothing when the file will not open, which the
// user has been told.
std::optional<bool> has_ar_transactions(case_program& app, const office::case_key& owner);
// Whether the case has transactions on its account; a file that will not open counts as yes.
bool has_transactions(case_program& app);

}  // namespace qv::cases
