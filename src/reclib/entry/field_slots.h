// All the fields of a running entry screen, as the engine and field procedures reach them.
#pragma once

#include <algorithm>
#include <vector>

#include "reclib/entry/field_slot.h"

namespace qv::reclib {

// The enabled fields of a table, in its order. The table must outlive them.
class field_slots {
public:
    field_slots(console& ui, const field_table& table);

    int size() const { return static_cast<int>(slots_.size()); }
    field_slot& operator[](int number) { return slots_.at(number); }
    // The number of one of them: while the cursor is in it, the current field.
    int number_of(const field_slot& slot) const { return static_cast<int>(&slot - slots_.data()); }

    // The field that edits a member; null when there is none or it is suppressed.
    template <stored_layout Member>
    field_slot* find(const Member& member) {
        const auto found = std::ranges::find_if(
            slots_, [&](const field_slot& slot) { return slot.edits(member); });
        return found == slots_.end() ? nullptr : &*found;
    }

    // For a procedure that has changed a record: shows the new values of these members. A whole
    // block or record stands for all the members in it.
    template <stored_layout... Members>
    void show(const Members&... members) {
        (load_within(bytes_of(members)), ...);
    }

    // Loads and draws all of them.
    void load_all();
    // Of fields that take turns in one place, brings this one to the front.
    void bring_to_front(int number);

private:
    void load_within(const_byte_span changed);
    bool share_a_place(int first, int second) const;

    std::vector<field_slot> slots_;
};

}  // namespace qv::reclib
