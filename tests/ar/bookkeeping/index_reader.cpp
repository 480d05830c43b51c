/*
 * Walks the nodes of an index file from the root and collects its keys with their record numbers.
 * read() takes the sizes from the six-byte header and compares them with the file, then walk() and
 * visit_child() call each other down the tree. A mismatch is added to the faults and the reading
 * goes on, so one pass can report several. Nodes are numbered from 1, the root, and a child number
 * of 0 means no child.
 */
#include "ar/bookkeeping/index_reader.h"

#include <set>

#include "platform/base/strings.h"

namespace qv::bookkeeping {

namespace {

// Words are stored low byte first: 34 12 hex is 0x1234. The casts keep a byte of 0x80 or more from
// turning negative.
int word_at(std::string_view bytes, std::size_t offset) {
    return static_cast<unsigned char>(bytes[offset]) | static_cast<unsigned char>(bytes[offset + 1])
                                                           << 8;
}

class reader {
public:
    explicit reader(std::string_view file) : file_(file) {}

    index_contents read() {
        key_length_ = static_cast<unsigned char>(file_[0]);
        record_length_ = word_at(file_, 1);
        contents_.node_count = word_at(file_, 4);
        // A node is two words, its parent and its first child, then six entries of a key and two
        // words: 4 + 6 * (key length + 4). Keys of 9 bytes make 82.
        if (record_length_ != 28 + 6 * key_length_) {
            fault(format("record length %d for key length %d", record_length_, key_length_));
        }
        if (file_.size() != 6 + std::size_t(contents_.node_count) * record_length_) {
            fault(format("%zu bytes for %d nodes", file_.size(), contents_.node_count));
        }
        if (contents_.node_count > 0 && word_at(node(1), 0) != 0) {
            fault("the root has a parent");
        }
        if (contents_.node_count > 0) {
            walk(1, 0, 0);
        }
        if (static_cast<int>(seen_.size()) != contents_.node_count) {
            fault(format("%zu of %d nodes reached", seen_.size(), contents_.node_count));
        }
        // Moves the result out, so a reader serves for one read.
        return std::move(contents_);
    }

private:
    std::string_view node(int number) const {
        return file_.substr(6 + std::size_t(number - 1) * record_length_, record_length_);
    }

    void walk(int number, int parent, int depth) {
        // Turning back at a node seen before also ends a loop of child links, which would
        // otherwise recurse without end.
        if (number < 1 || number > contents_.node_count || !seen_.insert(number).second) {
            fault(format("node %d reached twice or beyond the count", number));
            return;
        }
        const std::string_view bytes = node(number);
        if (number != 1 && word_at(bytes, 0) != parent) {
            fault(format("node %d names parent %d, not %d", number, word_at(bytes, 0), parent));
        }
        int used = 0;
        while (used < 6 && bytes[entry(used)] != '\0') {
            ++used;
        }
        for (int slot = used; slot < 6; ++slot) {
            if (bytes.substr(entry(slot), key_length_ + 4).find_first_not_of('\0') !=
                std::string_view::npos) {
                fault(format("node %d has bytes in its empty entry %d", number, slot + 1));
            }
        }
        // The root alone may be without keys, as in an index that holds nothing.
        if (used == 0 && number != 1) {
            fault(format("node %d is empty", number));
        }
        // The first child decides: if it is 0 the node is a leaf, and none of its entries may name
        // a child.
        const bool leaf = word_at(bytes, 2) == 0;
        visit_child(number, word_at(bytes, 2), leaf, depth);
        for (int slot = 0; slot < used; ++slot) {
            const std::string key(bytes.substr(entry(slot), key_length_));
            // The last key may come from another node, which carries the comparison across nodes.
            // Equal keys are a fault too.
            if (!contents_.keys.empty() && contents_.keys.back().first >= key) {
                fault(format("key out of order in node %d", number));
            }
            contents_.keys.emplace_back(key, word_at(bytes, entry(slot) + key_length_));
            visit_child(number, word_at(bytes, entry(slot) + key_length_ + 2), leaf, depth);
        }
    }

    void visit_child(int number, int child, bool leaf, int depth) {
        if (leaf != (child == 0)) {
            fault(format("node %d mixes children and leaves", number));
        } else if (leaf) {
            // The first leaf met sets the depth that the others must match; -1 means none so far.
            if (leaf_depth_ < 0) {
                leaf_depth_ = depth;
            } else if (leaf_depth_ != depth) {
                fault(format("leaf %d at depth %d, others at %d", number, depth, leaf_depth_));
            }
        } else {
            walk(child, number, depth + 1);
        }
    }

    // With 9-byte keys, slot 1 starts at 4 + 13 = 17.
    std::size_t entry(int slot) const { return 4 + std::size_t(slot) * (key_length_ + 4); }

    void fault(std::string text) { contents_.faults.push_back(std::move(text)); }

    std::string_view file_;
    int key_length_ = 0;
    int record_length_ = 0;
    int leaf_depth_ = -1;
    std::set<int> seen_;
    index_contents contents_;
};

}  // namespace

index_contents read_index(std::string_view file) {
    return reader(file).read();
}

}  // namespace qv::bookkeeping
