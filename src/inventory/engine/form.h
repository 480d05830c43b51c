// The form engine: every entry window of the inventory. A form is a table of fields, each with a
// place, a label, a help line, a value in a record and a short spec that says how the value
// looks and is typed:
//
//   %x    the value's format letter (s f D d i u j c k)
//   |c    the fill character of blank positions
//   &c    the whole width is of class c
//   9 A X !   one position: digit, letter (upper case), anything printable, anything (upper case)
//   .     the decimal point           /  a date-style separator (always overtype)
//   *     beep at a refused character  >  enters at the right end, calculator style
//   ^     leave when full             <  the label is a placeholder inside the empty value
//   [     the fill character shows in the blank positions while the field is active
//   +     a group start, for Tab       ~  display only          0xA8  hidden
//   @     no effect                   anything else: a literal shown and skipped
//
// A field's text reaches the record when the field is left, and then its validator runs. F1
// leaves the active field so before it reaches the form's key callback: a field whose check
// refuses keeps the cursor, and the form stays open.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "office/records/packed_date.h"
#include "winlib/desktop.h"

namespace qv::inventory {

class form;

// A field's check, which the form's owner runs when a field with a nonzero check is left: true
// keeps the cursor in the field. Direction: 0 forward, -1 backward.
using field_validator = std::function<bool(form&, int check, int direction)>;

struct form_field {
    int row;  // 0: the entry is skipped
    int column;
    std::string_view spec;
    std::string_view label;
    std::string_view help_line;
    std::size_t offset;  // of the value in the record
    int width;
    int check;  // 0: none
    int help_id;
};

// What the form's key callback returns, besides a key that the form then handles as struck.
inline constexpr int FORM_END = -1;
inline constexpr int FORM_KEY_TAKEN = 0;

inline constexpr char HIDDEN_MARK = '\xA8';
inline constexpr winlib::colour ACTIVE_FIELD = winlib::WHITE;
inline constexpr winlib::colour INACTIVE_FIELD = winlib::CYAN;
inline constexpr winlib::colour HELP_LINE = winlib::YELLOW;
inline constexpr int HELP_ROW = 22;

// One call of the engine over one record.
class form {
public:
    using form_key_callback = std::function<int(form&, key_code)>;

    form(winlib::desktop& ui, std::span<const form_field> fields, byte_span record,
         office::packed_date today);
    ~form();
    form(const form&) = delete;
    form& operator=(const form&) = delete;

    // Runs until the callback ends the form, and returns the key that ended it.
    key_code edit_form(const platform::idle_task& idle, const form_key_callback& on_key,
                       const field_validator& checker = {});

    // For callbacks and validators.
    winlib::desktop& ui() { return ui_; }
    int current() const { return current_; }
    const form_field& field(int index) const { return fields_[index]; }
    int help_id() const;
    byte_span record() { return record_; }
    // The field's text as typed, without trailing blanks.
    std::string entry(int index) const;
    // Puts a text in, as if typed, and stores it.
    void set_entry(int index, std::string_view characters);
    // Reads the field's value from the record again and shows it.
    void reload(int index);
    void set_hidden(int index, bool hidden);
    // Stores the current field and runs its validator; true when the cursor may leave.
    bool leave_current(int direction);
    // Moves on as Enter would.
    void move_next();

    // A field as the engine holds it while the form runs.
    struct form_slot;

private:
    void set_up();
    void draw(int index, bool active);
    void store(int index);
    bool store_checked(int index);
    int next_enterable(int from, int step) const;
    bool is_enterable(int index) const;
    void go_to(int index);
    void handle(key_code key);
    void type(key_code key);
    void type_decimal(key_code key);
    void type_right_aligned(key_code key);
    void type_plain(key_code key);
    void rub_out(bool before_cursor);
    void clear_field();
    void step_cursor(int step);
    void shift_date(int days);
    void tab(int step);
    bool fits(const form_slot& field, char character, int position) const;
    void refuse();
    void place_cursor();

    winlib::desktop& ui_;
    std::span<const form_field> fields_;
    byte_span record_;
    office::packed_date today_;
    std::vector<form_slot> slots_;
    int current_ = 0;
    bool insert_mode_ = false;
    field_validator checker_;
};

}  // namespace qv::inventory
