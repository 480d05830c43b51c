#include "platform/programs/parameter_block.h"

#include <fcntl.h>
#include <unistd.h>

namespace qv::platform {

std::optional<parameter_block> parameter_block::open(std::string_view segment,
                                                     std::string_view offset) {
    // Only a file in memory can be asked for its seals, so a stray number reaches no real file.
    const int inherited = leading_int(segment);
    if (inherited <= STDERR_FILENO || fcntl(inherited, F_GET_SEALS) < 0) {
        return std::nullopt;
    }
    fcntl(inherited, F_SETFD, FD_CLOEXEC);
    return parameter_block(file(fcntl(inherited, F_DUPFD_CLOEXEC, 0)), leading_int64(offset));
}

}  // namespace qv::platform
