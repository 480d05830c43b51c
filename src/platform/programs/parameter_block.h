// A struct that a program shares with a child. It lives in an inherited file in memory; the
// child's two arguments for it are that file's descriptor and the block's offset in it.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/base/bytes.h"
#include "platform/files/file.h"

namespace qv::platform {

// The child's end of a block; the parent's is child_programs::run_with_block().
class parameter_block {
public:
    // Nothing when the arguments name no block.
    static std::optional<parameter_block> open(std::string_view segment, std::string_view offset);

    template <stored_layout Block>
    std::optional<Block> read() const {
        Block block{};
        if (memory_.read_at(offset_, writable_bytes_of(block)) != DOS_OK) {
            return std::nullopt;
        }
        return block;
    }

    template <stored_layout Block>
    dos_error write(const Block& block) {
        return memory_.write_at(offset_, bytes_of(block));
    }

    // For a block whose length is not fixed.
    file& memory() { return memory_; }

private:
    parameter_block(file memory, std::int64_t offset)
        : memory_(std::move(memory)), offset_(offset) {}

    file memory_;
    std::int64_t offset_;
};

}  // namespace qv::platform
