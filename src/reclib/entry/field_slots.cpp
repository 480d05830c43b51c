#include "reclib/entry/field_slots.h"

namespace qv::reclib {

field_slots::field_slots(console& ui, const field_table& table) {
    for (int index = 0; index < std::ssize(table); ++index) {
        if (table[index].is_enabled()) {
            slots_.emplace_back(ui, table[index], index);
        }
    }
}

bool field_slots::share_a_place(int first, int second) const {
    if (std::min(first, second) < 0 || std::max(first, second) >= size()) {
        return false;
    }
    const field_def& one = slots_[first].def();
    const field_def& other = slots_[second].def();
    return one.row == other.row && one.column == other.column;
}

void field_slots::load_all() {
    for (int number = 0; number < size(); ++number) {
        slots_[number].read_record();
        if (!share_a_place(number - 1, number)) {
            slots_[number].draw();
        }
    }
}

void field_slots::load_within(const_byte_span changed) {
    const std::less<const std::byte*> before;
    for (field_slot& slot : slots_) {
        const std::byte* const start = slot.def().data.bytes().data();
        if (!before(start, changed.data()) && before(start, changed.data() + changed.size())) {
            slot.load_field();
        }
    }
}

void field_slots::bring_to_front(int number) {
    for (const int other : {number - 1, number + 1}) {
        if (share_a_place(number, other)) {
            slots_[other].wipe();
            slots_[number].draw();
        }
    }
}

}  // namespace qv::reclib
