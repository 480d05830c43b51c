// An entry screen's fields, one row each: place, data, procedure and help topic.
//
//   field_table group_fields(case_program& app, group_record& card) {
//       return {
//           {12, 14, card.name,      no_check,               100},
//           {13, 14, {card.rate, 6}, with(app, check_rate),  102},
//       };
//   }
//
// The texts of a row come from the screen's file (screen_files.h) or follow in the row itself.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "reclib/entry/field_data.h"

namespace qv::reclib {

class field_slot;
class field_slots;
class record_program;

enum class direction {
    up,       // the cursor leaves upwards
    lookup,   // F2 in a lookup field; what was typed has not been stored
    forward,  // Enter
};

// What a field procedure is called about.
struct field_visit {
    record_program& app;
    field_slots& slots;  // of the whole screen
    field_slot& field;
    direction way;
};

enum class field_result {
    accept,
    stay,           // keeps the cursor in the field
    entry_restart,  // other records were loaded: the screen starts again from them
};

using field_proc = std::function<field_result(const field_visit&)>;

inline field_result no_check(const field_visit&) {
    return field_result::accept;
}

// Binds a procedure to the state that it takes first.
template <class State, class Procedure>
auto with(State& state, Procedure procedure) {
    return std::bind_front(procedure, std::ref(state));
}

// The row of a field that is switched off.
inline constexpr int SUPPRESSED = 0;

struct field_def {
    int row;
    int column;  // of the label; the value follows it
    field_data data;
    field_proc procedure = no_check;
    int help_topic = 0;
    std::string mask{};  // see mask.h
    std::string label{};
    std::string help_line{};

    bool is_enabled() const { return row != SUPPRESSED; }
};

using field_table = std::vector<field_def>;

}  // namespace qv::reclib
