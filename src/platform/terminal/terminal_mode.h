// Full-screen mode: keys arrive one by one without echo, and the user's own screen is set
// aside. Every way out of the program, a crash included, ends it.
#pragma once

#include <termios.h>

#include <string>
#include <string_view>

#include "platform/terminal/terminfo.h"

namespace qv::platform {

class terminal_mode {
public:
    // A child of the suite inherits full-screen mode, and leaves it to its parent to end.
    terminal_mode(const terminfo& entry, bool inherited);
    terminal_mode(const terminal_mode&) = delete;
    terminal_mode& operator=(const terminal_mode&) = delete;
    ~terminal_mode();

    void enter();
    void leave();

    char erase_character() const { return static_cast<char>(ordinary_.c_cc[VERASE]); }

private:
    static void leave_and_crash(int signal_number);

    termios ordinary_{};
    std::string enter_sequence_;
    std::string leave_sequence_;
    bool inherited_;
    bool entered_;
};

// Returns whether the terminal took all the bytes.
bool write_to_terminal(std::string_view bytes);

}  // namespace qv::platform
