// One node of an index file as its bytes, for the index engine. Entries count from 0 here.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/base/bytes.h"

namespace qv::bookkeeping {

// An entry copied out of a node, so it can be held while the node's bytes change; place and
// exchange depend on that. What bk_node::key returns is only a view and changes with the node.
struct bk_entry {
    std::vector<std::byte> key;
    std::uint16_t record_number = 0;
    std::uint16_t right_child = 0;
};

// Holds the record exactly as the file has it, so it is read and written without conversion. Entry
// i starts at 4 + i * (key length + 4): with 4-byte keys a node has 52 bytes and entry 3 starts at
// 28.
class bk_node {
public:
    // All zero: an empty root, or a node to fill.
    explicit bk_node(int key_length)
        : key_length_(key_length), bytes_(static_cast<std::size_t>(4 + 6 * (key_length + 4))) {}

    int key_length() const { return key_length_; }
    byte_span bytes() { return bytes_; }
    const_byte_span bytes() const { return bytes_; }

    int parent() const { return word(0); }
    void set_parent(int number) { set_word(0, number); }
    int leftmost() const { return word(2); }
    void set_leftmost(int number) { set_word(2, number); }

    bool is_empty(int slot) const { return bytes_[start(slot)] == std::byte{0}; }
    const_byte_span key(int slot) const {
        return const_byte_span(bytes_).subspan(start(slot), static_cast<std::size_t>(key_length_));
    }
    bk_entry entry(int slot) const {
        const_byte_span key_bytes = key(slot);
        return {{key_bytes.begin(), key_bytes.end()},
                static_cast<std::uint16_t>(word(start(slot) + key_length_)),
                static_cast<std::uint16_t>(word(start(slot) + key_length_ + 2))};
    }
    // The key must have exactly key_length bytes; a longer one would run past its field.
    void set_entry(int slot, const bk_entry& entry) {
        std::ranges::copy(entry.key, bytes_.begin() + start(slot));
        set_word(start(slot) + key_length_, entry.record_number);
        set_word(start(slot) + key_length_ + 2, entry.right_child);
    }
    // The right child travels with its key, which split needs when it picks the median.
    void exchange(int slot, bk_entry& item) {
        bk_entry held = entry(slot);
        set_entry(slot, item);
        item = std::move(held);
    }
    // The leftmost child before entry 0, the right child of the entry before any other.
    int child_before(int slot) const {
        return slot == 0 ? leftmost() : word(start(slot - 1) + key_length_ + 2);
    }

    // Into a node with a free entry, in key order.
    void place(const bk_entry& item) {
        int slot = 0;
        while (slot < ENTRIES && !is_empty(slot) &&
               std::ranges::lexicographical_compare(key(slot), item.key)) {
            ++slot;
        }
        // Runs from the back so that no entry is overwritten before it has moved. The last entry
        // drops out, so it must be empty; bkidx_insert splits a full node instead.
        for (int moved = ENTRIES - 1; moved > slot; --moved) {
            set_entry(moved, entry(moved - 1));
        }
        set_entry(slot, item);
    }
    // Parent, leftmost child and entries 0 to 2 stay; a zeroed entry counts as empty.
    void keep_lower_half() { std::fill(bytes_.begin() + start(3), bytes_.end(), std::byte{0}); }

private:
    static constexpr int ENTRIES = 6;

    std::size_t start(int slot) const {
        return static_cast<std::size_t>(4 + slot * (key_length_ + 4));
    }
    // Low byte first on any machine: the bytes 02 01 give 258.
    int word(std::size_t offset) const {
        return std::to_integer<int>(bytes_[offset]) | std::to_integer<int>(bytes_[offset + 1]) << 8;
    }
    void set_word(std::size_t offset, int number) {
        bytes_[offset] = std::byte(number & 0xFF);
        bytes_[offset + 1] = std::byte(number >> 8 & 0xFF);
    }

    int key_length_;
    std::vector<std::byte> bytes_;
};

}  // namespace qv::bookkeeping
