#include "ar/bookkeeping/bk_index.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <utility>
#include <vector>

#include "ar/bookkeeping/bk_node.h"

namespace qv::bookkeeping {

namespace {

// The nodes of one insert. They are read once, changed here, and written together at the end.
class node_cache {
public:
    explicit node_cache(bk_file& index) : index_(index), count_(index.bkfile_count()) {}

    int count() const { return count_; }

    bk_status read(int number, bk_node*& node) {
        if (number < 1 || number > count_) {
            return BK_DAMAGED;
        }
        auto found = nodes_.find(number);
        if (found == nodes_.end()) {
            bk_node read_node(index_.layout().key_length);
            if (const bk_status status = index_.bkfile_read(number, read_node.bytes());
                status != BK_OK) {
                return status;
            }
            found = nodes_.emplace(number, std::move(read_node)).first;
        }
        node = &found->second;
        return BK_OK;
    }

    void changed(int number) { changed_.push_back(number); }

    int append(bk_node node) {
        ++count_;
        nodes_.emplace(count_, std::move(node));
        changed(count_);
        return count_;
    }

    bk_status write() {
        if (count_ > BK_MAX_NUMBER) {
            return BK_OUT_OF_RANGE;
        }
        std::ranges::sort(changed_);
        changed_.erase(std::unique(changed_.begin(), changed_.end()), changed_.end());
        std::vector<bk_record_write> records;
        for (const int number : changed_) {
            const const_byte_span bytes = nodes_.at(number).bytes();
            records.push_back({number, {bytes.begin(), bytes.end()}});
        }
        return index_.write_all(records);
    }

private:
    bk_file& index_;
    int count_;
    std::map<int, bk_node> nodes_;
    std::vector<int> changed_;
};

int compare(const_byte_span left, const_byte_span right) {
    return std::memcmp(left.data(), right.data(), left.size());
}

bool is_usable(const bk_file& index, const_byte_span key) {
    return index.is_open() && index.layout().is_index() &&
           key.size() == static_cast<std::size_t>(index.layout().key_length) &&
           key[0] != std::byte{0};
}

// Where a key is, or where it belongs.
struct search_result {
    bk_status status = BK_OK;
    bool found = false;
    int node = 0;  // the node that holds it, or the leaf where it belongs
    int slot = 0;  // from 0
};

search_result search(bk_file& index, node_cache& nodes, const_byte_span key) {
    bk_node* node = nullptr;
    // The quick look answers a key met before without a descent. It may hold any number.
    if (index.current_node > 0 && index.current_node <= nodes.count() &&
        nodes.read(index.current_node, node) == BK_OK) {
        for (int slot = 0; slot < NODE_ENTRIES && !node->is_empty(slot); ++slot) {
            if (compare(node->key(slot), key) == 0) {
                return {BK_OK, true, index.current_node, slot};
            }
        }
    }
    int number = 1;
    // A tree has fewer levels than nodes; a longer way down is a cycle.
    for (int depth = 0; depth < nodes.count(); ++depth) {
        if (const bk_status status = nodes.read(number, node); status != BK_OK) {
            return {status};
        }
        int slot = 0;
        for (; slot < NODE_ENTRIES && !node->is_empty(slot); ++slot) {
            const int order = compare(node->key(slot), key);
            if (order == 0) {
                return {BK_OK, true, number, slot};
            }
            if (order > 0) {
                break;
            }
        }
        const int child = node->child_before(slot);
        if (child == 0) {
            index.current_node = number;
            return {BK_OK, false, number, slot};
        }
        number = child;
    }
    return {BK_DAMAGED};
}

// Sets the parent of every child of the node to it.
bk_status adopt_children(node_cache& nodes, int number) {
    bk_node* node = nullptr;
    if (const bk_status status = nodes.read(number, node); status != BK_OK) {
        return status;
    }
    for (int position = 0; position <= NODE_ENTRIES; ++position) {
        const int child_number = node->child_before(position);
        if (child_number == 0) {
            continue;
        }
        bk_node* child = nullptr;
        if (const bk_status status = nodes.read(child_number, child); status != BK_OK) {
            return status;
        }
        child->set_parent(number);
        nodes.changed(child_number);
    }
    return BK_OK;
}

// Splits a full node around the item: the three lowest keys stay, the three highest go to a
// new node, and the item comes back as the median with the new node as its right child. The
// root instead gives both halves to new nodes and keeps only the median.
bk_status split(node_cache& nodes, int number, bk_node& node, bk_entry& item) {
    for (int slot = 0; slot < 3; ++slot) {
        if (compare(item.key, node.key(slot)) < 0) {
            node.exchange(slot, item);
        }
    }
    for (int slot = NODE_ENTRIES - 1; slot >= 3; --slot) {
        if (compare(item.key, node.key(slot)) >= 0) {
            node.exchange(slot, item);
        }
    }
    bk_node upper(node.key_length());
    upper.set_parent(node.parent() == 0 ? 1 : node.parent());
    upper.set_leftmost(item.right_child);
    for (int slot = 0; slot < 3; ++slot) {
        upper.set_entry(slot, node.entry(3 + slot));
    }
    if (node.parent() != 0) {
        node.keep_lower_half();
        nodes.changed(number);
        const int upper_number = nodes.append(std::move(upper));
        item.right_child = static_cast<std::uint16_t>(upper_number);
        return adopt_children(nodes, upper_number);
    }
    bk_node lower(node.key_length());
    lower.set_parent(1);
    lower.set_leftmost(node.leftmost());
    for (int slot = 0; slot < 3; ++slot) {
        lower.set_entry(slot, node.entry(slot));
    }
    const int lower_number = nodes.append(std::move(lower));
    const int upper_number = nodes.append(std::move(upper));
    bk_node* root = nullptr;
    (void)nodes.read(1, root);
    *root = bk_node(root->key_length());
    root->set_leftmost(lower_number);
    item.right_child = static_cast<std::uint16_t>(upper_number);
    root->set_entry(0, item);
    nodes.changed(1);
    if (const bk_status status = adopt_children(nodes, upper_number); status != BK_OK) {
        return status;
    }
    return adopt_children(nodes, lower_number);
}

}  // namespace

bk_status bkidx_insert(bk_file& index, const_byte_span key, std::uint16_t record_number) {
    if (!is_usable(index, key)) {
        return BK_DUPLICATE;
    }
    node_cache nodes(index);
    const search_result place = search(index, nodes, key);
    if (place.status != BK_OK) {
        return place.status;
    }
    if (place.found) {
        return BK_DUPLICATE;
    }
    bk_entry item{{key.begin(), key.end()}, record_number, 0};
    int number = place.node;
    // Each split moves one level up; more steps than nodes is a cycle of parents.
    for (int step = 0; step <= nodes.count(); ++step) {
        bk_node* node = nullptr;
        if (const bk_status status = nodes.read(number, node); status != BK_OK) {
            return status;
        }
        if (node->is_empty(NODE_ENTRIES - 1)) {
            node->place(item);
            nodes.changed(number);
            return nodes.write();
        }
        const int parent = node->parent();
        if (const bk_status status = split(nodes, number, *node, item); status != BK_OK) {
            return status;
        }
        if (parent == 0) {
            return nodes.write();
        }
        number = parent;
    }
    return BK_DAMAGED;
}

bk_status bkidx_find(bk_file& index, const_byte_span key, std::optional<std::uint16_t>& record) {
    record.reset();
    if (!is_usable(index, key)) {
        return BK_DUPLICATE;
    }
    node_cache nodes(index);
    const search_result place = search(index, nodes, key);
    if (place.status == BK_OK && place.found) {
        bk_node* node = nullptr;
        (void)nodes.read(place.node, node);
        record = node->entry(place.slot).record_number;
    }
    return place.status;
}

}  // namespace qv::bookkeeping
