// The file that hands one case to the forms program: a header, then 47 values, one a line, in a
// fixed order. The file names no field, so the order of its lines is the whole interface.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "office/records/case_detail_record.h"
#include "office/records/case_record.h"
#include "office/records/location_record.h"
#include "office/records/notecards.h"

namespace qv::exporter {

inline constexpr std::string_view EXPORT_FILE_NAME = "qvformex.qv";
inline constexpr std::string_view EXPORT_HEADER = "; QVFORMEX VERSION 1.1 October, 1991";
inline constexpr int EXPORT_VALUE_LINES = 47;

// What the file is made from. A notecard that was not found is absent.
struct export_sources {
    const office::case_record& head;
    const office::case_detail_record& detail;
    const office::location_record& location;
    std::optional<office::director_record> director{};
    std::optional<office::clergy_record> clergy{};
    std::optional<office::cemetery_record> cemetery{};
};

// The file's bytes, each line ended by CR LF. A value never spans more than its line.
std::string export_file_contents(const export_sources& sources);

// The words behind the codes; empty for a case type outside the table.
std::string_view case_type_text(std::string_view code);
std::string_view marital_status_text(char code);
std::string_view sex_text(char code);

}  // namespace qv::exporter
