/*
 * Starts host programs through posix_spawn and turns the way they end into a child_result. A
 * request becomes argument and environment lists, file actions and signal attributes, and the
 * process id is all that is kept afterwards. run() blocks in reap(), while outcome() polls through
 * it. Once a result has come back the child is reaped and its id may be reused, so the object must
 * not be asked or signalled again.
 */
#include "platform/programs/host_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace qv::platform {
namespace {

// The pointers lead into the strings themselves, which must outlive them unchanged. The closing
// null marks the end of the list for exec.
std::vector<char*> pointers_to(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (std::string& each : strings) {
        pointers.push_back(each.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

void add_descriptors(posix_spawn_file_actions_t& actions, const process_request& request) {
    for (const int descriptor : request.inherited_descriptors) {
        // Onto itself: that keeps it open across exec.
        posix_spawn_file_actions_adddup2(&actions, descriptor, descriptor);
    }
    if (request.input) {
        posix_spawn_file_actions_adddup2(&actions, *request.input, STDIN_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        // Comes after the opening of /dev/null: the other way round, errors would go where output
        // went before.
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    }
}

// Ctrl-Z stays ignored: a stopped child would leave the user with a dead screen.
void make_interruptible(posix_spawnattr_t& attributes) {
    sigset_t signals;
    sigemptyset(&signals);
    // The signal mask survives exec, so an empty one is set lest the child start with signals
    // blocked.
    posix_spawnattr_setsigmask(&attributes, &signals);
    for (const int number : {SIGINT, SIGQUIT, SIGPIPE, SIGXFSZ}) {
        sigaddset(&signals, number);
    }
    // Ignored signals also stay ignored across exec, unless put back to their default here.
    posix_spawnattr_setsigdefault(&attributes, &signals);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
}

}  // namespace

dos_result<host_process> host_process::start(const process_request& request) {
    std::vector<std::string> words = request.words;
    words.insert(words.begin(), request.program);
    std::vector<std::string> variables = request.variables.assignments();

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Takes effect in the child alone; this process keeps its own directory.
    posix_spawn_file_actions_addchdir_np(&actions, request.directory.c_str());
    add_descriptors(actions, request);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    if (request.interruptible) {
        make_interruptible(attributes);
    }

    pid_t id = 0;
    const int error = posix_spawn(&id, request.program.c_str(), &actions, &attributes,
                                  pointers_to(words).data(), pointers_to(variables).data());
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        return dos_error_for(error);
    }
    return host_process(id);
}

child_result host_process::run(const process_request& request) {
    const dos_result<host_process> process = start(request);
    // Without WNOHANG, reap() returns only with a result or an error, so there is always a value
    // to dereference.
    return process ? *process->reap(0) : child_result{.error = process.error()};
}

std::optional<child_result> host_process::outcome() const {
    return reap(WNOHANG);
}

void host_process::ask_to_end() const {
    kill(id_, SIGTERM);
}

std::optional<child_result> host_process::reap(int options) const {
    int status = 0;
    pid_t ended = 0;
    while ((ended = waitpid(id_, &status, options)) < 0) {
        if (errno != EINTR) {
            return child_result{.error = dos_error_for(errno)};
        }
    }
    // Zero comes only with WNOHANG, while the child is still running.
    if (ended == 0) {
        return std::nullopt;
    }
    // An exit with 3 gives exit_code 3 and signal 0; an end by SIGTERM gives signal 15 and leaves
    // exit_code 0.
    return WIFSIGNALED(status) ? child_result{.signal = WTERMSIG(status)}
                               : child_result{.exit_code = WEXITSTATUS(status)};
}

}  // namespace qv::platform
