/*
 * Converts between the raw bytes of a record's member and the text of its field. The member's
 * stored format picks the number type, and numbers pass through double on the way in and out,
 * while the format asked for decides how the text is read or laid out. The object only refers to
 * the member, so its const store functions write straight into the record.
 */
#include "reclib/entry/field_data.h"

#include <limits>

#include "office/dates.h"
#include "office/money.h"
#include "office/texts.h"

namespace qv::reclib {
namespace {

// A field this wide holds a code, of which 0 is none.
constexpr int CODE_WIDTH = 4;

// Calls `use` with a value of the type in which a format is stored.
template <class Use>
auto with_stored_type(format_letter format, Use use) {
    // What is not listed is treated as one unsigned byte, so holds_value deals with texts and
    // dates before it asks for a number.
    switch (format) {
        case FORMAT_SHORT: return use(std::int16_t{});
        case FORMAT_UNSIGNED: return use(std::uint16_t{});
        case FORMAT_LONG: return use(std::int32_t{});
        case FORMAT_FLOAT: return use(float{});
        case FORMAT_DOUBLE: return use(double{});
        default: return use(std::uint8_t{});
    }
}

int two_digits_at(std::string_view typed, std::size_t start) {
    // A start beyond the end would make substr throw; it counts as 0 instead, so 12 typed alone in
    // a pair is stored as 1200.
    return start < typed.size() ? leading_int(typed.substr(start, 2)) : 0;
}

}  // namespace

field_data field_data::past_date(office::packed_date& member) {
    field_data data(member);
    data.is_past_date_ = true;
    return data;
}

bool field_data::fits(format_letter wanted) const {
    switch (wanted) {
        case NO_FORMAT: return false;
        case FORMAT_FOLDERS:
        case FORMAT_AR_LIST:
        case FORMAT_PRENEED_LIST: return screen_ != nullptr;
        case FORMAT_PAIR: return format_ == FORMAT_SHORT || format_ == FORMAT_UNSIGNED;
        default: return wanted == format_;
    }
}

std::string_view field_data::characters() const {
    return until_zero(as_characters(bytes_.first(width_)));
}

double field_data::number() const {
    return with_stored_type(format_, [&]<class Number>(Number) -> double {
        return from_bytes<le<Number>>(bytes_).value();
    });
}

bool field_data::store_number(double value) const {
    return with_stored_type(format_, [&]<class Number>(Number) {
        using limits = std::numeric_limits<Number>;
        // Tested before the cast, which is undefined for a value out of range. An unsigned 16-bit
        // member refuses both -1 and 65536 and keeps its bytes.
        if (value < limits::lowest() || value > limits::max()) {
            return false;
        }
        // A lone minus sign must not leave a negative zero behind.
        const le<Number> stored(value == 0 ? Number{} : static_cast<Number>(value));
        std::ranges::copy(bytes_of(stored), bytes_.begin());
        return true;
    });
}

bool field_data::holds_value() const {
    switch (format_) {
        case FORMAT_TEXT: return !office::is_blank(characters());
        case FORMAT_DATE: return !date().is_zero();
        default: return number() != 0;
    }
}

std::string field_data::to_text(format_letter as, int decimals) const {
    if (as == FORMAT_TEXT) {
        return std::string(characters());
    }
    if (as == FORMAT_DATE) {
        return holds_value() ? office::date_to_text(date()) : std::string(office::BLANK_DATE_TEXT);
    }
    if (as == FORMAT_FLOAT || as == FORMAT_DOUBLE) {
        return decimals < 0 ? qv::format("%.0f", number())
                            : office::amount_cell(number(), width_, decimals);
    }
    const auto whole = static_cast<long>(number());
    if (as == FORMAT_PAIR) {
        // Both halves get two digits, 905 giving 09/05, because store_text looks for the second
        // half at index 3.
        return qv::format("%02ld/%02ld", whole / 100, whole % 100);
    }
    const bool shows_zero = as == FORMAT_UNSIGNED || (as == FORMAT_SHORT && width_ != CODE_WIDTH);
    return whole != 0 || shows_zero ? std::to_string(whole) : "";
}

bool field_data::store_text(format_letter as, std::string_view typed) const {
    switch (as) {
        case FORMAT_TEXT: {
            std::string padded(typed);
            // Cuts the text to the width or fills it with zero bytes, so that no end of a longer
            // old text remains within the width.
            padded.resize(width_);
            std::ranges::copy(as_bytes(padded), bytes_.begin());
            return true;
        }
        case FORMAT_FLOAT:
        case FORMAT_DOUBLE: return store_number(leading_double(typed));
        case FORMAT_PAIR:
            return store_number(100 * two_digits_at(typed, 0) + two_digits_at(typed, 3));
        // Read as 64 bits, so that a number too large for a 32-bit member still reaches the range
        // test in store_number.
        default: return store_number(static_cast<double>(leading_int64(typed)));
    }
}

void field_data::store_date(office::packed_date date) const {
    std::ranges::copy(bytes_of(date), bytes_.begin());
}

}  // namespace qv::reclib
