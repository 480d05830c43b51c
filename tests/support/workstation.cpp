/*
 * Runs program entries inside the test process, on a scripted terminal and a virtual clock, with
 * this object to find and start further programs. run_script() loads the steps and runs the first
 * entry; run() then either calls an installed entry on the same terminal and clock or launches a
 * real host process. Installed names are kept in upper case, the form that find_program() returns
 * and that run() looks up.
 */
#include "support/workstation.h"

#include <gtest/gtest.h>

#include "platform/programs/handover.h"
#include "platform/programs/host_installation.h"

namespace qv::testing {

namespace fs = std::filesystem;

workstation::workstation(const temporary_home& home, int user) {
    variables.set(platform::HOME_VARIABLE, home.path().native());
    variables.set("PATH", "/usr/bin:/bin");
    // User 0 stands for a station where QVUSER is not set.
    if (user != 0) {
        variables.set("QVUSER", std::to_string(user));
    }
}

void workstation::install(std::string_view name, platform::program_entry entry) {
    programs_[upper_case(name)] = std::move(entry);
}

platform::program_entry workstation::as_entry(
    const std::function<void(platform::machine&)>& piece) {
    // `piece` is captured by copy, since the entry may be kept after the argument is gone.
    return [piece](platform::machine& pc, const platform::arguments&) {
        piece(pc);
        pc.refresh();
        return 0;
    };
}

int workstation::run_script(const platform::program_entry& entry, const platform::arguments& words,
                            script steps) {
    terminal.begin(std::move(steps));
    children_.clear();
    platform::program_outcome outcome =
        platform::run_on({terminal, clock, *this}, variables, entry, words);
    last_words_ = std::move(outcome.unread_text);
    // Steps left over mean that the program ended before the script did, which fails the test
    // unless `may_end_early` allows it.
    EXPECT_TRUE(may_end_early || terminal.steps_left() == 0)
        << "The program ended with " << outcome.exit_code << ", " << terminal.steps_left()
        << " steps before its script:\n"
        << screen().all() << last_words_;
    return outcome.exit_code;
}

fs::path workstation::data_directory() const {
    return platform::installation_prefix() / platform::DATA_BELOW_PREFIX;
}

fs::path workstation::program_directory() const {
    return platform::installation_prefix() / platform::PROGRAMS_BELOW_PREFIX;
}

std::optional<fs::path> workstation::find_program(std::string_view name) const {
    return programs_.contains(upper_case(name)) ? std::optional(upper_case(name)) : std::nullopt;
}

platform::child_result workstation::run(const platform::process_request& request,
                                        bool of_the_suite) {
    children_.push_back(request.program.filename());
    for (const std::string& word : request.words) {
        children_.back() += ' ' + word;
    }
    if (of_the_suite) {
        // The child takes its keys from the same script, so the steps that the parent has not used
        // go on to it. at() throws for a name that is not installed.
        return {.exit_code = platform::run_on({terminal, clock, *this}, request.variables,
                                              programs_.at(request.program), request.words)
                                 .exit_code};
    }
    // A program that reads its input gets the end of file at once and does not wait on the test's
    // own input. `nothing` must live until the run is over, as the request holds just its
    // descriptor.
    const auto nothing = platform::file::open("/dev/null", platform::file_mode::read);
    platform::process_request detached = request;
    detached.input = nothing->descriptor();
    return platform::host_process::run(detached);
}

void install_shipped_data(const temporary_home& home) {
    // Files already in the home stay as they are, so a test can put its own in place first.
    fs::copy(platform::installation_prefix() / platform::DATA_BELOW_PREFIX, home.path(),
             fs::copy_options::recursive | fs::copy_options::skip_existing);
}

}  // namespace qv::testing
