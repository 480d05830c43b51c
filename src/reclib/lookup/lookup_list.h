// The window in which the user finds a case or a notecard, and keeps the notecards.
//
//   doctor_record card;
//   if (lookup_list(app, doctors, card, {.key_number = DOCTOR_BY_NAME, .start = as_bytes(typed),
//                                        .area = {17, 8, 59, 17}, .title = "Certifier",
//                                        .columns = {card.name, card.office.phone}})) { ...
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "reclib/lookup/list_window.h"

namespace qv::reclib {

enum class edit_mode { modify, add };

struct lookup {
    int key_number;
    office::key_value start;
    box area;
    std::string_view title;  // after "Find a "
    std::vector<list_column> columns;
    // Lets the user edit the record, which is cleared or has just been read, and writes it to the
    // file; true when it did. Without it, Ins, F2 and Del do nothing.
    std::function<bool(edit_mode)> editor{};
};

// True when the user chose a record: it is then in `record` and is the file's current one.
// Otherwise only an editor has changed `record`.
[[nodiscard]] bool lookup_list(record_program& app, office::btrv_file& file, byte_span record,
                               const lookup& wanted);

template <stored_layout Record>
[[nodiscard]] bool lookup_list(record_program& app, office::record_file<Record>& file,
                               Record& record, const lookup& wanted) {
    return lookup_list(app, file, writable_bytes_of(record), wanted);
}

}  // namespace qv::reclib
