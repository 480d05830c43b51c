/*
 * Turns key values into byte strings whose plain comparison gives the order of the key.
 * entry_for() encodes a whole record and encode() a value from a caller, perhaps only its
 * beginning; both go through append_encoded(), so a start from one matches the entries from the
 * other byte for byte. bound_after() closes the range that such a start opens. copy_value() goes
 * the other way round the encoding and returns the segments' raw bytes.
 */
#include "platform/records/record_key.h"

namespace qv::platform {
namespace {

constexpr char SIGN_BIT = '\x80';

std::string_view field_in(std::string_view record, const key_segment& segment) {
    return record.substr(segment.offset(), segment.length);
}

bool is_text(const key_segment& segment) {
    return segment.effective_type() == key_type::string ||
           segment.effective_type() == key_type::zstring;
}

void invert(std::span<char> bytes) {
    for (char& byte : bytes) {
        byte = static_cast<char>(~byte);
    }
}

// Takes the bytes high first. Negative numbers order backwards; -0.0 counts as 0.0.
void order_float(std::span<char> bytes) {
    // Negative zero already has the sign bit set, so the other branch leaves it as 80 00 ..., just
    // what 0.0 becomes.
    const bool negative_zero = bytes[0] == SIGN_BIT &&
                               std::ranges::all_of(bytes.subspan(1), [](char b) { return b == 0; });
    // As doubles, -2.0 (C0 00 ...) becomes 3F FF ..., -1.0 (BF F0 ...) becomes 40 0F ... and 1.0
    // (3F F0 ...) becomes BF F0 ..., which is ascending order.
    if ((bytes[0] & SIGN_BIT) != 0 && !negative_zero) {
        invert(bytes);
    } else {
        bytes[0] |= SIGN_BIT;
    }
}

// Rewrites a field so that comparing its bytes compares what it holds.
void order(key_type type, std::span<char> bytes) {
    switch (type) {
        case key_type::string:
        case key_type::logical: break;
        // Bytes after the terminator are no part of the text; cleared, they cannot make equal
        // texts differ.
        case key_type::zstring: std::fill(std::ranges::find(bytes, '\0'), bytes.end(), '\0'); break;
        case key_type::date:
        case key_type::unsigned_binary: std::ranges::reverse(bytes); break;
        case key_type::integer:
        case key_type::autoincrement:
            std::ranges::reverse(bytes);
            // In two bytes, -1 becomes 7F FF, 0 becomes 80 00 and 1 becomes 80 01.
            bytes[0] ^= SIGN_BIT;
            break;
        case key_type::floating:
            std::ranges::reverse(bytes);
            order_float(bytes);
            break;
    }
}

}  // namespace

record_key::record_key(const file_spec& spec, int key_number)
    : segments_(spec.segments_of(key_number)), sequence_(spec.sequence) {
    for (const key_segment& segment : segments_) {
        longest_entry_ += segment.length;
    }
}

// A field is null when all its bytes equal the segment's null value. With MANUAL_KEY one null
// segment is enough to leave the record out; with NULL_KEY alone they must all be null.
bool record_key::leaves_out(std::string_view record) const {
    const auto is_null = [record](const key_segment& segment) {
        return field_in(record, segment).find_first_not_of(segment.null_value) == record.npos;
    };
    if (segments_.front().has(MANUAL_KEY)) {
        return std::ranges::any_of(segments_, is_null);
    }
    return segments_.front().has(NULL_KEY) && std::ranges::all_of(segments_, is_null);
}

void record_key::copy_value(std::string_view record, std::string& value) const {
    value.clear();
    for (const key_segment& segment : segments_) {
        value += field_in(record, segment);
    }
}

std::string record_key::entry_for(std::string_view record, record_position position) const {
    std::string entry;
    entry.reserve(longest_entry_ + 1);
    for (const key_segment& segment : segments_) {
        append_encoded(segment, field_in(record, segment), entry);
    }
    // The position goes in high byte first, so equal values sort by position: 258 ends in 01 02,
    // after 255 with 00 FF.
    if (!is_unique()) {
        const le<record_position> low_first = position;
        const std::string_view bytes = as_characters(bytes_of(low_first));
        entry.append(bytes.rbegin(), bytes.rend());
    }
    return entry;
}

std::optional<std::string> record_key::encode(std::string_view value) const {
    std::string start;
    for (auto segment = segments_.begin(); segment != segments_.end() && !value.empty();
         ++segment) {
        const std::string_view field = value.substr(0, segment->length);
        // For a four-byte integer followed by text, a value of six bytes gives the number and two
        // characters, while three bytes give nothing. Once reversed, part of a number would no
        // longer be a prefix of the whole.
        if (field.size() < segment->length && !is_text(*segment)) {
            return std::nullopt;
        }
        append_encoded(*segment, field, start);
        value.remove_prefix(field.size());
    }
    return start;
}

std::string record_key::bound_after(std::string start) const {
    // One byte longer than the longest entry, so even an entry that continues with nothing but FF
    // sorts below it.
    start.resize(longest_entry_ + 1, '\xFF');
    return start;
}

void record_key::append_encoded(const key_segment& segment, std::string_view field,
                                std::string& out) const {
    out += field;
    const std::span<char> bytes = std::span(out).last(field.size());
    order(segment.effective_type(), bytes);
    // Weights replace text bytes after order() has cleared the tail, and inversion comes last so
    // that it reverses the weighted order. The cast to unsigned keeps characters above 7F from
    // becoming negative indexes.
    if (segment.has(ALTERNATE_SEQUENCE) && is_text(segment)) {
        for (char& byte : bytes) {
            byte = static_cast<char>(sequence_->weights[static_cast<std::uint8_t>(byte)]);
        }
    }
    if (segment.has(DESCENDING)) {
        invert(bytes);
    }
}

}  // namespace qv::platform
