/*
 * Describes the record files as compile-time tables and turns one description into the
 * specification that creates a Btrieve file. The record structs supply the offset and size of the
 * key fields, the key arrays string these segments into keys, and a catalogue row joins one array
 * to a file's name, directory, record length and page size. build_file_spec flattens such a row
 * into a header, a segment list and, where needed, a collating sequence. Only order ties these
 * tables to the enums of catalogue.h: rows follow file_id and keys follow that file's key numbers,
 * so both sides must change together.
 */
#include "office/files/catalogue.h"

#include "office/records/ar_transaction.h"
#include "office/records/case_detail_record.h"
#include "office/records/case_record.h"
#include "office/records/folder_record.h"
#include "office/records/inventory.h"
#include "office/records/location_record.h"
#include "office/records/notecards.h"
#include "office/records/preneed.h"
#include "office/records/status_record.h"
#include "office/records/survivor_record.h"
#include "office/records/todo_record.h"

namespace qv::office {
namespace {

using platform::BINARY;
using platform::key_segment;
using platform::key_type;
using platform::NULL_KEY;

// With neither DUP nor MOD, Btrieve refuses a second record with the same value and an update that
// changes the value. The id keys use this, since an autoincrement key may not allow duplicates.
constexpr int UNIQUE = 0;
// Btrieve wants DUP, MOD and MANUAL to agree on all segments of one key, while ALT and DESC may
// differ from segment to segment.
constexpr int DUP = platform::DUPLICATES;
constexpr int MOD = platform::MODIFIABLE;
// Stands on every segment of a key but the last. The first row without it closes the key, and the
// row after that starts the next one.
constexpr int SEG = platform::SEGMENTED;
constexpr int ALT = platform::ALTERNATE_SEQUENCE;
constexpr int DESC = platform::DESCENDING;
// Leaves a record out of the key when any one segment is null, whereas NULL_KEY does so only when
// all are. The keys here that use NULL_KEY have a single segment, so for them the two would act
// alike.
constexpr int MANUAL = platform::MANUAL_KEY;

constexpr key_type STRING = key_type::string;
constexpr key_type ZSTRING = key_type::zstring;
constexpr key_type INTEGER = key_type::integer;
constexpr key_type UNSIGNED = key_type::unsigned_binary;
constexpr key_type FLOAT = key_type::floating;
constexpr key_type DATE = key_type::date;
constexpr key_type LOGICAL = key_type::logical;
constexpr key_type AUTOINCREMENT = key_type::autoincrement;

constexpr std::uint16_t FIXED = platform::COMPRESSED;
// With VARIABLE_LENGTH the record length in the catalogue covers just the fixed part, and a record
// may run on past it.
constexpr std::uint16_t VARIABLE = platform::COMPRESSED | platform::VARIABLE_LENGTH;

// How much of a name orders the records that agree in an earlier segment.
constexpr std::size_t SHORT_NAME = 10;

// Leaves EXTENDED_TYPE off, so Btrieve compares the bytes as text, or as unsigned binary where
// BINARY is among the flags.
constexpr key_segment plain(std::size_t offset, std::size_t length, int flags) {
    return make_segment(offset, length, flags);
}

// Btrieve heeds the type only when EXTENDED_TYPE is set, so the flag is added here and no row can
// forget it.
constexpr key_segment typed(std::size_t offset, std::size_t length, int flags, key_type type) {
    return make_segment(offset, length, flags | platform::EXTENDED_TYPE, type);
}

// Expands to two arguments, offset and size, which fill the first two parameters of plain and
// typed. The operand of sizeof is not evaluated, so no record is made. Moving or resizing a field
// changes the keys of files created from then on, while a file already on disk keeps the layout it
// was made with.
#define FIELD(record, member) offsetof(record, member), sizeof(std::declval<record>().member)

// One row a segment; the comments count the keys.
// clang-format off
constexpr key_segment CASE_KEYS[] = {
    plain(FIELD(case_record, key.name), MOD | ALT | SEG),                            // 0
    plain(FIELD(case_record, key.funeral_number), MOD),
    typed(FIELD(case_record, location), DUP | MOD | MANUAL | SEG, UNSIGNED),         // 1
    typed(FIELD(case_record, group_name), DUP | MOD | MANUAL | ALT | SEG, ZSTRING),
    typed(FIELD(case_record, case_date), DUP | MOD | MANUAL, DATE),
    plain(FIELD(case_record, director_code), DUP | MOD | MANUAL | SEG),              // 2
    typed(FIELD(case_record, case_date), DUP | MOD | MANUAL, DATE),
    plain(FIELD(case_record, key.funeral_number), DUP | MOD),                        // 3
    plain(FIELD(case_record, status), DUP | MOD | SEG),                              // 4
    plain(offsetof(case_record, key.name), SHORT_NAME, DUP | MOD | ALT),
    typed(FIELD(case_record, case_date), DUP | MOD | MANUAL, DATE),                  // 5
    typed(FIELD(case_record, location), DUP | MOD | MANUAL | SEG, UNSIGNED),         // 6
    typed(FIELD(case_record, preneed_flag), DUP | MOD | MANUAL | SEG, LOGICAL),
    typed(FIELD(case_record, group_name), DUP | MOD | MANUAL | ALT | SEG, ZSTRING),
    typed(FIELD(case_record, preneed_date), DUP | MOD | MANUAL, DATE),
    typed(FIELD(case_record, nosology_date), DUP | MOD | NULL_KEY, DATE),            // 7
    typed(FIELD(case_record, case_date), DUP | MOD | MANUAL | SEG, DATE),            // 8
    typed(FIELD(case_record, sums.balance), DUP | MOD | MANUAL | DESC, FLOAT),
    typed(FIELD(case_record, sums.balance), DUP | MOD | MANUAL | DESC, FLOAT),       // 9
    typed(FIELD(case_record, ssn_number), MOD | NULL_KEY, UNSIGNED),                 // 10
    plain(FIELD(case_record, payor_number), DUP | MOD | MANUAL | SEG),               // 11
    typed(FIELD(case_record, sums.balance), DUP | MOD | MANUAL | DESC, FLOAT),
    typed(FIELD(case_record, filing_number), DUP | MOD | MANUAL | SEG, UNSIGNED),    // 12
    plain(FIELD(case_record, filing_code), DUP | MOD | MANUAL | ALT),
};
// Unlike key 0 of the cases, this key has no ALT, so capitals count: "Smith" and "SMITH" are one
// name there and two here. A search must spell the name as it was stored, and the two files need
// not run in the same order.
constexpr key_segment DETAIL_KEYS[] = {
    plain(FIELD(case_detail_record, key.name), MOD | SEG),
    plain(FIELD(case_detail_record, key.funeral_number), MOD),
};
// A survivor with a blank owner name or a zero sequence is left out of key 0 but can still be
// found by id. Typing the funeral number as ZSTRING makes its null byte zero instead of a blank,
// so a number made of blanks does not keep the record out.
constexpr key_segment SURVIVOR_KEYS[] = {
    plain(FIELD(survivor_record, owner.name), DUP | MOD | MANUAL | SEG),                     // 0
    typed(FIELD(survivor_record, owner.funeral_number), DUP | MOD | MANUAL | SEG, ZSTRING),
    typed(FIELD(survivor_record, sequence), DUP | MOD | MANUAL, LOGICAL),
    plain(FIELD(survivor_record, name), DUP | MOD | MANUAL | ALT | SEG),                     // 1
    plain(FIELD(survivor_record, relationship), DUP | MOD | MANUAL),
    typed(FIELD(survivor_record, id), UNIQUE, AUTOINCREMENT),                                // 2
};
// Key 0 reads one case's transactions in date order and allows several on a day. Key 3 is the only
// one with MANUAL: a transaction without a payor number or date is missing from it, so a total
// over all transactions must use another key.
constexpr key_segment AR_KEYS[] = {
    plain(FIELD(ar_transaction, owner.name), DUP | MOD | SEG),             // 0
    plain(FIELD(ar_transaction, owner.funeral_number), DUP | MOD | SEG),
    typed(FIELD(ar_transaction, date), DUP | MOD, DATE),
    typed(FIELD(ar_transaction, journal), DUP | MOD | SEG, INTEGER),       // 1
    typed(FIELD(ar_transaction, date), DUP | MOD | SEG, DATE),
    plain(FIELD(ar_transaction, code), DUP | MOD | BINARY),
    typed(FIELD(ar_transaction, id), UNIQUE, AUTOINCREMENT),               // 2
    plain(FIELD(ar_transaction, payor_number), DUP | MOD | MANUAL | SEG),  // 3
    typed(FIELD(ar_transaction, date), DUP | MOD | MANUAL, DATE),
};
// Unique without regard to capitals, so a director "ab" cannot stand beside "AB".
constexpr key_segment DIRECTOR_KEYS[] = {
    plain(FIELD(director_record, code), MOD | ALT),
};
// Names may repeat, so a name alone does not settle which record is meant; the id does. Btrieve
// assigns the next id when a record is inserted with zero there.
constexpr key_segment CLERGY_KEYS[] = {
    plain(FIELD(clergy_record, name), DUP | MOD | ALT),          // 0
    plain(FIELD(clergy_record, denomination), DUP | MOD | ALT),  // 1
    typed(FIELD(clergy_record, id), UNIQUE, AUTOINCREMENT),      // 2
};
constexpr key_segment DOCTOR_KEYS[] = {
    plain(FIELD(doctor_record, name), DUP | MOD | ALT),      // 0
    typed(FIELD(doctor_record, id), UNIQUE, AUTOINCREMENT),  // 1
};
constexpr key_segment CEMETERY_KEYS[] = {
    plain(FIELD(cemetery_record, name), DUP | MOD | ALT),      // 0
    typed(FIELD(cemetery_record, id), UNIQUE, AUTOINCREMENT),  // 1
};
constexpr key_segment HOSPITAL_KEYS[] = {
    plain(FIELD(hospital_record, name), DUP | MOD | ALT),      // 0
    typed(FIELD(hospital_record, id), UNIQUE, AUTOINCREMENT),  // 1
};
// Without DUP a case can have one to-do record at most. Capitals count in the name, as in
// DETAIL_KEYS.
constexpr key_segment TODO_KEYS[] = {
    plain(FIELD(todo_record, owner.name), MOD | SEG),
    plain(FIELD(todo_record, owner.funeral_number), MOD),
};
// The index comes before the case, so folders with the same index lie together across cases.
// Gathering the folders of one case therefore takes a search for each index.
constexpr key_segment FOLDER_KEYS[] = {
    plain(FIELD(folder_record, folder_index), MOD | BINARY | SEG),
    plain(FIELD(folder_record, owner.name), MOD | SEG),
    plain(FIELD(folder_record, owner.funeral_number), MOD),
};
// Uniqueness here is what lets ensure_first_location treat a duplicate as a location that is
// already present.
constexpr key_segment INFO_KEYS[] = {
    plain(FIELD(location_record, number), MOD | BINARY),
};
// Only the contract number is unique. Key 4 orders a director's contracts by the first ten bytes
// of the name, and those that agree in these count as duplicates. No key has MANUAL, so a contract
// whose case_id is zero still appears under key 6, among the lowest values.
constexpr key_segment CONTRACT_KEYS[] = {
    plain(FIELD(preneed_contract, contract_number), MOD),                  // 0
    plain(FIELD(preneed_contract, arranger.name), DUP | MOD | ALT),        // 1
    plain(FIELD(preneed_contract, name), DUP | MOD | ALT),                 // 2
    plain(FIELD(preneed_contract, finance_code), DUP | MOD),               // 3
    plain(FIELD(preneed_contract, director_code), DUP | MOD | ALT | SEG),  // 4
    plain(offsetof(preneed_contract, name), SHORT_NAME, DUP | MOD | ALT),
    typed(FIELD(preneed_contract, date), DUP | MOD, DATE),                 // 5
    typed(FIELD(preneed_contract, case_id), DUP | MOD, UNSIGNED),          // 6
};
// Keys 0 to 2 follow the pattern of AR_KEYS, with the contract number in place of the case's name
// and funeral number.
constexpr key_segment PN_KEYS[] = {
    plain(FIELD(preneed_transaction, contract_number), DUP | MOD | SEG),   // 0
    typed(FIELD(preneed_transaction, date), DUP | MOD, DATE),
    typed(FIELD(preneed_transaction, journal), DUP | MOD | SEG, INTEGER),  // 1
    typed(FIELD(preneed_transaction, date), DUP | MOD | SEG, DATE),
    plain(FIELD(preneed_transaction, code), DUP | MOD | BINARY),
    typed(FIELD(preneed_transaction, id), UNIQUE, AUTOINCREMENT),          // 2
};
constexpr key_segment FINANCE_KEYS[] = {
    plain(FIELD(preneed_finance_record, code), MOD | ALT),
};
// Two payors may share a name but not a number, and numbers that differ only in capitals count as
// the same.
constexpr key_segment PAYOR_KEYS[] = {
    typed(FIELD(payor_record, name), DUP | MOD | ALT, STRING),  // 0
    typed(FIELD(payor_record, number), MOD | ALT, STRING),      // 1
};
// STRING compares the whole field, including what follows a terminating zero, whereas the cases
// type their group_name as ZSTRING, which stops at the zero. Names in this file must therefore be
// padded alike to match.
constexpr key_segment GROUP_KEYS[] = {
    typed(FIELD(group_record, name), MOD | ALT, STRING),
};
// Key 0 has no ALT, so capitals sort ahead of small letters and "Young" comes before "adams". The
// file still needs the collating sequence, for key 1.
constexpr key_segment VENDOR_KEYS[] = {
    typed(FIELD(vendor_record, name), DUP | MOD, STRING),    // 0
    typed(FIELD(vendor_record, number), MOD | ALT, STRING),  // 1
};
// Key 0 allows one record for each combination of user, type and op. Key 1 is unique as well, so
// an insert fails if the same user already has a record with the same time_stamp.
constexpr key_segment STATUS_KEYS[] = {
    typed(FIELD(status_record, user), MOD | SEG, UNSIGNED),         // 0
    plain(FIELD(status_record, type), MOD | SEG),
    plain(FIELD(status_record, op), MOD),
    typed(FIELD(status_record, user), MOD | SEG, UNSIGNED),         // 1
    typed(FIELD(status_record, time_stamp), MOD | DESC, UNSIGNED),
};
// The number is unique. The codes and the short name may repeat or be empty, and such categories
// stay in keys 1 to 3 because these lack MANUAL.
constexpr key_segment CATEGORY_KEYS[] = {
    plain(FIELD(category_record, number), MOD | ALT),                           // 0
    typed(FIELD(category_record, gl_code), DUP | MOD | ALT, STRING),            // 1
    typed(FIELD(category_record, manufacturer_code), DUP | MOD | ALT, STRING),  // 2
    typed(FIELD(category_record, short_name), DUP | MOD | ALT, STRING),         // 3
    typed(FIELD(category_record, id), UNIQUE, AUTOINCREMENT),                   // 4
};
// Key 0 has no MOD, so Btrieve refuses an update that changes category_id, although key 2 starts
// with the same field and has the flag. Moving an item to another category takes a delete and an
// insert.
constexpr key_segment STOCK_KEYS[] = {
    typed(FIELD(stock_record, category_id), DUP, UNSIGNED),              // 0
    typed(FIELD(stock_record, id), UNIQUE, AUTOINCREMENT),               // 1
    typed(FIELD(stock_record, category_id), DUP | MOD | SEG, UNSIGNED),  // 2
    typed(FIELD(stock_record, location), DUP | MOD, UNSIGNED),
};
// Key 0 fixes the category as in STOCK_KEYS. Keys 1 and 3 put the category ahead of the dates, so
// the sales of one category can be read as a run in date order without sorting. Key 2 runs across
// categories, with the lowest price first within a day.
constexpr key_segment SALE_KEYS[] = {
    typed(FIELD(sale_record, item.category_id), DUP, UNSIGNED),              // 0
    typed(FIELD(sale_record, item.category_id), DUP | MOD | SEG, UNSIGNED),  // 1
    typed(FIELD(sale_record, sold_date), DUP | MOD, DATE),
    typed(FIELD(sale_record, sold_date), DUP | MOD | SEG, DATE),             // 2
    typed(FIELD(sale_record, actual_price), DUP | MOD, FLOAT),
    typed(FIELD(sale_record, item.category_id), DUP | MOD | SEG, UNSIGNED),  // 3
    typed(FIELD(sale_record, item.received_date), DUP | MOD | SEG, DATE),
    typed(FIELD(sale_record, item.ordered_date), DUP | MOD, DATE),
    typed(FIELD(sale_record, id), UNIQUE, AUTOINCREMENT),                    // 4
    plain(FIELD(sale_record, buyer_name), DUP | MOD | SEG),                  // 5
    plain(FIELD(sale_record, buyer_account), DUP | MOD),
};
constexpr key_segment MANUFACTURER_KEYS[] = {
    plain(FIELD(manufacturer_record, code), MOD),                  // 0
    typed(FIELD(manufacturer_record, id), UNIQUE, AUTOINCREMENT),  // 1
};
// The unique code means that inserting the standard codes a second time fails on the first of
// them.
constexpr key_segment GL_CODE_KEYS[] = {
    plain(FIELD(gl_code_record, code), MOD),                  // 0
    typed(FIELD(gl_code_record, id), UNIQUE, AUTOINCREMENT),  // 1
};
// A code may occur once for each attribute of a GL code; the same code under another
// attribute_index is a different key.
constexpr key_segment ATTRIBUTE_KEYS[] = {
    plain(FIELD(attribute_record, gl_code), MOD | SEG),                   // 0
    plain(FIELD(attribute_record, attribute_index), MOD | BINARY | SEG),
    plain(FIELD(attribute_record, code), MOD),
    typed(FIELD(attribute_record, id), UNIQUE, AUTOINCREMENT),            // 1
};

constexpr file_id CASE_FILES[]      = {FILE_CASES, FILE_CASE_DETAILS, FILE_FOLDERS, FILE_STATUS};
constexpr file_id SURVIVOR_FILES[]  = {FILE_SURVIVORS};
// Groups need not follow directories: the directors are created with the accounts although their
// file lies in QVXTRA.
constexpr file_id ACCOUNT_FILES[]   = {FILE_AR, FILE_DIRECTORS, FILE_PRENEED_CONTRACTS,
                                       FILE_PRENEED_FINANCE, FILE_PRENEED_TRANSACTIONS};
constexpr file_id INFO_FILES[]      = {FILE_INFO};
constexpr file_id NOTECARD_FILES[]  = {FILE_CEMETERIES, FILE_CLERGY, FILE_DOCTORS, FILE_GROUPS,
                                       FILE_HOSPITALS, FILE_TODO, FILE_PAYORS, FILE_VENDORS};
constexpr file_id INVENTORY_FILES[] = {FILE_CATEGORIES, FILE_STOCK, FILE_SALES, FILE_MANUFACTURERS,
                                       FILE_ATTRIBUTES, FILE_GL_CODES};
// clang-format on

#undef FIELD

// Gives each byte its weight in comparisons. The letter 'a' (97) gets 65, the weight of 'A', so
// the two compare as equal and do not merely sort side by side.
constexpr platform::collating_sequence build_upperalt() {
    platform::collating_sequence sequence{.name = text<8>("UPPERALT")};
    // The counter is wider than a byte so that it can pass 255 and end the loop.
    for (std::size_t byte = 0; byte < sequence.weights.size(); ++byte) {
        sequence.weights[byte] = to_upper(static_cast<std::uint8_t>(byte));
    }
    return sequence;
}

}  // namespace

// clang-format off
constexpr std::array<catalogue_entry, FILE_COUNT> record_file_catalogue = {{
    {"qv1",     QVDATA, sizeof(case_record),            1024, FIXED,    CASE_KEYS},
    {"qv2",     QVDATA, sizeof(case_detail_record),     4096, FIXED,    DETAIL_KEYS},
    {"sur",     QVSURV, sizeof(survivor_record),        3072, FIXED,    SURVIVOR_KEYS},
    {"ar",      QVARPT, sizeof(ar_transaction),         1024, FIXED,    AR_KEYS},
    {"fd",      QVXTRA, sizeof(director_record),         512, FIXED,    DIRECTOR_KEYS},
    {"clrgy",   QVXTRA, sizeof(clergy_record),          2048, FIXED,    CLERGY_KEYS},
    {"docs",    QVXTRA, sizeof(doctor_record),          1024, FIXED,    DOCTOR_KEYS},
    {"cemt",    QVXTRA, sizeof(cemetery_record),        1536, FIXED,    CEMETERY_KEYS},
    {"hosp",    QVXTRA, sizeof(hospital_record),        1536, FIXED,    HOSPITAL_KEYS},
    {"todo",    QVXTRA, sizeof(todo_record),            2560, FIXED,    TODO_KEYS},
    {"folders", QVDATA, sizeof(folder_record),          4096, VARIABLE, FOLDER_KEYS},
    {"info",    QVINFO, sizeof(location_record),        4096, FIXED,    INFO_KEYS},
    {"pnrec",   QVARPT, sizeof(preneed_contract),        512, FIXED,    CONTRACT_KEYS},
    {"pn",      QVARPT, sizeof(preneed_transaction),    1024, FIXED,    PN_KEYS},
    {"pn_fnce", QVARPT, sizeof(preneed_finance_record), 1024, FIXED,    FINANCE_KEYS},
    {"tw",      QVXTRA, sizeof(payor_record),           1024, FIXED,    PAYOR_KEYS},
    {"group",   QVXTRA, sizeof(group_record),           1024, FIXED,    GROUP_KEYS},
    {"vendor",  QVXTRA, sizeof(vendor_record),          1024, FIXED,    VENDOR_KEYS},
    {"status",  QVDATA, sizeof(status_record),           512, FIXED,    STATUS_KEYS},
    {"idfmch",  QVIVTY, sizeof(category_record),         512, FIXED,    CATEGORY_KEYS},
    {"idfstk",  QVIVTY, sizeof(stock_record),            512, FIXED,    STOCK_KEYS},
    {"idfsal",  QVIVTY, sizeof(sale_record),            1024, FIXED,    SALE_KEYS},
    {"idfmfg",  QVIVTY, sizeof(manufacturer_record),     512, FIXED,    MANUFACTURER_KEYS},
    {"idfglc",  QVIVTY, sizeof(gl_code_record),          512, FIXED,    GL_CODE_KEYS},
    {"idfatr",  QVIVTY, sizeof(attribute_record),        512, FIXED,    ATTRIBUTE_KEYS},
}};

// The spans point into the static arrays above, so they stay valid for the life of the program.
constexpr std::array<creation_group, 6> creation_groups = {{
    {"-- CASE FILES --",         CASE_FILES},
    {"-- SURVIVOR FILES --",     SURVIVOR_FILES},
    {"-- AR & PRENEED FILES --", ACCOUNT_FILES},
    {"-- INFO FILES --",         INFO_FILES},
    {"-- NOTE CARD FILES --",    NOTECARD_FILES},
    {"-- INVENTORY FILES --",    INVENTORY_FILES},
}};
// clang-format on

constexpr platform::collating_sequence UPPERALT = build_upperalt();

// The caller gets a spec of its own, and the entry stays as it was. The order of the segments must
// be kept, because Btrieve numbers the keys by it.
platform::file_spec build_file_spec(const catalogue_entry& entry) {
    platform::file_spec spec;
    spec.header.record_length = entry.record_length;
    spec.header.page_size = entry.page_size;
    spec.header.flags = entry.flags;
    for (const key_segment& segment : entry.segments) {
        spec.segments.push_back(segment);
        // Counts keys by their closing segments: CASE_KEYS has 24 rows but gives 13 keys. An array
        // that ended on a SEG row would lose its last key from the count.
        if (!segment.has(platform::SEGMENTED)) {
            spec.header.key_count += 1;
        }
        // One sequence serves the whole file, so assigning it again for a further segment changes
        // nothing. A file without an ALT segment, such as the case details, keeps the sequence the
        // spec started with.
        if (segment.has(platform::ALTERNATE_SEQUENCE)) {
            spec.sequence = UPPERALT;
        }
    }
    return spec;
}

}  // namespace qv::office
