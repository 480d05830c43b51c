// Two workstations make random calls on each file of the catalogue, and every answer is compared
// with that of a plain list of records which compares fields by their values.
#include <gtest/gtest.h>

#include <compare>
#include <map>
#include <optional>
#include <random>

#include "office/records/packed_date.h"
#include "support/record_files.h"

namespace qv::office {
namespace {

using namespace platform;
using key_definition = std::vector<key_segment>;

byte_span buffer_in(std::string& bytes) {
    return std::as_writable_bytes(std::span(bytes));
}

std::string field_of(const std::string& record, const key_segment& segment) {
    return record.substr(segment.offset(), segment.length);
}

// The field's width picks the type: with std::int16_t and std::int32_t, 2 bytes are read as the
// first and anything else as the second. A double holds each of the types used here exactly, so
// different numbers stay different.
template <class Short, class Long>
double number_in(const std::string& field) {
    return field.size() == sizeof(Short) ? from_bytes<le<Short>>(as_bytes(field)).value()
                                         : from_bytes<le<Long>>(as_bytes(field)).value();
}

// What a field holds, in a form that compares as the key should.
std::pair<double, std::string> meaning(const std::string& record, const key_segment& segment) {
    std::string field = field_of(record, segment);
    // Numbers go in the first half of the pair and text in the second, with the other half
    // constant, so one comparison of pairs serves both kinds.
    switch (segment.effective_type()) {
        case key_type::integer:
        case key_type::autoincrement: return {number_in<std::int16_t, std::int32_t>(field), ""};
        case key_type::unsigned_binary: return {number_in<std::uint16_t, std::uint32_t>(field), ""};
        case key_type::floating: return {number_in<float, double>(field), ""};
        case key_type::date: {
            // Year 2000, month 3, day 5 becomes 2000003005. random_field puts arbitrary bytes into
            // dates, so the parts stand a thousand apart to leave room for a day or month beyond
            // the calendar.
            const auto date = from_bytes<packed_date>(as_bytes(field));
            return {date.year * 1e6 + date.month * 1e3 + date.day, ""};
        }
        case key_type::zstring: field = std::string(until_zero(field)); break;
        default: break;
    }
    return {0, segment.has(ALTERNATE_SEQUENCE) ? upper_case(field) : field};
}

// The first segment that differs decides, and 0 <=> order turns its answer round for a descending
// one. The ordering is partial because the pair holds a double; none of the amounts random_field
// stores is NaN.
std::partial_ordering compare(const key_definition& key, const std::string& left,
                              const std::string& right) {
    for (const key_segment& segment : key) {
        if (const auto order = meaning(left, segment) <=> meaning(right, segment); order != 0) {
            return segment.has(DESCENDING) ? 0 <=> order : order;
        }
    }
    return std::partial_ordering::equivalent;
}

// The flags of the first segment stand for the whole key. With one of two segments null,
// MANUAL_KEY leaves the record out of the key while NULL_KEY keeps it; with both null, either flag
// leaves it out.
bool is_indexed(const key_definition& key, const std::string& record) {
    const auto nulls = std::ranges::count_if(key, [&](const key_segment& segment) {
        return field_of(record, segment) == std::string(segment.length, segment.null_value);
    });
    return !(key[0].has(MANUAL_KEY) && nulls > 0) &&
           !(key[0].has(NULL_KEY) && nulls == std::ssize(key));
}

std::string value_of(const key_definition& key, const std::string& record) {
    std::string value;
    for (const key_segment& segment : key) {
        value += field_of(record, segment);
    }
    return value;
}

// `rows` is the model: the bytes that the file should hold at each position. Each operation works
// out its answer from `rows` first, then makes the call, and changes the model only if the answer
// was the expected one.
class record_model : public ::testing::TestWithParam<int> {
protected:
    using row = std::pair<record_position, std::string>;
    // `current` keeps the row as this station last read it, not as it stands now, which is how a
    // change made by the other station is noticed. `deleted` says that the station erased that row
    // itself: it can still step on from there, but not update or delete.
    struct station {
        btrv_file file;
        std::optional<row> current{};
        bool deleted = false;
    };

    record_model() {
        for (int number = 0; number < spec.header.key_count; ++number) {
            keys.push_back(spec.segments_of(number));
        }
    }

    int below(std::size_t count) { return static_cast<int>(random() % count); }

    // Few values, so that keys collide, and those on which a wrong order would show.
    std::string random_field(const key_segment& segment) {
        const auto stored = [](auto value) { return std::string(as_characters(bytes_of(value))); };
        // -0.0 and 0.0 are equal as numbers but differ in their bytes, so a comparison by bytes
        // would show.
        constexpr double AMOUNTS[] = {-1e6, -2.5, -0.0, 0.0, 0.01, 2.5, 1e6};
        // '_' lies between 'Z' and 'a', so folding to upper case moves 'a' from after it to before
        // it. The last two sort above the letters only if characters compare as unsigned, as
        // std::string does.
        constexpr char BYTES[] = {'\0', ' ', 'a', 'A', 'Z', '_', '\x80', '\xFF'};
        if (segment.effective_type() == key_type::floating) {
            const double amount = AMOUNTS[below(std::size(AMOUNTS))];
            return segment.length == 8 ? stored(le<double>(amount))
                                       : stored(le<float>(static_cast<float>(amount)));
        }
        // The field starts as all zeros or all blanks and gets at most two changes, so many fields
        // stay uniform and can match a null value.
        std::string field(segment.length, BYTES[below(2)]);
        for (int changes = below(3); changes > 0; --changes) {
            field[below(2) == 0 ? 0 : below(field.size())] = BYTES[below(std::size(BYTES))];
        }
        return field;
    }

    // Changes about one key field in `rarity`, and one byte that may lie in no key.
    std::string varied(std::string record, int rarity) {
        for (const key_segment& segment : spec.segments) {
            // below(1) is always 0, so a rarity of 1 refills each of these fields. Autoincrement
            // fields keep what they had, which in a new record is zero.
            if (segment.effective_type() != key_type::autoincrement && below(rarity) == 0) {
                record.replace(segment.offset(), segment.length, random_field(segment));
            }
        }
        const std::size_t spot = below(record.size());
        const auto covers = [&](const key_segment& segment) {
            // The subtraction is unsigned, so a spot before the segment wraps to a huge number and
            // one comparison checks both ends. With offset 5 and length 4, spot 6 gives 1 and is
            // covered; spot 3 is not.
            return spot - segment.offset() < segment.length;
        };
        if (std::ranges::none_of(spec.segments, covers)) {
            // Adding one always alters the byte, so the record can differ although no key does.
            ++record[spot];
        }
        return record;
    }

    std::string random_record() { return varied(std::string(spec.header.record_length, 0), 1); }

    // The candidate's own position is skipped, or an update would collide with the row it
    // replaces. A record left out of a key cannot collide in it.
    bool collides(const row& candidate) const {
        return std::ranges::any_of(keys, [&](const key_definition& key) {
            return !key[0].has(DUPLICATES) && is_indexed(key, candidate.second) &&
                   std::ranges::any_of(rows, [&](const auto& other) {
                       return other.first != candidate.first && is_indexed(key, other.second) &&
                              compare(key, other.second, candidate.second) == 0;
                   });
        });
    }

    static bool precedes(const key_definition& key, const row& left, const row& right) {
        // Under a key with duplicates, equal values follow each other by position, also when the
        // key is descending: position 3 comes before 7. Under a unique key neither of two equal
        // rows precedes the other, so a step from a deleted row passes over a new one with its
        // value.
        const auto order = compare(key, left.second, right.second);
        return order < 0 || (order == 0 && key[0].has(DUPLICATES) && left.first < right.first);
    }

    static bool qualifies(btrv_operation operation, const key_definition& key, const row& candidate,
                          const row& mark) {
        switch (operation) {
            case GET_EQUAL: return compare(key, candidate.second, mark.second) == 0;
            case GET_GREATER_OR_EQUAL: return compare(key, candidate.second, mark.second) >= 0;
            case GET_LESS_OR_EQUAL: return compare(key, candidate.second, mark.second) <= 0;
            case GET_NEXT: return precedes(key, mark, candidate);
            case GET_PREVIOUS: return precedes(key, candidate, mark);
            default: return true;
        }
    }

    std::optional<row> expected_row(btrv_operation operation, const key_definition& key,
                                    const row& mark) const {
        const bool backwards =
            operation == GET_LAST || operation == GET_PREVIOUS || operation == GET_LESS_OR_EQUAL;
        std::optional<row> best;
        for (const row candidate : rows) {
            // Going forwards, a candidate replaces the best if it comes before it; going
            // backwards, if it does not. With equal duplicates at 3 and 7, GET_EQUAL finds 3 and
            // GET_LESS_OR_EQUAL finds 7.
            if (is_indexed(key, candidate.second) && qualifies(operation, key, candidate, mark) &&
                (!best || precedes(key, candidate, *best) != backwards)) {
                best = candidate;
            }
        }
        return best;
    }

    void expect_current(station& user, int number, const row& expected, const std::string& record) {
        EXPECT_EQ(record, expected.second);
        // The key must come back as the found record stores it, which may differ from the key
        // searched for, such as in case.
        EXPECT_EQ(as_characters(user.file.key()), value_of(keys[number], expected.second));
        EXPECT_EQ(user.file.btrv_get_position(), expected.first);
        user.current = expected;
        user.deleted = false;
    }

    void get(station& user, int number) {
        constexpr btrv_operation GETS[] = {
            GET_EQUAL, GET_GREATER_OR_EQUAL, GET_LESS_OR_EQUAL, GET_FIRST, GET_LAST, GET_NEXT,
            GET_NEXT,  GET_PREVIOUS,         GET_PREVIOUS};
        const btrv_operation operation = GETS[below(std::size(GETS))];
        const bool steps = operation == GET_NEXT || operation == GET_PREVIOUS;
        // A step starts from the row as it was read, even if it has since been changed or deleted.
        // The position 0 of a random mark has no effect, since the other operations compare by key
        // alone.
        const row mark =
            user.current && (steps || below(2) == 0) ? *user.current : row{0, random_record()};
        const std::string key = value_of(keys[number], mark.second);
        // A key-only Get returns no record, but fills the key and sets the current record.
        const bool key_only = below(4) == 0;
        std::string record(spec.header.record_length, '?');
        const btrv_status status =
            key_only ? user.file.btrv_locate(operation, number, as_bytes(key))
                     : user.file.btrv_get(operation, number, as_bytes(key), buffer_in(record));

        if (steps && !user.current) {
            ASSERT_EQ(status, BTRV_NO_CURRENT_RECORD);
        } else if (const std::optional<row> found = expected_row(operation, keys[number], mark)) {
            ASSERT_EQ(status, BTRV_OK)
                << "operation " << operation << (key_only ? ", key only" : "");
            expect_current(user, number, *found, key_only ? found->second : record);
        } else {
            // `current` stays as it was, so later steps check that a failed Get does not move the
            // current record.
            ASSERT_EQ(status, operation == GET_EQUAL ? BTRV_KEY_NOT_FOUND : BTRV_END_OF_FILE);
        }
    }

    void get_direct(station& user, int number) {
        // This draws from 0 to one past the last position, so both invalid ends come up as well as
        // erased positions in between.
        const record_position position = below(last_position + 2);
        const std::string untouched(spec.header.record_length, '?');
        std::string record = untouched;
        const btrv_status status = user.file.btrv_get_direct(position, buffer_in(record), number);
        if (rows.contains(position)) {
            ASSERT_EQ(status, BTRV_OK);
            expect_current(user, number, *rows.find(position), record);
        } else {
            const bool never_was = position == 0 || position > last_position;
            EXPECT_EQ(status, never_was ? BTRV_INVALID_POSITION : BTRV_POSITION_LOST);
            EXPECT_EQ(record, untouched);
        }
    }

    void insert(station& user, int number) {
        std::string record = random_record();
        row expected{last_position + 1, record};
        for (const key_segment& segment : spec.segments) {
            if (segment.effective_type() == key_type::autoincrement) {
                const le<record_position> id = expected.first;  // both count the inserts
                // The number is little-endian, so its first bytes are the low ones and a shorter
                // field still holds it: 300 in two bytes is 0x2C, 0x01.
                expected.second.replace(segment.offset(), segment.length,
                                        as_characters(bytes_of(id).first(segment.length)));
            }
        }
        const btrv_status status = collides(expected) ? BTRV_DUPLICATE_KEY : BTRV_OK;
        ASSERT_EQ(user.file.btrv_insert(buffer_in(record), number), status);
        if (status == BTRV_OK) {
            // The count rises only here, so a refused insert must use up neither a position nor a
            // number.
            rows[++last_position] = expected.second;
            expect_current(user, number, expected, record);
        }
    }

    bool is_stale(const row& read) const {
        return !rows.contains(read.first) || rows.at(read.first) != read.second;
    }

    void update(station& user, int number) {
        const row changed{user.current->first, varied(user.current->second, 4)};
        const auto forbids = [&](const key_definition& key) {
            return !key[0].has(MODIFIABLE) &&
                   compare(key, changed.second, user.current->second) != 0;
        };
        // Several refusals can apply at once, and the order here is the order in which the file
        // must report them. A key counts as changed by its value, so 'a' for 'A' is allowed where
        // case is folded.
        const btrv_status status = std::ranges::any_of(keys, forbids) ? BTRV_KEY_NOT_MODIFIABLE
                                   : is_stale(*user.current)          ? BTRV_CONFLICT
                                   : collides(changed)                ? BTRV_DUPLICATE_KEY
                                                                      : BTRV_OK;
        ASSERT_EQ(user.file.btrv_update(as_bytes(changed.second), number), status);
        if (status == BTRV_OK) {
            rows[changed.first] = changed.second;
            expect_current(user, number, changed, changed.second);
        }
    }

    void erase(station& user) {
        const bool stale = is_stale(*user.current);
        ASSERT_EQ(user.file.btrv_delete(), stale ? BTRV_CONFLICT : BTRV_OK);
        if (!stale) {
            rows.erase(user.current->first);
            user.deleted = true;
        }
    }

    void random_call(station& user) {
        const int number = below(keys.size());
        // Of 100 calls about 55 are Gets, 10 direct Gets, 13 inserts, 2 reopenings, 13 updates and
        // 7 deletes. Inserts outnumber deletes, so the file grows.
        const int dice = below(100);
        if (dice < 55) {
            get(user, number);
        } else if (dice < 65) {
            get_direct(user, number);
        } else if (dice < 78) {
            insert(user, number);
        } else if (dice < 80) {
            ASSERT_EQ(user.file.btrv_open(), BTRV_OK);
            user.current.reset();
        } else if (!user.current || user.deleted) {
            ASSERT_EQ(user.file.btrv_delete(), BTRV_NO_CURRENT_RECORD);
        } else if (dice < 93) {
            update(user, number);
        } else {
            erase(user);
        }
    }

    // Members are initialised in the order declared, so the id must stand before the spec and the
    // generator that are made from it. The seed is fixed for each file, so a failing run repeats.
    const file_id id = static_cast<file_id>(GetParam());
    file_spec spec = build_file_spec(record_file_catalogue[id]);
    std::vector<key_definition> keys;
    std::map<record_position, std::string> rows;
    record_position last_position = 0;
    std::mt19937 random{static_cast<unsigned>(id)};
};

TEST_P(record_model, random_calls_answer_as_a_plain_list_would) {
    const testing::temporary_home home;
    const testing::record_station here(home), there(home);
    ASSERT_EQ(here.files().file(id).btrv_create(spec), BTRV_OK);
    station users[] = {{here.files().open(id)}, {there.files().open(id)}};

    const int calls = 200 + 150 * spec.header.key_count;
    // An ASSERT inside a helper leaves only that helper, so the loop itself has to stop at the
    // first failure.
    for (int call = 0; call < calls && !HasFailure(); ++call) {
        SCOPED_TRACE(format("%s, call %d", users[0].file.path().c_str(), call));
        random_call(users[below(2)]);
    }

    file_spec described;
    ASSERT_EQ(users[0].file.btrv_stat(described), BTRV_OK);
    // The count is the one part of the description that the calls should have changed; the rest
    // must come back byte for byte as created.
    spec.header.record_count = static_cast<std::uint32_t>(rows.size());
    EXPECT_EQ(described.to_bytes(), spec.to_bytes());
}

INSTANTIATE_TEST_SUITE_P(catalogue, record_model, ::testing::Range(0, FILE_COUNT));

}  // namespace
}  // namespace qv::office
