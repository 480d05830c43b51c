// The PC that a program runs on. A program is a function that is given one:
//
//   int backup_main(platform::machine& pc, const platform::arguments& words);
//
// and reaches the world through nothing else, so a test can run it whole inside its own process.
#pragma once

#include <functional>
#include <optional>

#include "platform/clock.h"
#include "platform/environment.h"
#include "platform/files/file_system.h"
#include "platform/keyboard.h"
#include "platform/programs/child_programs.h"
#include "platform/records/record_manager.h"
#include "platform/screen/screen.h"

namespace qv::platform {

// The three things that differ between the host and a test.
struct devices {
    platform::terminal& terminal;
    const wall_clock& clock;
    platform::installation& installation;
};

class machine {
public:
    // The variables say which office's home it is, and which directory is current.
    machine(const devices& attached, environment variables);
    machine(const machine&) = delete;
    machine& operator=(const machine&) = delete;

    bool has_colour() const { return terminal_.has_colour(); }

    // Brings the terminal up to date, for news that must show before long work.
    void refresh() { terminal_.show(screen.image()); }
    // Shows the screen for that long. Keys do not shorten it.
    void pause(milliseconds duration);
    // The terminal's bell, at most once a second, and a pause as long as the tone.
    void tone(milliseconds duration);

    environment variables;
    file_system files;
    platform::screen screen;
    platform::keyboard keyboard;
    const wall_clock& clock;
    const platform::installation& installation;
    child_programs children;
    record_manager records{files};

private:
    terminal& terminal_;
    std::optional<milliseconds> last_bell_;
};

}  // namespace qv::platform
