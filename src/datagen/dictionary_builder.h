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
#include <type_traits>
#include <vector>

#include "office/files/catalogue.h"
#include "office/records/dictionary_entry.h"
#include "office/records/packed_date.h"

namespace qv::datagen {

template <class T>
inline constexpr bool is_text_field = false;
template <std::size_t N>
inline constexpr bool is_text_field<text<N>> = true;

template <class T, class... Choices>
inline constexpr bool is_one_of = (std::is_same_v<T, Choices> || ...);

// The letter that shows what a member holds; none for what no letter shows.
template <class T>
constexpr char type_letter() {
    if constexpr (is_text_field<T> || std::is_same_v<T, char>) {
        return office::DICTIONARY_TEXT;
    } else if constexpr (is_one_of<T, le<std::int16_t>, le<std::uint16_t>>) {
        return office::DICTIONARY_INT16;
    } else if constexpr (is_one_of<T, le<std::int32_t>, le<std::uint32_t>>) {
        return office::DICTIONARY_INT32;
    } else if constexpr (std::is_same_v<T, le<float>>) {
        return office::DICTIONARY_FLOAT;
    } else if constexpr (std::is_same_v<T, office::packed_date>) {
        return office::DICTIONARY_DATE;
    } else {
        return '\0';
    }
}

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
        static_assert(type_letter<Member>() != '\0', "no type letter shows this member");
        add(name, offset_of(member), sizeof(Member), type_letter<Member>());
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
                sizeof(Member), type_letter<Member>());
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
