// The real executables in a real terminal: a tmux pane of 80x25 on a temporary home.
//
//   tmux_session user(home, "QVNAMES 1");
//   user.sees("pg 1").types("DOE, JANE<Enter>").sees("DOE, JANE");
//
// It waits for what is on the screen, never for a fixed time. What does not come in time throws,
// which ends the test and prints the screen.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "support/temporary_home.h"

namespace qv::testing {

class tmux_session {
public:
    // `command` is a shell command line, with the suite's programs on PATH. When it ends, the
    // pane shows "[exit N]".
    tmux_session(const temporary_home& home, const std::string& command, int columns = 80,
                 int rows = 25);
    tmux_session(const tmux_session&) = delete;
    tmux_session& operator=(const tmux_session&) = delete;
    ~tmux_session();

    // Keys as in key_names.h. After <Esc>, wait for its effect: with a key it reads as Alt.
    tmux_session& types(std::string_view keys);
    tmux_session& sees(std::string_view wanted);
    tmux_session& no_longer_sees(std::string_view unwanted);
    tmux_session& waits_until(std::string_view what, const std::function<bool()>& holds);
    // Names what the user is doing, for the message of a wait in vain.
    tmux_session& step(std::string_view name);

    std::string screen() const { return tmux({"capture-pane", "-p"}); }
    // Any other tmux command; returns its output.
    std::string tmux(const std::vector<std::string>& words) const;

    // Sends a signal to every process of the pane that has this name.
    void signal(std::string_view program, int number) const;
    // Closes the terminal and waits until everything that ran in it has ended.
    void hang_up();

private:
    // The ids of the pane's processes with this name, or of all for an empty name.
    std::vector<int> processes(std::string_view name) const;

    std::string socket_;
    int session_id_ = 0;
    std::string step_;
};

}  // namespace qv::testing
