/*
 * Edits a record in place through a table of screen fields, each described by a short spec string.
 * parse_spec turns a spec into a slot with a mask, a text and flags; value_text and show_value
 * bring the record's bytes into that text, and typed_value and store take it back. Keys run from
 * edit_form through the caller's callback to handle, and typing changes the slot's text alone. The
 * record is written when a field is left, by set_entry, or when an arrow key shifts a date. Moving
 * always asks leave_current first and calls go_to only if it agrees. slots_ and fields_ share one
 * index, and current_ points into both.
 */
#include "inventory/engine/form.h"

#include <algorithm>
#include <cmath>

#include "office/dates.h"
#include "office/money.h"
#include "platform/base/code_page.h"

namespace qv::inventory {
namespace {

using namespace winlib;

// Bits of form_slot::flags. parse_spec sets them from the spec's characters; HIDDEN alone also
// changes later, through set_hidden.
enum : unsigned {
    DECIMAL = 0x0001,
    BEEPS = 0x0002,
    RIGHT_ALIGNED = 0x0004,
    LEAVES_WHEN_FULL = 0x0020,
    PLACEHOLDER = 0x0080,
    DATE_STYLE = 0x0100,
    SHOWS_FILL = 0x0200,
    HIDDEN = 0x1000,
    GROUP_START = 0x2000,
    DISPLAY_ONLY = 0x4000,
};

// An 'L' written in a spec falls to the default case of parse_spec and becomes a literal itself,
// so this mark does not clash with the class letters 9, A, X and !.
constexpr char LITERAL = 'L';
constexpr int REFUSAL_TONE_MS = 300;

// Dates (j) and the k kind count as numeric here too. The answer only decides whether draw shows
// fill characters in an active field.
bool is_numeric(char letter) {
    return letter != 's';
}

}  // namespace

// One field's editing state. After parse_spec, mask and text both have the field's width, and the
// code that changes text keeps that length, because positions index both without further checks.
struct form::form_slot {
    std::string mask;  // a class letter for each position, or LITERAL
    std::string text;  // as many characters as positions
    char letter = 's';
    // Used on the screen only: draw puts it into a copy, so blanks in text stay blanks and the
    // fill does not reach the record.
    char fill = ' ';
    unsigned flags = 0;
    int point = -1;  // the decimal point's position
    // A position in text. It can equal width() once the last decimal has been typed, so it must be
    // checked before it is used as an index.
    int cursor = 0;
    // Used by fields with a decimal point: false while keys build the whole part from the right,
    // true once '.' has moved typing behind the point.
    bool in_decimals = false;
    // Screen column of the first position: after the label, or at the label's own column when the
    // label is shown inside the empty field.
    int value_column = 0;

    int width() const { return static_cast<int>(text.size()); }
    bool has(unsigned flag) const { return (flags & flag) != 0; }
    // For a width of 8 with the point at position 5 this is 8 - 5 - 1 = 2.
    int decimals() const { return point < 0 ? 0 : width() - point - 1; }
    // Literals do not count, so a field showing nothing but its slashes or dashes is empty.
    bool is_empty() const {
        for (int index = 0; index < width(); ++index) {
            if (mask[index] != LITERAL && text[index] != ' ') {
                return false;
            }
        }
        return true;
    }
};

namespace {

// Reads the spec from left to right. Some characters set a flag, some take the character after
// them as an argument, and the rest add positions. For "99999.99" the point is met when the mask
// has five positions, so point becomes 5, and a width of 8 leaves two decimals.
form::form_slot parse_spec(std::string_view spec, int width) {
    form::form_slot made;
    for (std::size_t index = 0; index < spec.size(); ++index) {
        const char character = spec[index];
        const bool has_next = index + 1 < spec.size();
        switch (character) {
            // The argument is consumed here by moving index on, so it is not read again as a mask
            // character. A spec that ends at the mark gets the default instead.
            case '%': made.letter = has_next ? spec[++index] : 's'; break;
            case '|': made.fill = has_next ? spec[++index] : ' '; break;
            // Adds as many positions of one class as the field is wide; the text catches up in the
            // resize at the end.
            case '&':
                made.mask.append(static_cast<std::size_t>(width), has_next ? spec[++index] : 'X');
                break;
            case '9':
            case 'A':
            case 'X':
            case '!': made.mask += character; break;
            case '.':
                made.flags |= DECIMAL;
                // Must be taken before the mask grows, so that it is the index of the point
                // itself.
                made.point = static_cast<int>(made.mask.size());
                made.mask += LITERAL;
                made.text += '.';
                break;
            case '/':
                made.flags |= DATE_STYLE;
                made.mask += LITERAL;
                break;
            case '*': made.flags |= BEEPS; break;
            case '>': made.flags |= RIGHT_ALIGNED; break;
            // Accepted without effect. Without this case the character would fall to the default
            // and take up a position as a literal.
            case '@': break;
            case '^': made.flags |= LEAVES_WHEN_FULL; break;
            case '<': made.flags |= PLACEHOLDER; break;
            case '[': made.flags |= SHOWS_FILL; break;
            case HIDDEN_MARK: made.flags |= HIDDEN; break;
            case '+': made.flags |= GROUP_START; break;
            case '~': made.flags |= DISPLAY_ONLY; break;
            default: made.mask += LITERAL; break;
        }
        // Literals keep their characters; the text of the other positions is filled in later.
        if (made.mask.size() > made.text.size()) {
            // The position just added decides: a literal shows its own character, a typed position
            // starts blank.
            const bool literal = made.mask.back() == LITERAL;
            made.text += literal ? character : ' ';
        }
    }
    // A mask narrower than its value, as 999-999-9999 in a field of 14, leaves blank positions
    // at the end that are not typed into; a spec without a mask takes any character.
    made.mask.resize(static_cast<std::size_t>(width), made.mask.empty() ? 'X' : LITERAL);
    made.text.resize(static_cast<std::size_t>(width), ' ');
    return made;
}

// A text whose mask has literals keeps them in the record, in their positions.
bool keeps_literals(const form::form_slot& field) {
    // Right-aligned texts are excluded because show_value shifts their characters over the
    // positions, so literals have no fixed place there.
    return field.letter == 's' && !field.has(RIGHT_ALIGNED) &&
           field.mask.find(LITERAL) != std::string::npos;
}

// Whether a stored text has the mask's literals in their positions; one stored without them, as
// earlier versions of this program did, is read as typed.
bool holds_literals(const form::form_slot& field, std::string_view stored) {
    // With the mask 999-9999, "555-1234" has its dash at position 3 and passes, while "5551234"
    // has a '1' there and fails. An empty text passes. The comparison needs the literals in
    // field.text to be untouched.
    for (std::size_t position = 0; position < stored.size(); ++position) {
        if (field.mask[position] == LITERAL && stored[position] != field.text[position]) {
            return false;
        }
    }
    return true;
}

// The record's text of such a field, as its positions hold it.
std::string stored_text(const form_field& where, const_byte_span record) {
    // The text ends at the first zero byte, or at the field's full width if there is none.
    return std::string(until_zero(as_characters(record.subspan(where.offset, where.width))));
}

template <class Number>
Number number_at(const_byte_span record, std::size_t offset) {
    return from_bytes<le<Number>>(record.subspan(offset)).value();
}

// The type argument fixes how many bytes of the record are written, so it must have the size that
// value_text reads for the same letter.
template <class Number>
void put_number(byte_span record, std::size_t offset, Number number) {
    const le<Number> stored(number);
    std::ranges::copy(bytes_of(stored), record.subspan(offset).begin());
}

// The record's value as the field shows it, without the mask's literals.
std::string value_text(const form::form_slot& field, const form_field& where,
                       const_byte_span record) {
    const std::size_t at = where.offset;
    switch (field.letter) {
        case 's': {
            const std::string stored = stored_text(where, record);
            if (!keeps_literals(field) || !holds_literals(field, stored)) {
                return stored;
            }
            // Drops the literals so that show_value can deal the characters out again: "555-1234"
            // becomes "5551234".
            std::string value;
            for (std::size_t position = 0; position < stored.size(); ++position) {
                if (field.mask[position] != LITERAL) {
                    value += stored[position];
                }
            }
            return value;
        }
        case 'f':
            return office::amount_cell(number_at<float>(record, at), field.width(),
                                       field.decimals());
        case 'D': return format("%d", number_at<std::int32_t>(record, at));
        // Unlike 'D', this kind shows zero as an empty field.
        case 'd': {
            const auto number = number_at<std::int32_t>(record, at);
            return number == 0 ? std::string() : format("%d", number);
        }
        case 'i': {
            const auto number = number_at<std::int16_t>(record, at);
            // Zero is blank only in a field four positions wide; at other widths it shows as 0.
            return number == 0 && field.width() == 4 ? std::string() : format("%d", number);
        }
        case 'u': return format("%u", number_at<std::uint16_t>(record, at));
        case 'c': return format("%u", std::to_integer<unsigned>(record[at]));
        case 'k': {
            const auto number = number_at<std::int16_t>(record, at);
            // 1231 is shown as 12/31; store joins the halves again as 12 * 100 + 31.
            return format("%02d/%02d", number / 100, number % 100);
        }
        case 'j': {
            const auto date = from_bytes<office::packed_date>(record.subspan(at));
            return date.is_zero() ? std::string(office::BLANK_DATE_TEXT)
                                  : office::date_to_text(date);
        }
        default: return {};
    }
}

// Puts a value's text into the positions of the field.
void show_value(form::form_slot& field, std::string_view value) {
    // These values come with their separators already formatted, so they replace the whole text
    // instead of being dealt out over the positions.
    if (field.has(DATE_STYLE) || field.letter == 'f' || field.letter == 'k') {
        field.text = fit(value, field.width());
        return;
    }
    if (field.has(RIGHT_ALIGNED)) {
        // A value longer than the field keeps its first characters; a shorter one gets blanks in
        // front.
        const std::string shown = std::string(value.substr(0, field.width()));
        field.text = repeated(field.width() - static_cast<int>(shown.size()), ' ') + shown;
        return;
    }
    // Deals the value out over the typed positions and steps over literals: "5551234" under
    // 999-9999 becomes "555-1234". Positions left over are blanked, which also clears an older,
    // longer value.
    std::size_t next = 0;
    for (int index = 0; index < field.width(); ++index) {
        if (field.mask[index] != LITERAL) {
            field.text[index] = next < value.size() ? value[next++] : ' ';
        }
    }
}

// The counterpart of show_value. Outside the right-aligned case, blanks are kept, so a character's
// index still tells which typed position it came from; type_plain relies on that when inserting.
std::string typed_value(const form::form_slot& field) {
    if (field.has(DATE_STYLE) || field.letter == 'f' || field.letter == 'k') {
        return field.text;
    }
    std::string value;
    for (int index = 0; index < field.width(); ++index) {
        if (field.mask[index] != LITERAL) {
            value += field.text[index];
        }
    }
    return field.has(RIGHT_ALIGNED) ? std::string(trim(value)) : value;
}

}  // namespace

// The record is held as a span, not copied: edits land in the caller's bytes, which must outlive
// the form.
form::form(desktop& ui, std::span<const form_field> fields, byte_span record,
           office::packed_date today)
    : ui_(ui), fields_(fields), record_(record), today_(today) {
    set_up();
}

// Defined here because destroying slots_ needs the complete form_slot, which this source file
// defines.
form::~form() = default;

void form::set_up() {
    slots_.clear();
    for (const form_field& where : fields_) {
        form_slot made = parse_spec(where.spec, where.width);
        made.value_column =
            where.column + (made.has(PLACEHOLDER) ? 0 : static_cast<int>(where.label.size()));
        // Row 0 marks a field that is not on the screen. It still gets a slot, since slots_ and
        // fields_ must line up, but its value is not loaded, drawn or entered.
        if (where.row != 0) {
            show_value(made, value_text(made, where, record_));
        }
        slots_.push_back(std::move(made));
    }
    for (int index = 0; index < static_cast<int>(slots_.size()); ++index) {
        draw(index, false);
    }
    // Starting from -1 makes index 0 the first candidate. This needs the finished slots_, whose
    // size and flags it reads.
    current_ = next_enterable(-1, 1);
}

bool form::is_enterable(int index) const {
    return fields_[index].row != 0 && !slots_[index].has(HIDDEN | DISPLAY_ONLY);
}

// Goes round the table once in either direction, trying from itself last. The second modulus
// repairs negative remainders: from 0 with step -1 and five fields, -1 % 5 is -1, and (-1 + 5) % 5
// gives 4, the last field. With nothing to enter it returns from, or 0 if from is negative.
int form::next_enterable(int from, int step) const {
    const int count = static_cast<int>(slots_.size());
    for (int tried = 1; tried <= count; ++tried) {
        const int index = ((from + step * tried) % count + count) % count;
        if (is_enterable(index)) {
            return index;
        }
    }
    return std::max(from, 0);
}

void form::draw(int index, bool active) {
    const form_field& where = fields_[index];
    const form_slot& field = slots_[index];
    if (where.row == 0 || field.has(HIDDEN)) {
        return;
    }
    const bool empty = field.is_empty();
    if (field.has(PLACEHOLDER) && empty) {
        std::string shown = fit(where.label, field.width());
        // Starts behind the label so that blanks between the label's words are not turned into
        // fill characters.
        std::replace(shown.begin() + std::min<std::size_t>(where.label.size(), shown.size()),
                     shown.end(), ' ', field.fill);
        ui_.put_text(where.row, field.value_column, shown, active ? ACTIVE_FIELD : INACTIVE_FIELD);
        return;
    }
    if (!field.has(PLACEHOLDER)) {
        ui_.put_text(where.row, where.column, where.label, INACTIVE_FIELD);
    }
    // An empty field shows its fill even when inactive; a partly filled one shows it only while
    // active, and then only if it is numeric or asks for it.
    const bool show_fill = empty || (active && (field.has(SHOWS_FILL) || is_numeric(field.letter)));
    std::string shown = field.text;
    for (int position = 0; position < field.width(); ++position) {
        if (field.mask[position] != LITERAL && shown[position] == ' ' && show_fill) {
            shown[position] = field.fill;
        }
    }
    ui_.put_text(where.row, field.value_column, shown, active ? ACTIVE_FIELD : INACTIVE_FIELD);
}

int form::help_id() const {
    // The guard matters because current_ is 0 even when the form has no fields.
    return fields_.empty() ? 0 : fields_[current_].help_id;
}

// Returns what is on the screen now, which may not have been stored yet, without literals unless
// the kind is one whose text show_value replaces whole.
std::string form::entry(int index) const {
    return std::string(trim_right(typed_value(slots_[index])));
}

// Stores at once, without the checker or the date message of store_checked. The second show_value
// reads the record back, so the field shows what was really stored; a date that cannot be read
// leaves the record alone and the former date returns.
void form::set_entry(int index, std::string_view characters) {
    form_slot& field = slots_[index];
    show_value(field, characters);
    store(index);
    show_value(field, value_text(field, fields_[index], record_));
    draw(index, index == current_);
}

// Replaces the slot's text with the record's value, so anything typed but not stored is lost.
void form::reload(int index) {
    show_value(slots_[index], value_text(slots_[index], fields_[index], record_));
    draw(index, index == current_);
}

void form::set_hidden(int index, bool hidden) {
    form_slot& field = slots_[index];
    field.flags = hidden ? field.flags | HIDDEN : field.flags & ~HIDDEN;
    // The record may have changed while the field was hidden, so its text is read afresh before it
    // is drawn.
    if (!hidden) {
        reload(index);
    }
}

// Writes the slot's text to the record only if it differs from what the record already shows. This
// protects precision: a float holding more decimals than the field displays would otherwise be
// rounded just by passing through the field.
void form::store(int index) {
    const form_slot& field = slots_[index];
    const form_field& where = fields_[index];
    const bool with_literals = keeps_literals(field);
    // A field with nothing typed gives an empty string, so its bare literals are not stored as if
    // they were a value.
    const std::string typed = !with_literals     ? typed_value(field)
                              : field.is_empty() ? std::string()
                                                 : field.text;
    const std::string before =
        with_literals ? stored_text(where, record_) : value_text(field, where, record_);
    if (typed == before ||
        (field.letter == 's' && trim_right(typed).empty() && trim_right(before).empty())) {
        return;  // unchanged: the record keeps its bytes
    }
    const std::size_t at = where.offset;
    switch (field.letter) {
        case 's': {
            // Padding to the full width overwrites the tail of a longer former text.
            const std::string padded = fit(typed, where.width);
            std::ranges::copy(as_bytes(padded), record_.subspan(at).begin());
            break;
        }
        case 'f': put_number<float>(record_, at, static_cast<float>(leading_double(typed))); break;
        case 'D':
        case 'd':
            put_number<std::int32_t>(record_, at, static_cast<std::int32_t>(leading_int64(typed)));
            break;
        case 'i':
        case 'u':
            // One cast serves both kinds because the 16 bits are the same: 40000 is stored as
            // -25536, and value_text reads it back as unsigned 40000.
            put_number<std::int16_t>(record_, at, static_cast<std::int16_t>(leading_int(typed)));
            break;
        case 'c': record_[at] = static_cast<std::byte>(leading_int(typed)); break;
        case 'k': {
            const int number = leading_int(typed) * 100 + leading_int(typed.substr(3));
            put_number<std::int16_t>(record_, at, static_cast<std::int16_t>(number));
            break;
        }
        case 'j':
            if (const auto date = office::text_to_date(typed, today_)) {
                std::ranges::copy(bytes_of(*date), record_.subspan(at).begin());
            }
            break;
        default: break;
    }
}

// Stores the field; false when its text is no value of its kind.
bool form::store_checked(int index) {
    const form_slot& field = slots_[index];
    // The date is tested before store, which would skip an unreadable one silently; here the user
    // hears a tone and sees a message instead.
    if (field.letter == 'j' && !office::text_to_date(field.text, today_)) {
        ui_.tone(REFUSAL_TONE_MS);
        ui_.message_wait("Bad date detected, try again");
        return false;
    }
    store(index);
    return true;
}

// Must succeed before current_ changes. The value is stored first so that the checker can read it
// in the record; true from the checker means stay. The closing reload picks up whatever the
// checker changed and shows the value in its normal form. A direction of -1 tells the checker that
// the move goes backwards.
bool form::leave_current(int direction) {
    if (!store_checked(current_)) {
        return false;
    }
    const form_field& where = fields_[current_];
    if (where.check != 0 && checker_ && checker_(*this, where.check, direction)) {
        draw(current_, true);
        return false;
    }
    reload(current_);
    return true;
}

void form::go_to(int index) {
    // Everything about the old field must be done before current_ changes: its help line is
    // blanked and it is redrawn as inactive.
    if (!fields_[current_].help_line.empty()) {
        ui_.put_text(HELP_ROW, MESSAGE_AREA.left, repeated(MESSAGE_AREA.width(), ' '), CYAN);
    }
    draw(current_, false);
    current_ = index;
    form_slot& field = slots_[current_];
    field.in_decimals = false;
    field.cursor = 0;
    // Typing starts at the first position that is not a literal.
    while (field.cursor < field.width() && field.mask[field.cursor] == LITERAL) {
        ++field.cursor;
    }
    if (!fields_[current_].help_line.empty()) {
        ui_.put_text(HELP_ROW, MESSAGE_AREA.left,
                     fit(fields_[current_].help_line, MESSAGE_AREA.width()), HELP_LINE);
    }
    draw(current_, true);
}

void form::move_next() {
    if (leave_current(0)) {
        go_to(next_enterable(current_, 1));
    }
}

void form::refuse() {
    if (slots_[current_].has(BEEPS)) {
        ui_.tone(REFUSAL_TONE_MS);
    }
}

// While the whole part of a decimal is typed, the cursor stands just left of the point, and in
// right-aligned fields on the last cell, whatever field.cursor says. The clamp covers a cursor
// that has run past the last decimal.
void form::place_cursor() {
    const form_slot& field = slots_[current_];
    int column = field.cursor;
    if (field.has(DECIMAL) && !field.in_decimals) {
        column = field.point - 1;
    } else if (field.has(RIGHT_ALIGNED)) {
        column = field.width() - 1;
    }
    ui_.set_cursor(fields_[current_].row,
                   field.value_column + std::clamp(column, 0, field.width() - 1));
}

key_code form::edit_form(const platform::idle_task& idle, const form_key_callback& on_key,
                         const field_validator& checker) {
    if (slots_.empty()) {
        return 0;
    }
    checker_ = checker;
    // The cursor shows, tall while typing inserts.
    const platform::scoped_cursor_shape shown = ui_.set_cursor_shape(cursor_shape::normal);
    go_to(current_);
    for (;;) {
        // Set on every pass because the Ins key flips insert_mode_ in handle.
        ui_.pc.screen.set_shape(insert_mode_ ? cursor_shape::tall : cursor_shape::normal);
        place_cursor();
        key_code key = ui_.wait_keystroke(idle);
        // F1 reaches the callback only after the field has been stored and accepted, so the
        // callback finds a current record.
        if (key == KEY_F1 && !leave_current(0)) {
            continue;
        }
        if (on_key) {
            // The callback may end the form, take the key, or return a key to handle in its place.
            // Ending does not store the current field: text typed since entering it is then still
            // in its slot, where entry can read it.
            const int result = on_key(*this, key);
            if (result == FORM_END) {
                draw(current_, false);
                return key;
            }
            if (result == FORM_KEY_TAKEN) {
                continue;
            }
            key = result;
        }
        handle(key);
    }
}

// Looks for the next field that starts a group, in either direction and round the ends. If the
// search comes back to the current field, nothing is stored or moved.
void form::tab(int step) {
    int target = current_;
    const int count = static_cast<int>(slots_.size());
    for (int tried = 1; tried <= count; ++tried) {
        const int index = ((current_ + step * tried) % count + count) % count;
        if (is_enterable(index) && slots_[index].has(GROUP_START)) {
            target = index;
            break;
        }
    }
    if (target == current_) {
        return;
    }
    // The field being left is stored and checked, wherever the jump goes, so that no value that
    // its check refuses reaches the record.
    if (leave_current(step < 0 ? -1 : 0)) {
        go_to(target);
    }
}

// Keys that move return early, since go_to has done the drawing; keys that edit break out to the
// draw at the end.
void form::handle(key_code key) {
    form_slot& field = slots_[current_];
    // In the other fields place_cursor fixes the cursor, so the left and right keys have nothing
    // to move.
    const bool moves_by_character = !field.has(DECIMAL) && !field.has(RIGHT_ALIGNED);
    switch (key) {
        case KEY_ENTER:
        case KEY_DOWN: move_next(); return;
        case KEY_UP:
            if (leave_current(-1)) {
                go_to(next_enterable(current_, -1));
            }
            return;
        case KEY_TAB: tab(1); return;
        case KEY_SHIFT_TAB: tab(-1); return;
        case KEY_CTRL_END:
        case KEY_CTRL_PGDN:
            if (leave_current(0)) {
                // One step back from index 0 wraps to the end of the table, which finds the last
                // field that can be entered.
                go_to(next_enterable(0, -1));
            }
            return;
        case KEY_CTRL_HOME:
        case KEY_CTRL_PGUP:
            if (leave_current(-1)) {
                go_to(next_enterable(-1, 1));
            }
            return;
        case KEY_RIGHT:
        case KEY_LEFT:
            // A date already in the record moves by one day per key; while the record's date is
            // zero, the arrows move the cursor so that a date can be typed.
            if (field.letter == 'j' &&
                !from_bytes<office::packed_date>(record_.subspan(fields_[current_].offset))
                     .is_zero()) {
                shift_date(key == KEY_RIGHT ? 1 : -1);
            } else if (moves_by_character) {
                step_cursor(key == KEY_RIGHT ? 1 : -1);
            }
            return;
        case KEY_HOME:
            if (!field.is_empty()) {
                field.cursor = 0;
            }
            return;
        case KEY_END: {
            const std::size_t last = field.text.find_last_not_of(' ');
            field.cursor = last == std::string::npos
                               ? 0
                               : std::min(static_cast<int>(last) + 1, field.width() - 1);
            return;
        }
        case KEY_INS: insert_mode_ = !insert_mode_; return;
        case KEY_DEL: rub_out(false); break;
        case KEY_BACKSPACE: rub_out(true); break;
        case KEY_CTRL_BACKSPACE: clear_field(); break;
        default:
            if (key >= ' ' && key <= '~') {
                type(key);
            }
            break;
    }
    // Drawn through current_ because typing may have moved on to another field.
    draw(current_, true);
}

// Steps over literals: under 999-9999, right from position 2 lands on 4. Running off the right end
// leaves the field like Enter; running off the left goes to the previous field, except from the
// first one, where it does nothing.
void form::step_cursor(int step) {
    form_slot& field = slots_[current_];
    int next = field.cursor + step;
    while (next >= 0 && next < field.width() && field.mask[next] == LITERAL) {
        next += step;
    }
    if (next >= field.width()) {
        move_next();
    } else if (next < 0) {
        if (current_ != next_enterable(-1, 1) && leave_current(-1)) {
            go_to(next_enterable(current_, -1));
        }
    } else {
        field.cursor = next;
    }
}

// Works on the record's date, not on the text being typed, which reload then replaces.
void form::shift_date(int days) {
    const std::size_t at = fields_[current_].offset;
    const auto date = from_bytes<office::packed_date>(record_.subspan(at));
    const office::packed_date moved = office::add_days(date, days);
    std::ranges::copy(bytes_of(moved), record_.subspan(at).begin());
    reload(current_);
}

void form::clear_field() {
    form_slot& field = slots_[current_];
    for (int index = 0; index < field.width(); ++index) {
        if (field.mask[index] != LITERAL) {
            field.text[index] = ' ';
        }
    }
    if (field.has(DECIMAL)) {
        // Formatting to the full width puts the point back at field.point: width 8 with two
        // decimals gives "    0.00".
        field.text = format("%*.*f", field.width(), field.decimals(), 0.0);
    }
    field.in_decimals = false;
    field.cursor = 0;
    while (field.cursor < field.width() && field.mask[field.cursor] == LITERAL) {
        ++field.cursor;
    }
}

void form::rub_out(bool before_cursor) {
    form_slot& field = slots_[current_];
    if (field.has(DECIMAL)) {
        if (field.in_decimals) {
            // Behind the point, digits become '0' from right to left. At the first decimal no
            // digit is removed; typing just returns to the whole part.
            if (field.cursor > field.point + 1) {
                --field.cursor;
                field.text[field.cursor] = '0';
            } else {
                field.in_decimals = false;
            }
            return;
        }
        // The last digit goes and the rest moves right against the point: "  125" becomes "   12".
        // Del and Backspace act alike here and in right-aligned fields.
        std::string whole(trim(std::string_view(field.text).substr(0, field.point)));
        if (!whole.empty()) {
            whole.pop_back();
        }
        field.text.replace(0, field.point,
                           repeated(field.point - static_cast<int>(whole.size()), ' ') + whole);
        return;
    }
    if (field.has(RIGHT_ALIGNED)) {
        std::string value = std::string(trim(field.text));
        if (!value.empty()) {
            value.pop_back();
        }
        show_value(field, value);
        return;
    }
    int at = field.cursor;
    if (before_cursor) {
        // Backspace jumps back over literals: under 999-9999, from position 4 it reaches 2. With
        // no typed position before the cursor it does nothing.
        do {
            --at;
        } while (at >= 0 && field.mask[at] == LITERAL);
        if (at < 0) {
            return;
        }
        field.cursor = at;
    }
    // Only this position is blanked, because closing up would move the other digits into a
    // different part of the date.
    if (field.has(DATE_STYLE)) {
        field.text[at] = ' ';
        return;
    }
    // The rest of the field closes up, over the positions that are not literals.
    int next = at;
    // next is the typed position to fill and stays behind index, so nothing is overwritten before
    // it is read. Deleting position 2 of "555-1234" gives "551-234 ".
    for (int index = at + 1; index < field.width(); ++index) {
        if (field.mask[index] != LITERAL) {
            field.text[next] = field.text[index];
            do {
                ++next;
            } while (next < field.width() && field.mask[next] == LITERAL);
        }
    }
    if (next < field.width()) {
        field.text[next] = ' ';
    }
}

// A '9' position also takes a minus sign and a point. Literals fall to the default and refuse
// every character.
bool form::fits(const form_slot& field, char character, int position) const {
    switch (field.mask[position]) {
        case '9': return is_digit(character) || character == '-' || character == '.';
        case 'A': return is_letter(character);
        case 'X': return character >= ' ' && character <= '~';
        case '!': return true;
        default: return false;
    }
}

void form::type(key_code key) {
    form_slot& field = slots_[current_];
    // The label was showing in place of a value, so typing begins at the left edge.
    if (field.has(PLACEHOLDER) && field.is_empty()) {
        field.cursor = 0;
    }
    if (key == '.' && (field.letter == 'd' || field.letter == 'i' || field.letter == 'u')) {
        refuse();
        return;
    }
    if (field.has(DECIMAL)) {
        type_decimal(key);
    } else if (field.has(RIGHT_ALIGNED)) {
        type_right_aligned(key);
    } else {
        type_plain(key);
    }
}

// The whole part grows from the right as on a calculator, while decimals overwrite the digits
// behind the point from left to right.
void form::type_decimal(key_code key) {
    form_slot& field = slots_[current_];
    const char character = static_cast<char>(key);
    if (character == '.') {
        if (field.in_decimals) {
            refuse();
        } else if (field.decimals() == 0) {
            move_next();
        } else {
            field.in_decimals = true;
            field.cursor = field.point + 1;
        }
        return;
    }
    if (field.in_decimals) {
        if (!is_digit(character) || field.cursor >= field.width()) {
            refuse();
            return;
        }
        field.text[field.cursor++] = character;
        return;
    }
    std::string whole(trim(std::string_view(field.text).substr(0, field.point)));
    // A lone zero gives way to the first key, so 5 typed into "    0.00" gives "    5.00" and not
    // "   05.00".
    if (whole == "0") {
        whole.clear();
    }
    if (is_digit(character) || character == '-') {
        whole += character;
    } else if (character == 'm' || character == 'M') {
        // m stands for three zeros: with five places before the point, 12m gives 12000, while 123m
        // would need six and is refused.
        whole += "000";
    } else {
        refuse();
        return;
    }
    if (static_cast<int>(whole.size()) > field.point) {
        refuse();
        return;
    }
    field.text.replace(0, field.point,
                       repeated(field.point - static_cast<int>(whole.size()), ' ') + whole);
}

// Every character moves one position left when a key is added, so all of them are tested again
// against the mask at their new places. The change is tried on the slot itself and the former text
// put back if it fails.
void form::type_right_aligned(key_code key) {
    form_slot& field = slots_[current_];
    const std::string before = field.text;
    std::string value = std::string(trim(field.text));
    if (value == "0") {
        value.clear();
    }
    value += static_cast<char>(key);
    const int width = field.width();
    bool fitting = static_cast<int>(value.size()) <= width;
    if (fitting) {
        show_value(field, value);
        for (int index = width - static_cast<int>(value.size()); index < width; ++index) {
            fitting = fitting && fits(field, field.text[index], index);
        }
    }
    if (!fitting) {
        field.text = before;
        refuse();
    }
}

void form::type_plain(key_code key) {
    form_slot& field = slots_[current_];
    if (field.cursor >= field.width()) {
        refuse();
        return;
    }
    // A single '!' anywhere in the mask turns letters to capitals in all of its positions.
    const bool upper = field.mask[field.cursor] == '!' || field.mask[field.cursor] == 'A' ||
                       field.mask.find('!') != std::string::npos;
    const char character = upper ? to_upper(static_cast<char>(key)) : static_cast<char>(key);
    if (insert_mode_ && !field.has(DATE_STYLE)) {
        std::string value = typed_value(field);
        // typed_value has no literals, so the cursor is converted to an index among typed
        // positions: position 4 under 999-9999 is index 3.
        int index = 0;
        for (int position = 0; position < field.cursor; ++position) {
            index += field.mask[position] != LITERAL ? 1 : 0;
        }
        if (value.back() != ' ') {
            refuse();
        }
        value.insert(static_cast<std::size_t>(index), 1, character);
        value.pop_back();
        show_value(field, value);
    } else {
        if (!fits(field, character, field.cursor)) {
            refuse();
            return;
        }
        field.text[field.cursor] = character;
    }
    int next = field.cursor + 1;
    while (next < field.width() && field.mask[next] == LITERAL) {
        ++next;
    }
    if (next >= field.width()) {
        refuse();
        // Leaving goes through move_next, so a field that fills up is stored and checked as if
        // Enter had been pressed.
        if (field.has(LEAVES_WHEN_FULL)) {
            move_next();
            return;
        }
        next = field.width() - 1;
    }
    field.cursor = next;
}

}  // namespace qv::inventory
