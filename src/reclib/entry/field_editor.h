// What keys do to the text of one field. It knows neither the screen nor the record.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "reclib/entry/mask.h"

namespace qv::reclib {

enum class typing {
    taken,
    refused,
    full,  // whether this key took the last position or found none left
};

class field_editor {
public:
    // An in-place prompt of `prompt_length` stands before the cursor while there is no value.
    field_editor(field_mask mask, int prompt_length);

    const field_mask& mask() const { return mask_; }
    // One character for each position.
    const std::string& text() const { return entry_chars_; }
    int cursor() const { return cursor_; }
    bool holds_value() const { return holds_value_; }
    bool types_from_left() const { return !mask_.is_decimal() && !mask_.right_justified; }

    // Aligned as the mask says, and cut to it.
    void set_text(std::string_view characters, bool is_value);
    void set_cursor(int position) { cursor_ = std::clamp(position, 0, mask_.size()); }
    void clear();
    // The first key makes an empty field count as filled, and takes its prompt away.
    void begin_value();

    typing insert_char(char character);
    // The '.' of a decimal field. False when the field has no places behind the point.
    bool enter_fraction();
    bool in_fraction() const { return in_fraction_; }
    void erase();
    // False when the cursor would leave the field.
    bool move_left();
    bool move_right();

private:
    int first_position() const { return holds_value_ ? 0 : prompt_length_; }
    int skip_literals(int position, int step) const;
    void place_cursor();

    typing insert_from_left(char character);
    typing insert_from_right(char character);
    typing insert_in_number(char character);
    typing insert_digit(char digit);
    void erase_in_number();
    void discard_if_cut();

    field_mask mask_;
    int prompt_length_;
    std::string entry_chars_;
    int cursor_ = 0;
    bool holds_value_ = false;
    bool in_fraction_ = false;
    bool is_cut_ = false;  // the value is wider than the mask
};

}  // namespace qv::reclib
