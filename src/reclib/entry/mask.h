// The mask language, in which a screen file says what a field takes and how it behaves:
// "%j+^|·[99/99/99" is a date, a tab stop that is left when full, dotted while empty.
//
//   9 a digit, - or .     A a letter, in capitals     X a printable character
//   ! any character, in capitals                      . the decimal point
//   &c  the whole width is c       %c  format letter       |c  fill character
//
// The flags below take no position; any other character is a literal.
#pragma once

#include <string>
#include <string_view>

#include "platform/base/code_page.h"
#include "reclib/entry/field_data.h"

namespace qv::reclib {

inline constexpr char FILL_DOT = U'·'_cp;
// In a field with this fill, F2 asks the field's procedure for a lookup.
inline constexpr char FILL_LOOKUP = U'•'_cp;

struct field_mask {
    std::string mask_chars;  // the class or the literal of each position
    format_letter format = NO_FORMAT;
    char fill = ' ';
    int decimal_position = -1;

    bool audible = false;          // *  beeps at a refused key and when full
    bool right_justified = false;  // >  characters enter at the right end
    bool money = false;            // $  so do digits, across the point
    bool auto_advance = false;     // ^  left as by Enter when full
    bool in_place_prompt = false;  // <  the label stands in the value's place while it is empty
    bool highlighted = false;      // [  the value is bright while the cursor is in it
    bool tab_stop = false;         // +
    bool tab_checks = false;       // #  Tab goes on as Enter does
    bool key_field = false;        // ~  skipped while a stored case is loaded

    int size() const { return static_cast<int>(mask_chars.size()); }
    bool is_decimal() const { return decimal_position >= 0; }
    // Negative without a point.
    int decimals() const { return is_decimal() ? size() - decimal_position - 1 : -1; }
    // False outside the mask.
    bool is_literal(int position) const;
    // The literals, with blanks between them.
    std::string empty_text() const;

    // Whether each character suits its position. Makes capitals where the mask asks for them.
    bool check_text(std::string& characters) const;
};

// With all the positions that are written, however many the field has room for.
field_mask parse_mask(std::string_view source, int width);

}  // namespace qv::reclib
