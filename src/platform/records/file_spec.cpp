/*
 * Turns the byte form of a record file's description into a file_spec and back. parse() reads
 * header, segments and sequence in the order in which to_bytes() writes them, and gives the result
 * out only if is_sound() accepts it.
 */
#include "platform/records/file_spec.h"

namespace qv::platform {
namespace {

// Moves the span past what it read, so that calls in a row read neighbouring structures. When too
// few bytes are left, both arguments stay as they were.
template <stored_layout T>
bool take(const_byte_span& bytes, T& object) {
    if (bytes.size() < sizeof(T)) {
        return false;
    }
    object = from_bytes<T>(bytes);
    bytes = bytes.subspan(sizeof(T));
    return true;
}

bool length_suits_type(const key_segment& segment) {
    const int length = segment.length;
    switch (segment.effective_type()) {
        case key_type::string:
        case key_type::zstring:
        case key_type::logical:
        case key_type::integer:
        case key_type::unsigned_binary: return length > 0;
        case key_type::floating: return length == 4 || length == 8;
        case key_type::date: return length == 4;
        case key_type::autoincrement: return length == 2 || length == 4;
    }
    // Reached by a type number outside the enum, since the type is read straight from the bytes.
    return false;
}

bool is_sound(const file_spec& spec) {
    const auto fits = [&](const key_segment& segment) {
        // In a record of 20 bytes, a segment of length 4 fits at position 17 (offset 16 + 4 = 20)
        // but not at 18.
        return segment.position > 0 && length_suits_type(segment) &&
               segment.offset() + segment.length <= spec.header.record_length;
    };
    return spec.header.key_count > 0 && std::ranges::all_of(spec.segments, fits) &&
           std::ranges::count(spec.segments, key_type::autoincrement,
                              &key_segment::effective_type) <= 1 &&
           spec.to_bytes().size() <= MAX_FILE_SPEC_LENGTH;
}

}  // namespace

std::optional<file_spec> file_spec::parse(const_byte_span bytes) {
    file_spec spec;
    if (!take(bytes, spec.header)) {
        return std::nullopt;
    }
    bool needs_sequence = false;
    for (int keys = 0; keys < spec.header.key_count;) {
        key_segment& segment = spec.segments.emplace_back();
        if (!take(bytes, segment)) {
            return std::nullopt;
        }
        needs_sequence |= segment.has(ALTERNATE_SEQUENCE);
        // The header counts keys, not segments, and a SEGMENTED entry leaves its key open. Three
        // entries of which only the first is SEGMENTED make two keys.
        keys += segment.has(SEGMENTED) ? 0 : 1;
    }
    if (needs_sequence && !take(bytes, spec.sequence.emplace())) {
        return std::nullopt;
    }
    return is_sound(spec) ? std::optional(std::move(spec)) : std::nullopt;
}

std::string file_spec::to_bytes() const {
    std::string bytes(as_characters(bytes_of(header)));
    bytes += as_characters(std::as_bytes(std::span(segments)));
    if (sequence) {
        bytes += as_characters(bytes_of(*sequence));
    }
    return bytes;
}

std::vector<key_segment> file_spec::segments_of(int key_number) const {
    std::vector<key_segment> found;
    int number = 0;
    for (const key_segment& segment : segments) {
        if (number == key_number) {
            found.push_back(segment);
        }
        // Counted after the test, so the segment that closes a key still belongs to it: in that
        // example key 0 gets two segments and key 1 the third.
        number += segment.has(SEGMENTED) ? 0 : 1;
    }
    return found;
}

}  // namespace qv::platform
