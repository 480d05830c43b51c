// The catalogue of the office's 25 record files: their names, records and keys.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "office/files/data_directories.h"
#include "platform/records/file_spec.h"

namespace qv::office {

// Messages and the report dictionary use these numbers.
enum file_id : int {
    // The number is also the row in record_file_catalogue. A value added in the middle needs its
    // row at the same place and shifts every number after it.
    FILE_CASES,
    FILE_CASE_DETAILS,
    FILE_SURVIVORS,
    FILE_AR,
    FILE_DIRECTORS,
    FILE_CLERGY,
    FILE_DOCTORS,
    FILE_CEMETERIES,
    FILE_HOSPITALS,
    FILE_TODO,
    FILE_FOLDERS,
    FILE_INFO,
    FILE_PRENEED_CONTRACTS,
    FILE_PRENEED_TRANSACTIONS,
    FILE_PRENEED_FINANCE,
    FILE_PAYORS,
    FILE_GROUPS,
    FILE_VENDORS,
    FILE_STATUS,
    // The inventory files run from here to the end, and is_inventory_file relies on that.
    FILE_CATEGORIES,
    FILE_STOCK,
    FILE_SALES,
    FILE_MANUFACTURERS,
    FILE_GL_CODES,
    FILE_ATTRIBUTES,
};
// The last value is 24, which gives 25. A file added after FILE_ATTRIBUTES must replace it here. A
// catalogue with too few rows would still compile, with empty entries at its end.
inline constexpr int FILE_COUNT = FILE_ATTRIBUTES + 1;

// The key numbers of each file. catalogue.cpp shows the fields of each key, and which keys leave
// out a record when one of those fields is empty.
enum : int {
    // Name and funeral number together are unique. Capitals do not count in the name, but they do
    // in the number.
    CASE_BY_NAME,  // a case_key
    CASE_BY_LOCATION,
    CASE_BY_DIRECTOR,
    // Allows duplicates, so a search by number alone may find several cases.
    CASE_BY_FUNERAL_NUMBER,
    // Within a status, the first ten bytes of the name set the order.
    CASE_BY_STATUS,
    CASE_BY_DATE,
    // Holds a case only when location, preneed_flag, group_name and preneed_date are all filled,
    // so a case whose flag is zero never turns up here.
    CASE_BY_PRENEED_DATE,
    CASE_BY_NOSOLOGY_DATE,
    // Dates ascend, but within a date the largest balance comes first. A case with a zero balance
    // is in neither this key nor the next.
    CASE_BY_DATE_AND_BALANCE,
    CASE_BY_BALANCE,
    // Unique, yet a zero ssn_number is left out, so many cases may lack one while a repeated
    // number is refused.
    CASE_BY_SSN,
    CASE_BY_PAYOR,
    CASE_BY_FILING_NUMBER,
};
// clang-format off
enum : int { DETAIL_BY_CASE };
enum : int { SURVIVOR_BY_CASE, SURVIVOR_BY_NAME, SURVIVOR_BY_ID };
enum : int { AR_BY_CASE, AR_BY_JOURNAL, AR_BY_ID, AR_BY_PAYOR };
enum : int { DIRECTOR_BY_CODE };
enum : int { CLERGY_BY_NAME, CLERGY_BY_DENOMINATION, CLERGY_BY_ID };
enum : int { DOCTOR_BY_NAME, DOCTOR_BY_ID };
enum : int { CEMETERY_BY_NAME, CEMETERY_BY_ID };
enum : int { HOSPITAL_BY_NAME, HOSPITAL_BY_ID };
enum : int { TODO_BY_CASE };
enum : int { FOLDER_BY_INDEX_AND_CASE };
enum : int { INFO_BY_LOCATION };
// These count keys, not segments: CONTRACT_BY_DIRECTOR is 4 and has two segments, and
// CONTRACT_BY_DATE is still 5.
enum : int { CONTRACT_BY_NUMBER, CONTRACT_BY_ARRANGER, CONTRACT_BY_NAME, CONTRACT_BY_FINANCE_CODE,
             CONTRACT_BY_DIRECTOR, CONTRACT_BY_DATE, CONTRACT_BY_CASE_ID };
enum : int { PN_BY_CONTRACT, PN_BY_JOURNAL, PN_BY_ID };
enum : int { FINANCE_BY_CODE };
enum : int { PAYOR_BY_NAME, PAYOR_BY_NUMBER };
enum : int { GROUP_BY_NAME };
enum : int { VENDOR_BY_NAME, VENDOR_BY_NUMBER };
// STATUS_BY_NEWEST runs from newest to oldest within one user, not across the whole file.
enum : int { STATUS_BY_OPERATION, STATUS_BY_NEWEST };
enum : int { CATEGORY_BY_NUMBER, CATEGORY_BY_GL_CODE, CATEGORY_BY_MANUFACTURER, CATEGORY_BY_NAME,
             CATEGORY_BY_ID };
enum : int { STOCK_BY_CATEGORY, STOCK_BY_ID, STOCK_BY_CATEGORY_AND_LOCATION };
enum : int { SALE_BY_CATEGORY, SALE_BY_CATEGORY_AND_SOLD_DATE, SALE_BY_SOLD_DATE,
             SALE_BY_CATEGORY_AND_RECEIVED_DATE, SALE_BY_ID, SALE_BY_BUYER };
enum : int { MANUFACTURER_BY_CODE, MANUFACTURER_BY_ID };
enum : int { GL_CODE_BY_CODE, GL_CODE_BY_ID };
enum : int { ATTRIBUTE_BY_CODE, ATTRIBUTE_BY_ID };
// clang-format on

struct catalogue_entry {
    std::string_view name;
    data_directory directory;
    // For a VARIABLE file this is the fixed part. The rows are brace-initialised from sizeof, so a
    // record over 65535 bytes fails to compile instead of having its length cut.
    std::uint16_t record_length;
    // Btrieve takes multiples of 512, and a page must have room for at least one record's fixed
    // part and its overhead.
    std::uint16_t page_size;
    std::uint16_t flags;
    // A view of a static array, which holds the segments of all the file's keys in one run.
    std::span<const platform::key_segment> segments;
};

// Indexed by file_id.
extern const std::array<catalogue_entry, FILE_COUNT> record_file_catalogue;

// The files that are checked and created together, in that order.
struct creation_group {
    std::string_view title;
    std::span<const file_id> files;
};
// The groups hold 4, 1, 5, 1, 8 and 6 files, which places each of the 25 in exactly one. A new
// file needs a place in a group too, or a walk through the groups passes it by.
extern const std::array<creation_group, 6> creation_groups;

// True for 19 to 24. There is no upper bound, so FILE_COUNT itself would pass as well.
constexpr bool is_inventory_file(file_id file) {
    return file >= FILE_CATEGORIES;
}

// Sorts a to z as A to Z.
extern const platform::collating_sequence UPPERALT;

// A key segment on `length` bytes at `offset`. A blank text and a zero number count as null.
constexpr platform::key_segment make_segment(std::size_t offset, std::size_t length, int flags,
                                             platform::key_type type = {}) {
    // The null byte matters only under these two flags. A payor_number of blanks is null through '
    // ', and a case_date of zero through '\0'.
    const bool may_be_null = (flags & (platform::NULL_KEY | platform::MANUAL_KEY)) != 0;
    // Btrieve counts positions from 1, so a field at offset 0 is at position 1.
    return {.position = static_cast<std::uint16_t>(offset + 1),
            .length = static_cast<std::uint16_t>(length),
            .flags = static_cast<std::uint16_t>(flags),
            .type = type,
            .null_value = may_be_null && type == platform::key_type::string ? ' ' : '\0'};
}

// What Create needs to make the file.
platform::file_spec build_file_spec(const catalogue_entry& entry);

// The file that holds each type of record. Folders, whose length varies, have folder_file.
// clang-format off
constexpr file_id file_holding(const struct case_record*)            { return FILE_CASES; }
// The pointer only selects the overload and is not read, which is why file_of can pass null.
// Naming the struct in the parameter also declares it in this namespace, so the header needs none
// of the record headers. A type without an overload makes file_of fail to compile.
constexpr file_id file_holding(const struct case_detail_record*)     { return FILE_CASE_DETAILS; }
constexpr file_id file_holding(const struct survivor_record*)        { return FILE_SURVIVORS; }
constexpr file_id file_holding(const struct ar_transaction*)         { return FILE_AR; }
constexpr file_id file_holding(const struct director_record*)        { return FILE_DIRECTORS; }
constexpr file_id file_holding(const struct clergy_record*)          { return FILE_CLERGY; }
constexpr file_id file_holding(const struct doctor_record*)          { return FILE_DOCTORS; }
constexpr file_id file_holding(const struct cemetery_record*)        { return FILE_CEMETERIES; }
constexpr file_id file_holding(const struct hospital_record*)        { return FILE_HOSPITALS; }
constexpr file_id file_holding(const struct todo_record*)            { return FILE_TODO; }
constexpr file_id file_holding(const struct location_record*)        { return FILE_INFO; }
constexpr file_id file_holding(const struct preneed_contract*)       { return FILE_PRENEED_CONTRACTS; }
constexpr file_id file_holding(const struct preneed_transaction*)    { return FILE_PRENEED_TRANSACTIONS; }
constexpr file_id file_holding(const struct preneed_finance_record*) { return FILE_PRENEED_FINANCE; }
constexpr file_id file_holding(const struct payor_record*)           { return FILE_PAYORS; }
constexpr file_id file_holding(const struct group_record*)           { return FILE_GROUPS; }
constexpr file_id file_holding(const struct vendor_record*)          { return FILE_VENDORS; }
constexpr file_id file_holding(const struct status_record*)          { return FILE_STATUS; }
constexpr file_id file_holding(const struct category_record*)        { return FILE_CATEGORIES; }
constexpr file_id file_holding(const struct stock_record*)           { return FILE_STOCK; }
constexpr file_id file_holding(const struct sale_record*)            { return FILE_SALES; }
constexpr file_id file_holding(const struct manufacturer_record*)    { return FILE_MANUFACTURERS; }
constexpr file_id file_holding(const struct gl_code_record*)         { return FILE_GL_CODES; }
constexpr file_id file_holding(const struct attribute_record*)       { return FILE_ATTRIBUTES; }
// clang-format on

template <class Record>
inline constexpr file_id file_of = file_holding(static_cast<const Record*>(nullptr));

}  // namespace qv::office
