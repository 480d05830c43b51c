// The keyboard. Every wait for a key first brings the terminal up to date with the screen.
#pragma once

#include <functional>
#include <optional>

#include "platform/base/keys.h"
#include "platform/clock.h"
#include "platform/screen/screen.h"
#include "platform/terminal/terminal.h"

namespace qv::platform {

// Thrown by a wait for a key once the user is gone; it unwinds the program.
struct terminal_lost {};

// Does what is due while no key comes (a clock, a time-out) and says when to be called again.
using idle_task = std::function<milliseconds()>;

class keyboard {
public:
    keyboard(terminal& device, screen& display) : device_(device), display_(display) {}

    // Waits for a key. The idle task runs at once and then as it asks.
    key_code read(const idle_task& idle = {});

    // The key that is waiting or comes within that time; it stays for read(). A lost terminal
    // counts as a waiting F3, so that loops which watch for a key reach read().
    std::optional<key_code> peek(milliseconds patience = {});

    // Drops the keys that were typed ahead.
    void discard_pending();

private:
    terminal& device_;
    screen& display_;
    std::optional<key_code> waiting_;
};

}  // namespace qv::platform
