/*
 * Holds the text of one field while it is typed and changes it key by key. By its mask,
 * insert_char sends a key into a decimal number, a right-justified field or one typed from the
 * left. A change before the point of a decimal takes the text apart and puts it together again,
 * which keeps the point in its place; a result too long for the mask is dropped and the old text
 * stays. The text, the cursor and the flags depend on each other, and set_text resets them
 * together.
 */
#include "reclib/entry/field_editor.h"

#include <optional>

namespace qv::reclib {
namespace {

// The text of a decimal field, taken apart.
struct decimal_text {
    bool negative = false;
    std::string whole;  // without leading zeros
    // Keeps a blank for each erased decimal, so its length stays the number of places.
    std::string fraction;
};

decimal_text take_apart(std::string_view characters, int point) {
    decimal_text number{.whole = {}, .fraction = std::string(characters.substr(point + 1))};
    for (const char character : characters.substr(0, point)) {
        number.negative |= character == '-';
        if (is_digit(character)) {
            number.whole += character;
        }
    }
    // For zeros alone the search gives npos and everything is erased: a whole part of 0 is held as
    // no digits.
    number.whole.erase(0, number.whole.find_first_not_of('0'));
    return number;
}

// Nothing when it does not fit before the point.
std::optional<std::string> put_together(decimal_text number, int point) {
    number.whole.erase(0, number.whole.find_first_not_of('0'));
    std::string front = (number.negative ? "-" : "") + number.whole;
    // The 0 before the point gives way to the sign when there is one place only: minus a half is
    // then -.50, and -0.50 with two places.
    if (number.whole.empty() && std::ssize(front) < point) {
        front += '0';
    }
    if (std::ssize(front) > point) {
        return std::nullopt;
    }
    return repeated(point - static_cast<int>(front.size()), ' ') + front + '.' + number.fraction;
}

// Lets `shift` work on the digits of a money field as if there were no point between them.
template <class Shift>
void shift_across_point(decimal_text& number, Shift shift) {
    const std::size_t places = number.fraction.size();
    // The extra 0 leaves enough characters for the split after one is removed: 0.05 gives 005,
    // which becomes 00 and so 0.00. Adding 4 to 1.23 gives 01234 and so 12.34.
    std::string digits = "0" + number.whole + number.fraction;
    std::ranges::replace(digits, ' ', '0');
    shift(digits);
    number.whole = digits.substr(0, digits.size() - places);
    number.fraction = digits.substr(digits.size() - places);
}

}  // namespace

field_editor::field_editor(field_mask mask, int prompt_length)
    : mask_(std::move(mask)), prompt_length_(prompt_length) {
    clear();
}

void field_editor::set_text(std::string_view characters, bool is_value) {
    std::string shown(characters);
    if (mask_.is_decimal() && mask_.format != FORMAT_TEXT) {
        shown = trim(shown);
        // With 0.75 in a mask of three characters, dropping the 0 saves the number from being cut.
        if (std::ssize(shown) > mask_.size() && shown.starts_with("0.")) {
            shown.erase(0, 1);
        }
    }
    // A number too wide for its cell comes filled with '*'.
    is_cut_ = std::ssize(shown) > mask_.size() ||
              (mask_.is_decimal() && mask_.format != FORMAT_TEXT && shown.starts_with('*'));
    shown.resize(std::min<std::size_t>(shown.size(), mask_.size()));
    const std::size_t start = types_from_left() ? 0 : mask_.size() - shown.size();
    entry_chars_ = mask_.empty_text();
    for (std::size_t index = 0; index < shown.size(); ++index) {
        // Blanks are passed over, so that what the empty text has at that place stays.
        if (shown[index] != ' ') {
            entry_chars_[start + index] = shown[index];
        }
    }
    holds_value_ = is_value && entry_chars_ != mask_.empty_text();
    place_cursor();
}

void field_editor::clear() {
    set_text(mask_.is_decimal() ? "0." + repeated(mask_.decimals(), '0') : "", false);
}

void field_editor::place_cursor() {
    in_fraction_ = false;
    if (mask_.right_justified) {
        cursor_ = mask_.size();
    } else if (mask_.is_decimal()) {
        // On the point, digits go to the whole part until enter_fraction moves the cursor behind
        // it.
        cursor_ = mask_.decimal_position;
    } else {
        cursor_ = holds_value_ ? static_cast<int>(trim_right(entry_chars_).size()) : prompt_length_;
    }
}

void field_editor::begin_value() {
    // An empty field has its cursor behind the prompt; the first key brings it back to the start.
    if (!holds_value_ && prompt_length_ > 0 && types_from_left()) {
        cursor_ = 0;
    }
    holds_value_ = true;
}

int field_editor::skip_literals(int position, int step) const {
    // Literals at either end of the mask lead to a position outside it, which the callers have to
    // test for.
    while (mask_.is_literal(position)) {
        position += step;
    }
    return position;
}

// What is left of a number that was cut to its mask is no start for another.
void field_editor::discard_if_cut() {
    if (is_cut_ && mask_.format != FORMAT_TEXT) {
        clear();
        // Needed again because clear has just marked the field as holding no value.
        begin_value();
    }
}

typing field_editor::insert_char(char character) {
    begin_value();
    if (mask_.is_decimal()) {
        return insert_in_number(character);
    }
    return mask_.right_justified ? insert_from_right(character) : insert_from_left(character);
}

typing field_editor::insert_from_left(char character) {
    // Once its character is typed, a mask of one has the cursor at 1; going back to 0 lets the
    // next key replace it.
    const int position = mask_.size() == 1 ? 0 : skip_literals(cursor_, 1);
    if (position >= mask_.size()) {
        return typing::full;
    }
    std::string changed = entry_chars_;
    changed[position] = character;
    if (!mask_.check_text(changed)) {
        return typing::refused;
    }
    entry_chars_ = changed;
    // Passing the literals at once reports the field as full with the last character that can be
    // typed, even when literals follow it.
    cursor_ = skip_literals(position + 1, 1);
    return cursor_ == mask_.size() ? typing::full : typing::taken;
}

typing field_editor::insert_from_right(char character) {
    if (entry_chars_.empty()) {
        return typing::full;
    }
    const bool is_number = mask_.format != FORMAT_TEXT;
    // A full field keeps its first character: 1234 must not turn into 2345.
    const bool has_room = entry_chars_[0] == ' ' || (is_number && entry_chars_[0] == '0');
    if (!has_room && mask_.size() > 1) {
        return typing::full;
    }
    std::string changed = entry_chars_.substr(1) + character;
    if (is_number) {
        // The last character is spared, so that a 0 typed into a blank number shows as 0.
        const std::size_t zeros = std::min(changed.find_first_not_of(" 0"), changed.size() - 1);
        changed.replace(0, zeros, zeros, ' ');
    }
    if (!mask_.check_text(changed)) {
        return typing::refused;
    }
    entry_chars_ = changed;
    return entry_chars_[0] == ' ' ? typing::taken : typing::full;
}

typing field_editor::insert_in_number(char character) {
    const bool is_thousands = to_upper(character) == 'M';
    if (!is_digit(character) && character != '-' && !is_thousands) {
        return typing::refused;
    }
    discard_if_cut();
    // Three zeros turn 5 into 5000 in a plain decimal field, and 0.05 into 50.00 in a money field
    // with two decimals.
    if (is_thousands) {
        insert_digit('0');
        insert_digit('0');
        return insert_digit('0');
    }
    if (character == '-') {
        decimal_text number = take_apart(entry_chars_, mask_.decimal_position);
        // A second minus takes the first away; without a free place for the sign the text stays as
        // it was.
        number.negative = !number.negative;
        entry_chars_ = put_together(number, mask_.decimal_position).value_or(entry_chars_);
        return typing::taken;
    }
    return insert_digit(character);
}

typing field_editor::insert_digit(char digit) {
    if (in_fraction_ && cursor_ < mask_.size()) {
        entry_chars_[cursor_++] = digit;
        return typing::taken;
    }
    // Behind its last decimal a money field goes on by shifting: 12.34 and a 5 give 123.45.
    if (in_fraction_ && !mask_.money) {
        return typing::full;
    }
    decimal_text number = take_apart(entry_chars_, mask_.decimal_position);
    if (mask_.money) {
        shift_across_point(number, [&](std::string& digits) { digits += digit; });
    } else {
        number.whole += digit;
    }
    entry_chars_ = put_together(number, mask_.decimal_position).value_or(entry_chars_);
    return typing::taken;
}

bool field_editor::enter_fraction() {
    if (mask_.decimals() == 0) {
        return false;
    }
    begin_value();
    discard_if_cut();
    // Money digits fill the decimals first, so zeros push them before the point, 0.12 becoming
    // 12.00. This comes before in_fraction_ is set, as insert_digit would otherwise overwrite
    // decimals instead of shifting.
    for (int place = 0; mask_.money && place < mask_.decimals(); ++place) {
        insert_digit('0');
    }
    in_fraction_ = true;
    cursor_ = mask_.decimal_position + 1;
    return true;
}

void field_editor::erase() {
    if (!holds_value_ || entry_chars_.empty()) {
        return;
    }
    discard_if_cut();
    if (mask_.is_decimal()) {
        erase_in_number();
    } else if (mask_.right_justified) {
        entry_chars_ = ' ' + entry_chars_.substr(0, entry_chars_.size() - 1);
    } else if (move_left()) {
        entry_chars_[cursor_] = ' ';
    } else {
        // Nothing is left to erase before the cursor, so the field counts as empty again.
        clear();
    }
}

void field_editor::erase_in_number() {
    if (in_fraction_) {
        // Decimals are blanked from the right without closing up; once the cursor is back on the
        // point, the next erase works on the whole part.
        if (--cursor_ == mask_.decimal_position) {
            in_fraction_ = false;
        } else {
            entry_chars_[cursor_] = ' ';
        }
        return;
    }
    decimal_text number = take_apart(entry_chars_, mask_.decimal_position);
    if (mask_.money) {
        shift_across_point(number, [](std::string& digits) { digits.pop_back(); });
    } else if (!number.whole.empty()) {
        number.whole.pop_back();
    } else {
        // The sign goes last, by an erase of its own after the digits.
        number.negative = false;
    }
    entry_chars_ = put_together(number, mask_.decimal_position).value_or(entry_chars_);
}

bool field_editor::move_left() {
    if (!types_from_left()) {
        return true;
    }
    const int position = skip_literals(cursor_ - 1, -1);
    cursor_ = std::max(position, first_position());
    return position >= first_position();
}

bool field_editor::move_right() {
    if (!types_from_left()) {
        return true;
    }
    const int position = skip_literals(cursor_ + 1, 1);
    // Moving past the end wraps to the first position, and the false returned tells of it;
    // move_left stops there instead.
    cursor_ = position < mask_.size() ? position : first_position();
    return position < mask_.size();
}

}  // namespace qv::reclib
