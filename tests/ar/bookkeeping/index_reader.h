// Reads an index file as the bookkeeping program does, from its bytes alone, and checks the
// tree on the way: keys in order within and across nodes, every parent field right, every node
// reached once, every leaf at the same depth.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qv::bookkeeping {

struct index_contents {
    std::vector<std::pair<std::string, int>> keys;  // with their record numbers, in tree order
    std::vector<std::string> faults;
    int node_count = 0;
};

index_contents read_index(std::string_view file);

}  // namespace qv::bookkeeping
