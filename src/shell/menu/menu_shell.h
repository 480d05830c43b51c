// What the menu shell knows while it runs, and how it reads the office's settings. A settings
// file that cannot be read ends the program with exit code 1.
#pragma once

#include "office/access_rights.h"
#include "office/files/file_table.h"
#include "office/records/config_record.h"
#include "office/settings.h"
#include "shell/menu/launcher.h"
#include "winlib/desktop.h"

namespace qv::shell {

class menu_shell {
public:
    // Loads the workstation's colour set.
    explicit menu_shell(platform::machine& pc);

    // Reads again whatever a program that has just ended may have changed.
    void read_settings();
    // For this run only.
    void load_colour_set(int number);

    // Whether QVSAFE keeps all but level 1 in the menu.
    bool is_safe() const { return ui.pc.variables.get("QVSAFE").has_value(); }
    void run(std::string_view command) { run_program(ui, command, launching); }

    winlib::desktop ui;
    office::file_table files;
    launch_mode launching = launch_mode::direct;
    office::access_rights access_level;
    office::info_area info;
    office::colour_set colours;
    bool stock_needed = false;

private:
    std::optional<office::settings_failure> read_config(office::config_record& config) const;
    office::config_record require_config();
    int read_user_colour_set(const office::config_record& config) const;
    [[noreturn]] void fail(const office::settings_failure& failure);

    int user_colour_set_ = 0;  // as QVCFG named it when last read
};

}  // namespace qv::shell
