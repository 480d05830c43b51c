/*
 * Signs a user on and draws the screen saver. password_prompt passes the attempts to
 * check_password and alternates it with lock_workstation until rights come back. run_screen_saver
 * does its drawing inside the idle task of a key wait, so the first key ends it.
 */
#include "shell/menu/sign_on.h"

#include <random>

#include "winlib/password_window.h"

namespace qv::shell {
namespace {

using namespace winlib;

void lock_workstation(menu_shell& shell) {
    desktop& ui = shell.ui;
    ui.clear_screen();
    ui.pc.screen.print("\nPassword attempts exceeded\nReboot to continue...\n");
    const auto alarm = [&] {
        ui.tone(0);
        return milliseconds(300);
    };
    // The key is read before is_safe is asked, so under a safe shell F3 just starts another wait.
    while (ui.wait_keystroke(alarm) != KEY_F3 || shell.is_safe()) {
    }
}

}  // namespace

office::access_rights password_prompt(menu_shell& shell) {
    if (!needs_sign_on(shell.info.location)) {
        return {office::LEVEL_OWNER};
    }
    // f3_ends_program stays false, so F3 cannot leave this prompt.
    const password_window window = {
        .left = 21, .entry_column = 34, .entry_colour = YELLOW, .refusal_tone_ms = 650};
    for (;;) {
        if (const auto rights =
                check_password(shell.ui, window, shell.files.directories(), shell.info.location)) {
            return *rights;
        }
        lock_workstation(shell);
    }
}

void run_screen_saver(desktop& ui) {
    constexpr int SECONDS_IN_ONE_PLACE = 3;
    constexpr int COLUMNS = 63;

    std::minstd_rand random(static_cast<unsigned>(ui.pc.clock.elapsed().count()));
    int shown_at = 60;  // a second of the minute; this one makes the text show at once
    ui.wait_keystroke([&] {
        const platform::local_time now = ui.pc.clock.now();
        // The second test handles the turn of the minute: a text shown at 58 would wait for 61,
        // but second 0 is below 58 and moves it.
        if (now.second >= shown_at + SECONDS_IN_ONE_PLACE || now.second < shown_at) {
            shown_at = now.second;
            const auto row = static_cast<int>(random() % platform::SCREEN_ROWS);
            ui.clear_screen();
            ui.put_text(row, static_cast<int>(random() % COLUMNS), "QV waiting...", CYAN);
        }
        return now.until_next_second();
    });
    ui.flush_keys();
}

}  // namespace qv::shell
