#include "shell/menu/menu_main.h"

#include "shell/menu/main_menu.h"
#include "shell/menu/menu_screen.h"
#include "shell/menu/sign_on.h"

namespace qv::shell {
namespace {

// Returns true when the user leaves the suite, and false when somebody has to sign on again.
bool serve_user(menu_shell& shell, main_menu& menu) {
    try {
        main_menu::outcome outcome{};
        while ((outcome = menu.run()) == main_menu::outcome::carry_on) {
            shell.read_settings();
        }
        return outcome == main_menu::outcome::leave;
    } catch (const idle_time_out&) {
        run_screen_saver(shell.ui);
        return false;
    }
}

}  // namespace

int menu_main(platform::machine& pc, const platform::arguments& words) {
    if (platform::record_manager_version version;
        office::btrv_version(pc.records, version) != BTRV_OK) {
        pc.screen.print("Error obtaining BTRIEVE version\n");
        return 1;
    }
    menu_shell shell(pc);
    for (const std::string& word : words) {
        shell.launching = launch_mode_for(word).value_or(shell.launching);
    }

    const auto no_cursor = shell.ui.set_cursor_shape(winlib::cursor_shape::hidden);
    main_menu menu(shell);
    do {
        shell.read_settings();
        shell.access_level = password_prompt(shell);
    } while (!serve_user(shell, menu));

    shell.ui.clear_screen();
    pc.screen.print("Thank you for using Quarrow.\n");
    return 0;
}

}  // namespace qv::shell
