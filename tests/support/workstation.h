// A workstation of a test's office: it runs whole programs inside the test's process, with
// scripted keys and a virtual clock, on the real files of a temporary home.
#pragma once

#include <map>
#include <vector>

#include "platform/program.h"
#include "support/scripted_terminal.h"
#include "support/temporary_home.h"

namespace qv::testing {

// What run() returns when the script ended while the program still wanted keys.
using platform::EXIT_TERMINAL_LOST;

class workstation : private platform::installation {
public:
    explicit workstation(const temporary_home& home, int user = 0);

    // Runs a program through a script (see script.h) and returns its exit code. The test fails
    // when the program ends before the script does.
    template <class... Steps>
    int run(const platform::program_entry& entry, const platform::arguments& words,
            const Steps&... steps) {
        return run_script(entry, words, script(steps...));
    }

    // The same for a piece of a program.
    template <class... Steps>
    int run(const std::function<void(platform::machine&)>& piece, const Steps&... steps) {
        return run_script(as_entry(piece), {}, script(steps...));
    }

    // Makes an entry one of the suite's programs, which others can then start by name.
    void install(std::string_view name, platform::program_entry entry);

    // Of the last run: the screen that the user saw last, whether a text showed at any time,
    // what was left on the console, and the children as "NAME word word".
    screen_text screen() const { return screen_text(terminal.shown()); }
    bool ever_showed(std::string_view wanted) const { return terminal.ever_showed(wanted); }
    const std::string& last_words() const { return last_words_; }
    const std::vector<std::string>& children() const { return children_; }

    platform::environment variables;
    virtual_clock clock;
    scripted_terminal terminal{clock};
    bool may_end_early = false;

private:
    static platform::program_entry as_entry(const std::function<void(platform::machine&)>& piece);
    int run_script(const platform::program_entry& entry, const platform::arguments& words,
                   script steps);

    std::filesystem::path data_directory() const override;
    std::filesystem::path program_directory() const override;
    std::optional<std::filesystem::path> find_program(std::string_view name) const override;
    platform::child_result run(const platform::process_request& request,
                               bool of_the_suite) override;

    std::map<std::string, platform::program_entry> programs_;
    std::string last_words_;
    std::vector<std::string> children_;
};

// Copies what an installation ships into the home.
void install_shipped_data(const temporary_home& home);

}  // namespace qv::testing
