// The text that a field shows, from the script, the records or the moment of the run.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "reportgen/script/report.h"
#include "reportgen/script/views.h"

namespace qv::reportgen {

struct value_context {
    const record_buffers& records;
    platform::local_time started;  // @DATE and @TIME
    int page = 1;
};

// Before its trailing blanks are cut.
std::string format_value(const report_field& field, const value_context& context);

// #DATE(date, "format"), at most 160 characters.
std::string report_date_function(const date_call& call, const value_context& context);

// "12:30: 0 PM"
std::string run_time_text(const platform::local_time& time);

}  // namespace qv::reportgen
