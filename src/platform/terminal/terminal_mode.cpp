/*
 * Puts the terminal into full-screen mode and back. The constructor records the settings of
 * standard input as the ordinary ones, enter() derives the full-screen settings from them, and
 * leave() restores them. The entered_ flag pairs the two, so that a sequence goes out once per
 * change of mode. Unless the mode is inherited, the object also registers itself for the crash
 * handler, which has room for one object at a time.
 */
#include "platform/terminal/terminal_mode.h"

#include <poll.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <utility>

namespace qv::platform {
namespace {

constexpr tcflag_t LINE_INPUT = ICRNL | IXON;
constexpr tcflag_t LINE_EDITING = ICANON | ECHO | ISIG | IEXTEN;

// NOLINTBEGIN(cppcoreguidelines-avoid-non-const-global-variables): a signal handler can reach
// nothing else, and needs a stack of its own when the program's has overflowed.
terminal_mode* mode_at_crash = nullptr;
std::array<char, 1 << 16> crash_stack;
// NOLINTEND(cppcoreguidelines-avoid-non-const-global-variables)

void on_crash(void (*handler)(int)) {
    stack_t stack{};
    // An alternate stack that is already in place is kept; this one is installed only where there
    // is none.
    if (sigaltstack(nullptr, &stack) == 0 && (stack.ss_flags & SS_DISABLE) != 0) {
        stack = {.ss_sp = crash_stack.data(), .ss_flags = 0, .ss_size = crash_stack.size()};
        sigaltstack(&stack, nullptr);
    }
    struct sigaction action {};
    action.sa_handler = handler;
    // The signal goes back to its default before the handler runs, so the raise() in
    // leave_and_crash() ends the program instead of coming back here.
    action.sa_flags = SA_ONSTACK | SA_RESETHAND;
    for (const int number : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) {
        sigaction(number, &action, nullptr);
    }
}

}  // namespace

terminal_mode::terminal_mode(const terminfo& entry, bool inherited)
    : enter_sequence_(entry.sequence("smcup") + entry.sequence("smkx") + entry.sequence("enacs") +
                      entry.sequence("sgr0") + entry.sequence("clear")),
      leave_sequence_(entry.sequence("sgr0") + entry.sequence("clear") + entry.sequence("cnorm") +
                      entry.sequence("rmkx") + entry.sequence("rmcup")),
      inherited_(inherited),
      entered_(inherited) {
    tcgetattr(STDIN_FILENO, &ordinary_);
    if (inherited) {
        // The settings just read are the parent's full-screen ones, so the flags that enter()
        // clears are set again here.
        ordinary_.c_iflag |= LINE_INPUT;
        ordinary_.c_lflag |= LINE_EDITING;
        ordinary_.c_oflag |= OPOST;
    } else {
        mode_at_crash = this;
        on_crash(leave_and_crash);
    }
}

terminal_mode::~terminal_mode() {
    if (!inherited_) {
        leave();
        // The handlers go first, because leave_and_crash() uses the pointer without a test.
        on_crash(SIG_DFL);
        mode_at_crash = nullptr;
    }
}

void terminal_mode::enter() {
    termios full_screen = ordinary_;
    full_screen.c_iflag &= ~(LINE_INPUT | INLCR | IGNCR | ISTRIP | BRKINT);
    full_screen.c_lflag &= ~LINE_EDITING;
    full_screen.c_oflag &= ~OPOST;
    full_screen.c_cc[VMIN] = 1;
    full_screen.c_cc[VTIME] = 0;
    tcsetattr(STDIN_FILENO, TCSADRAIN, &full_screen);
    // A second call sets the modes again but does not repeat the sequence.
    if (!std::exchange(entered_, true)) {
        write_to_terminal(enter_sequence_);
    }
}

void terminal_mode::leave() {
    if (std::exchange(entered_, false)) {
        write_to_terminal(leave_sequence_);
        tcsetattr(STDIN_FILENO, TCSADRAIN, &ordinary_);
    }
}

void terminal_mode::leave_and_crash(int signal_number) {
    mode_at_crash->leave();
    std::raise(signal_number);
}

bool write_to_terminal(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = write(STDOUT_FILENO, bytes.data(), bytes.size());
        if (count >= 0) {
            // A write may take only part of the bytes; the rest goes round again.
            bytes.remove_prefix(count);
        } else if (errno == EAGAIN) {
            pollfd output = {STDOUT_FILENO, POLLOUT, 0};
            poll(&output, 1, -1);
        } else if (errno != EINTR) {
            return false;
        }
    }
    return true;
}

}  // namespace qv::platform
