/*
 * Lays a handover out as the raw bytes of the screen image with the unread text straight after,
 * and reads it back the same way. No length is stored: the text is whatever follows the image.
 */
#include "platform/programs/handover.h"

#include <cstring>

namespace qv::platform {

static_assert(std::is_trivially_copyable_v<screen_image>);

dos_error write_handover(file& memory, const handover& contents) {
    const dos_error error = memory.write_at(0, std::as_bytes(std::span(&contents.image, 1)));
    return error != DOS_OK ? error
                           : memory.write_at(sizeof(screen_image), as_bytes(contents.unread_text));
}

std::optional<handover> read_handover(const file& memory) {
    const dos_result<std::string> bytes = memory.read_all();
    // A file of exactly the image's size passes and gives empty text.
    if (!bytes || bytes->size() < sizeof(screen_image)) {
        return std::nullopt;
    }
    handover contents{.image = {}, .unread_text = bytes->substr(sizeof(screen_image))};
    std::memcpy(&contents.image, bytes->data(), sizeof(screen_image));
    return contents;
}

}  // namespace qv::platform
