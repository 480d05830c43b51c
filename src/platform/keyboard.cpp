/*
 * Passes keys from the terminal to the program through a one-key buffer, which peek() can fill
 * ahead of read().
 */
#include "platform/keyboard.h"

namespace qv::platform {

key_code keyboard::read(const idle_task& idle) {
    while (!waiting_) {
        if (device_.is_lost()) {
            throw terminal_lost{};
        }
        const auto limit = idle ? std::optional(idle()) : std::nullopt;
        device_.show(display_.image());
        waiting_ = device_.await_key(limit);
    }
    // Text on the screen when a key is read counts as seen, so it is dropped from what is still
    // owed to the user.
    display_.take_unread_text();
    return *std::exchange(waiting_, std::nullopt);
}

std::optional<key_code> keyboard::peek(milliseconds patience) {
    if (!waiting_) {
        device_.show(display_.image());
        waiting_ = device_.typed_ahead(patience);
    }
    return !waiting_ && device_.is_lost() ? KEY_F3 : waiting_;
}

void keyboard::discard_pending() {
    waiting_.reset();
    while (device_.typed_ahead({})) {
    }
}

}  // namespace qv::platform
