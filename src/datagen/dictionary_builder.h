// Lists the fields of a record under their dictionary names. A block of fields that several
// records share (an address, a notecard reference) is described once and placed with a prefix.
//
//   builder.field("DECEASED", &case_record::key, &case_key::name);
//   builder.block("BILL_", &case_detail_record::bill_to, describe_bill_to);
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "office/files/catalogue.h"
#include "office/records/dictionary_entry.h"
#include "office/records/packed_date.h"

namespace qv::datagen {

// The type letter and the length of what a member holds; nothing for what no letter shows.
template <class T>
struct shown_as {
    static constexpr char type = '\0';
};
template <std::size_t N>
struct shown_as<text<N>> {
    static constexpr char type = office::DICTIONARY_TEXT;
};
template <>
struct shown_as<char> {
    static constexpr char type = office::DICTIONARY_TEXT;
};
template <>
struct shown_as<le<std::int16_t>> {
    static constexpr char type = office::DICTIONARY_INT16;
};
template <>
struct shown_as<le<std::uint16_t>> {
    static constexpr char type = office::DICTIONARY_INT16;
};
template <>
struct shown_as<le<std::int32_t>> {
    static constexpr char type = office::DICTIONARY_INT32;
};
template <>
struct shown_as<le<std::uint32_t>> {
    static constexpr char type = office::DICTIONARY_INT32;
};
template <>
struct shown_as<le<float>> {
    static constexpr char type = office::DICTIONARY_FLOAT;
};
template <>
struct shown_as<office::packed_date> {
    static constexpr char type = office::DICTIONARY_DATE;
};

// Where a member lies in its struct, measured on a value of it.
template <class Whole, class Member>
std::size_t offset_of(Member Whole::*member) {
    static const Whole sample{};
    const void* const start = &sample;
    const void* const part = &(sample.*member);
    return static_cast<std::size_t>(static_cast<const std::byte*>(part) -
                                    static_cast<const std::byte*>(start));
}

class dictionary_builder {
public:
    void begin_file(office::file_id file) {
        file_ = file;
        base_ = 0;
        prefix_.clear();
    }

    template <class Whole, class Member>
    void field(std::string_view name, Member Whole::*member) {
        static_assert(shown_as<Member>::type != '\0', "no type letter shows this member");
        add(name, offset_of(member), sizeof(Member), shown_as<Member>::type);
    }
    // A member of a member, such as the name in a case's key.
    template <class Whole, class Part, class Member>
    void field(std::string_view name, Part Whole::*part, Member Part::*member) {
        const scope inside(*this, "", offset_of(part));
        field(name, member);
    }
    // Each element of an array of fields, numbered from 1 behind the prefix.
    template <class Whole, class Member, std::size_t N>
    void fields(std::string_view prefix, std::array<Member, N> Whole::*member,
                std::string_view suffix = "") {
        for (std::size_t index = 0; index < N; ++index) {
            const scope inside(*this, "", offset_of(member) + index * sizeof(Member));
            add(std::string(prefix) + std::to_string(index + 1) + std::string(suffix), 0,
                sizeof(Member), shown_as<Member>::type);
        }
    }
    template <class Whole, class Block, class Describe>
    void block(std::string_view prefix, Block Whole::*member, Describe describe) {
        const scope inside(*this, prefix, offset_of(member));
        describe(*this);
    }
    // Each block of an array, its number behind the prefix: SVC1_, SVC2_ ...
    template <class Whole, class Block, std::size_t N, class Describe>
    void blocks(std::string_view prefix, std::array<Block, N> Whole::*member, Describe describe,
                std::string_view separator = "_") {
        for (std::size_t index = 0; index < N; ++index) {
            const std::string numbered =
                std::string(prefix) + std::to_string(index + 1) + std::string(separator);
            const scope inside(*this, numbered, offset_of(member) + index * sizeof(Block));
            describe(*this);
        }
    }

    std::vector<office::dictionary_entry> take() { return std::move(entries_); }

private:
    // A prefix and a start for the names and offsets of a block, until the end of the scope.
    class scope {
    public:
        scope(dictionary_builder& builder, std::string_view prefix, std::size_t offset)
            : builder_(builder), prefix_(builder.prefix_), base_(builder.base_) {
            builder.prefix_ += prefix;
            builder.base_ += offset;
        }
        scope(const scope&) = delete;
        scope& operator=(const scope&) = delete;
        ~scope() {
            builder_.prefix_ = prefix_;
            builder_.base_ = base_;
        }

    private:
        dictionary_builder& builder_;
        std::string prefix_;
        std::size_t base_;
    };

    void add(std::string_view name, std::size_t offset, std::size_t length, char type);

    office::file_id file_ = office::FILE_CASES;
    std::size_t base_ = 0;
    std::string prefix_;
    std::vector<office::dictionary_entry> entries_;
};

}  // namespace qv::datagen
