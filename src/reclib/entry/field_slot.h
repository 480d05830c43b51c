// A field of a running entry screen: it holds the text being typed, and moves it between the
// record and the screen.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "reclib/entry/field_editor.h"
#include "reclib/entry/field_table.h"
#include "reclib/toolkit/console.h"

namespace qv::reclib {

class field_slot {
public:
    field_slot(console& ui, const field_def& def, int table_index);

    const field_def& def() const { return def_; }
    // The field's number in its table, which suppressed fields do not change.
    int table_index() const { return table_index_; }
    const field_mask& mask() const { return editor_.mask(); }
    template <stored_layout Member>
    bool edits(const Member& member) const {
        return def_.data.is(bytes_of(member));
    }
    bool is_sub_screen() const { return def_.data.screen() != nullptr; }
    // Where the value starts.
    int input_column() const;

    // As typed: one character for each position.
    const std::string& text() const { return editor_.text(); }
    bool is_blank() const;
    bool holds_value() const { return editor_.holds_value(); }

    // Takes the text from the record again, and draws it.
    void load_field();
    // Puts the text into the record, unless it is the text that came from there. False, after
    // telling the user, for a bad date or a number that is too large.
    [[nodiscard]] bool store_field();
    // Replaces the text, draws it and stores it. `cursor` is for a text to be continued.
    bool fill(std::string_view characters, std::optional<int> cursor = {});

    // Whether the cursor passes it by while a stored case is loaded.
    void set_key_field(bool on) { key_field_ = on; }
    bool is_key_field() const { return key_field_; }

    // The label and the value, as they look while the cursor is elsewhere.
    void draw();
    // Blanks both.
    void wipe();

    // The rest is the engine's.
    void read_record();
    void highlight_field(bool on);
    void place_cursor();
    // These three return whether the cursor should now leave the field.
    bool type(key_code key);
    bool move_left();
    bool move_right();
    void erase();
    void clear();

private:
    bool is_amount() const {
        return mask().format == FORMAT_FLOAT || mask().format == FORMAT_DOUBLE;
    }
    bool shows_prompt() const { return mask().in_place_prompt && !holds_value(); }
    void draw_field(bool active, bool with_fill);
    void draw_edited();
    std::optional<office::packed_date> typed_date() const;
    bool step_date(int days);
    typing insert(key_code key);

    console& ui_;
    const field_def& def_;
    int table_index_;
    field_editor editor_;
    bool key_field_;
    // The text for which the record needs no change.
    std::optional<std::string> stored_text_;
    // A date field's text cannot say which century it is in.
    office::packed_date shown_date_;
    bool drawn_active_ = false;
};

}  // namespace qv::reclib
