// The prompts for a script's options, each on its own row of the run window: a location, a
// period of dates, a group, a name or a funeral number. What is chosen is kept in the session;
// the run does not read it.
#pragma once

#include <optional>

#include "reportgen/program/session.h"

namespace qv::reportgen {

enum class period_kind { month, quarter, year, range };

// F3 in any prompt ends the program with code 1.
void ask_options(report_session& session);

// Nothing for F3.
std::optional<period_kind> date_kind_menu(desktop& ui, int row, int column);
std::optional<int> pick_month_or_quarter(desktop& ui, int row, int column, period_kind kind);
std::optional<int> pick_year(desktop& ui, int row, int column, int year);

// The first and last day of the period; a range sets none.
void date_option_range(period_kind kind, int index, int year, option_choice& choice);

}  // namespace qv::reportgen
