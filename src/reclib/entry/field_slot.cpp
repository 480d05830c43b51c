#include "reclib/entry/field_slot.h"

#include "office/dates.h"
#include "office/money.h"
#include "office/texts.h"

namespace qv::reclib {
namespace {

using office::packed_date;

constexpr std::string_view TOO_LARGE = "Number too large to be stored exactly, try again";

// An office can edit the mask; the record decides what may be written, and how much.
field_editor editor_for(const field_def& def) {
    field_mask mask = parse_mask(def.mask, def.data.width());
    mask.mask_chars.resize(std::min(mask.size(), def.data.width()));
    if (mask.decimal_position >= mask.size()) {
        mask.decimal_position = -1;
    }
    if (!def.data.fits(mask.format)) {
        mask.format = def.data.format();
    }
    const int prompt_length = mask.in_place_prompt ? static_cast<int>(def.label.size()) : 0;
    return {std::move(mask), prompt_length};
}

bool is_whole_number(format_letter format) {
    return format == FORMAT_LONG || format == FORMAT_SHORT || format == FORMAT_UNSIGNED;
}

}  // namespace

field_slot::field_slot(console& ui, const field_def& def, int table_index)
    : ui_(ui),
      def_(def),
      table_index_(table_index),
      editor_(editor_for(def)),
      key_field_(mask().key_field) {}

int field_slot::input_column() const {
    return def_.column + (mask().in_place_prompt ? 0 : static_cast<int>(def_.label.size()));
}

bool field_slot::is_blank() const {
    return office::is_blank(text());
}

void field_slot::read_record() {
    if (is_sub_screen()) {
        return;
    }
    const std::string loaded = def_.data.to_text(mask().format, mask().decimals());
    editor_.set_text(loaded, def_.data.holds_value());
    // Texts are kept filled up with blanks, so a short one is stored even when it is unchanged.
    const bool is_short = mask().format == FORMAT_TEXT && loaded.size() < text().size();
    stored_text_ = is_short ? std::nullopt : std::optional(text());
    if (mask().format == FORMAT_DATE) {
        shown_date_ = def_.data.date();
    }
}

void field_slot::load_field() {
    read_record();
    draw();
}

std::optional<packed_date> field_slot::typed_date() const {
    if (text() == office::date_to_text(shown_date_)) {
        return shown_date_;
    }
    return def_.data.is_past_date() ? office::text_to_date_until(text(), ui_.today())
                                    : office::text_to_date(text(), ui_.today());
}

bool field_slot::store_field() {
    if (is_sub_screen() || text() == stored_text_) {
        return true;
    }
    const auto refused = [&](std::string_view message) {
        ui_.beep();
        ui_.show_message(message);
        return false;
    };
    if (mask().format == FORMAT_DATE) {
        const std::optional<packed_date> date = typed_date();
        if (!date) {
            return refused("Bad date detected, try again");
        }
        shown_date_ = *date;
        def_.data.store_date(*date);
    } else if (is_amount() && text().find('*') != std::string::npos) {
        // A number too wide for the field was put in: the stars stand for no number to store.
        return refused(TOO_LARGE);
    } else if (mask().format == FORMAT_FLOAT &&
               !office::float_keeps(leading_double(text()), std::max(0, mask().decimals()))) {
        // The record would hold, and show next time, a number other than the one typed.
        return refused(TOO_LARGE);
    } else if (!def_.data.store_text(mask().format, text())) {
        return refused("Number out of range, try again");
    }
    stored_text_ = text();
    return true;
}

bool field_slot::fill(std::string_view characters, std::optional<int> cursor) {
    characters = until_zero(characters);
    editor_.set_text(characters,
                     is_amount() ? leading_double(characters) != 0 : !office::is_blank(characters));
    if (cursor) {
        editor_.set_cursor(*cursor);
    }
    stored_text_.reset();
    shown_date_ = {};
    draw();
    if (store_field()) {
        return true;
    }
    // An amount that the record refused: the field shows again what the record holds.
    if (is_amount()) {
        load_field();
    }
    return false;
}

void field_slot::draw_field(bool active, bool with_fill) {
    std::string shown = text();
    if (with_fill) {
        std::ranges::replace(shown, ' ', mask().fill);
    }
    ui_.pc.screen.write({def_.row, input_column()}, shown,
                        ui_.colour_of(active ? ATTR_BRIGHT : ATTR_TEXT));
    if (shows_prompt()) {
        ui_.pc.screen.write({def_.row, def_.column}, def_.label, ui_.colour_of(ATTR_TEXT));
    }
    drawn_active_ = active;
}

void field_slot::draw_edited() {
    draw_field(true, !holds_value() || !editor_.types_from_left() || mask().highlighted);
}

void field_slot::draw() {
    if (is_sub_screen()) {
        return;
    }
    if (!mask().in_place_prompt) {
        ui_.pc.screen.write({def_.row, def_.column}, def_.label, ui_.colour_of(ATTR_TEXT));
    }
    draw_field(false, !holds_value());
}

void field_slot::wipe() {
    const int length =
        std::max(input_column() - def_.column + mask().size(), static_cast<int>(def_.label.size()));
    ui_.put_chars_attr(def_.row, def_.column, ' ', ATTR_TEXT, length);
}

void field_slot::highlight_field(bool on) {
    ui_.help.topic = static_cast<std::int16_t>(def_.help_topic);
    ui_.help.row = static_cast<std::int16_t>(def_.row);
    ui_.help.column = static_cast<std::int16_t>(def_.column);
    if (is_sub_screen()) {
        return;
    }
    if (on && mask().highlighted && holds_value()) {
        draw_field(true, true);
    } else if (!on && drawn_active_) {
        draw_field(false, !holds_value());
    }
    if (!def_.help_line.empty()) {
        ui_.print_row(MESSAGE_ROW, on ? def_.help_line : "", ATTR_HINT);
    }
}

void field_slot::place_cursor() {
    ui_.goto_rc(def_.row, input_column() + editor_.cursor());
}

typing field_slot::insert(key_code key) {
    if (key >= KEY_EXT || (key == '.' && !mask().is_decimal() && is_whole_number(mask().format))) {
        return typing::refused;
    }
    if (!holds_value()) {
        editor_.begin_value();
        draw_field(true, true);
    }
    const std::string before = text();
    const int cursor_before = editor_.cursor();
    const typing outcome = editor_.insert_char(static_cast<char>(key));
    if (!editor_.types_from_left()) {
        draw_edited();
        return outcome;
    }
    // Only what was typed is drawn, so that a blank shows as one among the fill characters.
    for (int position = 0; position < mask().size(); ++position) {
        const bool passed = position >= cursor_before && position < editor_.cursor();
        if (passed || text()[position] != before[position]) {
            ui_.put_chars_attr(def_.row, input_column() + position, text()[position], ATTR_BRIGHT);
            drawn_active_ = true;
        }
    }
    return outcome;
}

bool field_slot::type(key_code key) {
    if (key == '.' && mask().is_decimal() && !editor_.in_fraction()) {
        const bool has_fraction = editor_.enter_fraction();
        draw_edited();
        return !has_fraction;
    }
    const typing outcome = insert(key);
    if (outcome != typing::taken && mask().audible) {
        ui_.beep();
    }
    return outcome == typing::full && mask().auto_advance;
}

bool field_slot::step_date(int days) {
    if (mask().format != FORMAT_DATE || !def_.data.holds_value()) {
        return false;
    }
    const packed_date stepped = office::add_days(typed_date().value_or(packed_date{}), days);
    if (stepped.is_zero()) {
        return false;
    }
    shown_date_ = stepped;
    editor_.set_text(office::date_to_text(stepped), true);
    draw_edited();
    return true;
}

bool field_slot::move_left() {
    return !step_date(-1) && !editor_.move_left();
}

bool field_slot::move_right() {
    return !step_date(1) && !editor_.move_right();
}

void field_slot::erase() {
    if (!holds_value()) {
        return;
    }
    editor_.erase();
    if (holds_value() && editor_.types_from_left()) {
        ui_.put_chars_attr(def_.row, input_column() + editor_.cursor(), mask().fill, ATTR_BRIGHT);
        drawn_active_ = true;
    } else {
        draw_edited();
    }
}

void field_slot::clear() {
    editor_.clear();
    draw_edited();
}

}  // namespace qv::reclib
