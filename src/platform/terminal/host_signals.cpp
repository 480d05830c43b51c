/*
 * Turns signals into data: the constructor blocks them and opens a descriptor on which they queue,
 * and wait() polls it beside the caller's input and sets the flags from what it reads.
 */
#include "platform/terminal/host_signals.h"

#include <poll.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>

namespace qv::platform {
namespace {

file hold_back_signals() {
    for (const int ignored : {SIGINT, SIGQUIT, SIGTSTP, SIGPIPE, SIGXFSZ}) {
        std::signal(ignored, SIG_IGN);
    }
    std::signal(SIGCHLD, SIG_DFL);
    sigset_t held;
    sigemptyset(&held);
    for (const int number : {SIGHUP, SIGTERM, SIGWINCH, SIGCHLD}) {
        sigaddset(&held, number);
    }
    // signalfd receives a signal only while it is blocked; otherwise SIGTERM would end the process
    // by its default action.
    sigprocmask(SIG_BLOCK, &held, nullptr);
    return file(signalfd(-1, &held, SFD_CLOEXEC | SFD_NONBLOCK));
}

}  // namespace

host_signals::host_signals() : arrivals_(hold_back_signals()) {}

bool host_signals::wait(int input, std::optional<milliseconds> limit) {
    constexpr milliseconds LONGEST = std::chrono::hours(24);
    // poll() passes over a negative descriptor, so with NO_INPUT just a signal or the limit ends
    // the wait.
    std::array<pollfd, 2> sources = {{{arrivals_.descriptor(), POLLIN, 0}, {input, POLLIN, 0}}};
    poll(sources.data(), sources.size(),
         limit ? static_cast<int>(std::clamp(*limit, milliseconds(0), LONGEST).count()) : -1);

    signalfd_siginfo arrival{};
    while (sources[0].revents != 0 && read(arrivals_.descriptor(), &arrival, sizeof arrival) > 0) {
        ending_ |= arrival.ssi_signo == SIGHUP || arrival.ssi_signo == SIGTERM;
        resized_ |= arrival.ssi_signo == SIGWINCH;
    }
    return sources[1].revents != 0;
}

}  // namespace qv::platform
