/*
 * Keeps the real terminal in step with the program. show() stores the image and sends the bytes
 * that the painter works out; keys go from await_key() through read_keystroke() to the decoder.
 * Both keys and sleeps wait in wait_until(), which also notices a change of size and paints the
 * stored image again. A failed write or the end of the input sets gone_, and from then on, as
 * after a request to end, waiting stops.
 */
#include "platform/terminal/host_terminal.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/base/strings.h"

namespace qv::platform {
namespace {

// How long the bytes of one keystroke may lie apart. Esc alone is known only after this.
constexpr milliseconds KEYSTROKE_GAP{40};

}  // namespace

bool speaks_utf8(const environment& variables) {
    if (variables.get("TMUX")) {
        return true;  // tmux always does, and translates for the terminal around it
    }
    for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        if (const std::string locale = upper_case(variables.get(name).value_or(""));
            !locale.empty()) {
            return locale.find("UTF-8") != std::string::npos ||
                   locale.find("UTF8") != std::string::npos;
        }
    }
    return false;
}

host_terminal::host_terminal(const terminfo& entry, bool utf8, bool inherited,
                             host_signals& signals)
    : entry_(entry),
      signals_(signals),
      mode_(entry, inherited),
      painter_(entry, utf8),
      decoder_(entry, mode_.erase_character(), utf8) {
    take_back();
}

void host_terminal::take_back() {
    mode_.enter();
    if (signals_.take_resize()) {
        wipe();
    }
    fit_to_size();
}

void host_terminal::fit_to_size() {
    painter_.forget();
    winsize size{};
    // A terminal that gives no size, or zero columns, is taken as large enough. One of 80 by 24 is
    // too small, being a row short.
    too_small_ = ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0 &&
                 (size.ws_col < SCREEN_COLUMNS || size.ws_row < SCREEN_ROWS);
    if (too_small_) {
        wipe();
        send(
            format("Quarrow needs %d columns and %d rows.\r\nThis terminal has %d and %d.\r\n"
                   "Please enlarge it.",
                   SCREEN_COLUMNS, SCREEN_ROWS, size.ws_col, size.ws_row));
    }
}

void host_terminal::send(std::string_view bytes) {
    gone_ = gone_ || !write_to_terminal(bytes);
}

void host_terminal::wipe() {
    send(entry_.sequence("sgr0") + entry_.sequence("clear"));
}

void host_terminal::show(const screen_image& image) {
    image_ = image;
    repaint();
}

void host_terminal::repaint() {
    // While the terminal is too small the image is only kept; wait_until() paints it once a change
    // of size has made room.
    if (!too_small_) {
        send(painter_.paint(image_));
    }
}

void host_terminal::ring_bell() {
    send(entry_.sequence("bel"));
}

bool host_terminal::wait_until(std::optional<milliseconds> deadline, bool for_input) {
    while (!is_lost()) {
        // A signal can end this wait early, so the time left is worked out afresh on each round.
        // Input is looked at before the deadline: even a limit of zero finds a key that is already
        // there.
        const bool readable =
            signals_.wait(for_input ? STDIN_FILENO : host_signals::NO_INPUT,
                          deadline ? std::optional(*deadline - clock_.elapsed()) : std::nullopt);
        if (signals_.take_resize()) {
            wipe();
            fit_to_size();
            repaint();
        }
        if (readable) {
            return !is_lost();
        }
        if (deadline && clock_.elapsed() >= *deadline) {
            break;
        }
    }
    return false;
}

// Byte by byte, so that keys typed ahead stay in the terminal for whichever program is next.
std::optional<key_code> host_terminal::read_keystroke() {
    std::string bytes;
    // A lone Esc counts as incomplete. If nothing follows it within the gap, the loop ends and it
    // is decoded as it stands.
    do {
        char byte = 0;
        const ssize_t count = read(STDIN_FILENO, &byte, 1);
        if (count != 1) {
            // Zero bytes mean the end of the input. An interrupted or empty read gives up this
            // keystroke but not the terminal.
            gone_ = count == 0 || (errno != EINTR && errno != EAGAIN);
            return std::nullopt;
        }
        bytes += byte;
    } while (decoder_.is_incomplete(bytes) && wait_until(clock_.elapsed() + KEYSTROKE_GAP, true));
    return decoder_.decode(bytes);
}

std::optional<key_code> host_terminal::await_key(std::optional<milliseconds> limit) {
    // Fixed once, so that keystrokes without a code, which the loop passes over, do not lengthen
    // the wait.
    const auto deadline = limit ? std::optional(clock_.elapsed() + *limit) : std::nullopt;
    while (wait_until(deadline, true)) {
        // Nobody should type into a screen that cannot be seen.
        if (const std::optional<key_code> key = read_keystroke(); key && !too_small_) {
            return key;
        }
    }
    return std::nullopt;
}

std::optional<key_code> host_terminal::typed_ahead(milliseconds patience) {
    return await_key(patience);
}

void host_terminal::sleep(milliseconds duration) {
    wait_until(clock_.elapsed() + duration, false);
}

}  // namespace qv::platform
