// Turns a script's text into the description of its report. The dictionary says where each
// field name lies; nothing else outside the text is read.
#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "office/records/dictionary_entry.h"
#include "platform/base/record_calls.h"
#include "reportgen/script/report.h"
#include "reportgen/script/script_text.h"

namespace qv::reportgen {

class dictionary {
public:
    virtual ~dictionary() = default;
    // BTRV_OK with the entry, or what the record manager answered.
    virtual btrv_status find(std::string_view name, office::dictionary_entry& entry) = 0;
    virtual std::string path() const = 0;
};

// How deep groups may lie inside one another.
inline constexpr int MAX_GROUP_DEPTH = 32;

// The rows that the options may take: the run window's 14 rows hold them, a blank row and the
// line that tells of the run.
inline constexpr int MAX_OPTION_ROWS = 12;

using parse_result = std::variant<report_description, script_fault>;

// The text as load_script() leaves it.
parse_result parse_report(std::string_view text, dictionary& fields);

}  // namespace qv::reportgen
