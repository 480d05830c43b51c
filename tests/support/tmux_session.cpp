/*
 * Runs a command in a tmux server of its own and starts the tmux client anew for each action. Keys
 * go in through send-keys, the screen comes back as text, and waits poll until a condition holds
 * or time runs out. The programs in the pane are found in /proc by their session id, both to
 * signal them and to learn that they have ended.
 */
#include "support/tmux_session.h"

#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <random>
#include <stdexcept>
#include <thread>

#include "platform/programs/host_installation.h"
#include "support/key_names.h"

namespace qv::testing {
namespace {

using namespace std::chrono_literals;

constexpr auto PATIENCE = 60s;

// Quotes a word for sh. A quote inside closes the string, adds an escaped quote and opens the
// string again: it's becomes 'it'\''s'.
std::string shell_word(std::string_view word) {
    std::string result = "'";
    for (const char character : word) {
        result += character == '\'' ? std::string("'\\''") : std::string(1, character);
    }
    return result + '\'';
}

}  // namespace

tmux_session::tmux_session(const temporary_home& home, const std::string& command, int columns,
                           int rows)
    : socket_(std::filesystem::temp_directory_path() /
              format("quarrow-tmux-%08x", std::random_device()())) {
    const std::filesystem::path prefix = platform::installation_prefix();
    const std::string programs =
        (prefix / platform::PROGRAMS_BELOW_PREFIX).native() + ':' + (prefix / "tests/bin").native();
    // The trap keeps the shell alive on Ctrl-C, while a program started from it still gets the
    // default action, so the exit code is printed afterwards. The final cat holds the pane open,
    // so that the last screen can still be read.
    const std::string line = "export QUARROW_HOME=" + shell_word(home.path().native()) +
                             " PATH=" + shell_word(programs) + ":$PATH LANG=C.UTF-8; trap : INT; " +
                             command + "; echo \"[exit $?]\"; exec cat";
    // tmux starts a pane's process as the leader of a new session, so its process id is also the
    // session id that processes() compares.
    session_id_ =
        leading_int(tmux({"new-session", "-d", "-x", std::to_string(columns), "-y",
                          std::to_string(rows), "-P", "-F", "#{pane_pid}", "/bin/sh", "-c", line}));
    if (session_id_ == 0) {
        throw std::runtime_error("tmux did not start");
    }
}

tmux_session::~tmux_session() {
    // SIGKILL comes before the server goes, so that a program that ignores the hang-up does not
    // outlive the test.
    for (const int id : processes("")) {
        kill(id, SIGKILL);
    }
    tmux({"kill-server"});
    unlink(socket_.c_str());
}

std::string tmux_session::tmux(const std::vector<std::string>& words) const {
    // A socket of its own and an empty configuration keep the user's tmux sessions and settings
    // out of the test.
    std::string command = "exec 2>/dev/null tmux -u -f /dev/null -S " + shell_word(socket_);
    for (const std::string& word : words) {
        command += ' ' + shell_word(word);
    }
    std::string output;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        for (int byte = 0; (byte = std::fgetc(pipe)) != EOF;) {
            output += static_cast<char>(byte);
        }
        pclose(pipe);
    }
    return output;
}

tmux_session& tmux_session::types(std::string_view keys) {
    // After the two dashes, a text that begins with a dash is not read as an option.
    std::vector<std::string> words = {"send-keys", "--"};
    for (const auto& [text, is_name] : split_keystrokes(keys)) {
        // tmux takes a lone semicolon as the separator between two commands, hence the backslash.
        words.emplace_back(is_name       ? key_named(text).tmux_name
                           : text == ";" ? std::string_view("\\;")
                                         : text);
    }
    tmux(words);
    return *this;
}

tmux_session& tmux_session::waits_until(std::string_view what, const std::function<bool()>& holds) {
    const auto deadline = std::chrono::steady_clock::now() + PATIENCE;
    while (!holds()) {
        if (std::chrono::steady_clock::now() > deadline) {
            throw std::runtime_error((step_.empty() ? "" : "In step \"" + step_ + "\": ") +
                                     "Waited in vain for " + std::string(what) + ":\n" + screen());
        }
        std::this_thread::sleep_for(20ms);
    }
    return *this;
}

tmux_session& tmux_session::step(std::string_view name) {
    step_ = name;
    return *this;
}

tmux_session& tmux_session::sees(std::string_view wanted) {
    return waits_until('"' + std::string(wanted) + '"',
                       [&] { return screen().find(wanted) != std::string::npos; });
}

tmux_session& tmux_session::no_longer_sees(std::string_view unwanted) {
    return waits_until("the end of \"" + std::string(unwanted) + '"',
                       [&] { return screen().find(unwanted) == std::string::npos; });
}

std::vector<int> tmux_session::processes(std::string_view name) const {
    std::vector<int> ids;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        const int id = leading_int(entry.path().filename().native());
        // getsid() gives -1 for a process that has gone in the meantime, which matches no session.
        if (id == 0 || getsid(id) != session_id_) {
            continue;
        }
        // A process that has ended has no executable any more.
        std::error_code ended;
        const std::filesystem::path executable = read_symlink(entry.path() / "exe", ended);
        if (!ended && (name.empty() || executable.filename() == name)) {
            ids.push_back(id);
        }
    }
    return ids;
}

void tmux_session::signal(std::string_view program, int number) const {
    for (const int id : processes(program)) {
        kill(id, number);
    }
}

void tmux_session::hang_up() {
    tmux({"kill-server"});
    // The search goes through /proc and not through tmux, so it still works when the server has
    // gone.
    waits_until("the programs to end", [&] { return processes("").empty(); });
}

}  // namespace qv::testing
