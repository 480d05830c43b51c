/*
 * Multiplies the host's counts of physical and currently available pages by the page size.
 */
#include "platform/host_memory.h"

#include <unistd.h>

namespace qv::platform {

memory_figures host_memory() {
    const std::int64_t page_size = sysconf(_SC_PAGESIZE);
    return {.total_bytes = sysconf(_SC_PHYS_PAGES) * page_size,
            .free_bytes = sysconf(_SC_AVPHYS_PAGES) * page_size};
}

}  // namespace qv::platform
