/*
 * Assembles the machine from its devices and variables, and times its pauses and bells.
 */
#include "platform/machine.h"

#include "platform/programs/handover.h"

namespace qv::platform {
namespace {

std::filesystem::path home_of(const environment& variables) {
    const auto setting = [&](std::string_view name) { return variables.get(name).value_or(""); };
    std::filesystem::path home = setting(HOME_VARIABLE);
    // An empty setting counts as unset. The order is HOME_VARIABLE, then quarrow below
    // XDG_DATA_HOME, then .local/share/quarrow below HOME.
    if (home.empty()) {
        const std::filesystem::path data_home = setting("XDG_DATA_HOME");
        home = data_home.empty() ? setting("HOME") + "/.local/share/quarrow"
                                 : (data_home / "quarrow").native();
    }
    std::error_code error;
    return absolute(home, error);
}

file_system drives_of(const environment& variables) {
    file_system files(home_of(variables));
    if (const std::optional<std::string> directory = variables.get(DIRECTORY_VARIABLE)) {
        // A directory that has gone leaves the suite's own current.
        static_cast<void>(files.change_directory(*directory));
    }
    return files;
}

}  // namespace

// Members are built in the order of their declaration, so variables must stay declared before
// files, and both before children, which is given them.
machine::machine(const devices& attached, environment given)
    : variables(std::move(given)),
      files(drives_of(variables)),
      keyboard(attached.terminal, screen),
      clock(attached.clock),
      installation(attached.installation),
      children(attached.installation, variables, files, screen),
      terminal_(attached.terminal) {}

void machine::pause(milliseconds duration) {
    refresh();
    terminal_.sleep(duration);
}

void machine::tone(milliseconds duration) {
    constexpr std::chrono::seconds BETWEEN_BELLS{1};
    // With tones of 300 ms in a row, the bell rings at 0, stays silent at 300, 600 and 900, and
    // rings again at 1200.
    if (!last_bell_ || clock.elapsed() - *last_bell_ >= BETWEEN_BELLS) {
        last_bell_ = clock.elapsed();
        terminal_.ring_bell();
    }
    pause(duration);
}

}  // namespace qv::platform
