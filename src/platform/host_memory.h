// How much memory the host has.
#pragma once

#include <cstdint>

namespace qv::platform {

struct memory_figures {
    std::int64_t total_bytes = 0;
    std::int64_t free_bytes = 0;
};

memory_figures host_memory();

}  // namespace qv::platform
