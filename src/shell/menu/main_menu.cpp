#include "shell/menu/main_menu.h"

#include "shell/menu/option_menu.h"

namespace qv::shell {
namespace {

using namespace winlib;
using office::LEVEL_OWNER;
using office::LEVEL_RESTRICTED;
using office::LEVEL_STAFF;

void run_with_level(menu_shell& shell, std::string_view program) {
    shell.run(std::string(program) + ' ' + std::to_string(shell.access_level.level));
}

void run_inventory(menu_shell& shell) {
    const std::vector<std::string> words = split_words(shell.info.user.inventory_command.view());
    run_with_level(shell, words.empty() ? "QVINV" : words.front());
}

// clang-format off
void run_records(menu_shell& shell)         { run_with_level(shell, "QVNAMES"); }
void run_accounts(menu_shell& shell)        { run_with_level(shell, "QVAR"); }
void run_preneed(menu_shell& shell)         { run_with_level(shell, "QVPN"); }
void show_documents(menu_shell& shell)      { option_menu(shell, "document.opt", "Select a Document"); }
void show_reports(menu_shell& shell)        { option_menu(shell, "report.opt", "Select a Report"); }
void show_options(menu_shell& shell)        { option_menu(shell, "option.opt", "Select an Option"); }
void run_word_processing(menu_shell& shell) { shell.run(shell.info.user.word_processing_command.view()); }
void run_bookkeeping(menu_shell& shell)     { shell.run(shell.info.user.bookkeeping_command.view()); }
void run_data_finder(menu_shell& shell)     { shell.run(shell.info.user.data_finder_command.view()); }
void run_extra(menu_shell& shell)           { shell.run(shell.info.user.extra_command.view()); }
void empty_entry(menu_shell&)               {}
// clang-format on

struct menu_entry {
    std::string_view label;
    int lowest_level;  // that may choose it
    void (*action)(menu_shell&);
};

// clang-format off
constexpr std::array<menu_entry, MAIN_GRID.size()> ENTRIES = {{
    {"Funeral Records",  LEVEL_RESTRICTED, run_records},
    {"Documents",        LEVEL_RESTRICTED, show_documents},
    {"Reports",          LEVEL_OWNER,      show_reports},
    {"Accts Receivable", LEVEL_STAFF,      run_accounts},
    {"Word Processing",  LEVEL_RESTRICTED, run_word_processing},
    {"Bookkeeping",      LEVEL_OWNER,      run_bookkeeping},
    {"Data Finder",      LEVEL_RESTRICTED, run_data_finder},
    {"Options & Tools",  LEVEL_RESTRICTED, show_options},
    {"Inventory",        LEVEL_RESTRICTED, run_inventory},
    {"Preneed",          LEVEL_RESTRICTED, run_preneed},
    {"",                 LEVEL_RESTRICTED, run_extra},
    {"",                 LEVEL_RESTRICTED, empty_entry},
}};
// clang-format on

key_code ask(desktop& ui, std::string_view question, colour index) {
    const auto cursor = ui.set_cursor_shape(cursor_shape::normal);
    ui.clear_message_area();
    ui.put_text(MESSAGE_AREA.top, MESSAGE_AREA.left, question, index);
    const key_code key = ui.get_keystroke();
    ui.clear_message_area();
    return key;
}

}  // namespace

main_menu::outcome main_menu::run() {
    draw();
    for (;;) {
        switch (screen_.menu_get_key()) {
            case KEY_ENTER:
                if (run_chosen_entry()) {
                    return outcome::carry_on;
                }
                break;
            case KEY_F3:
                if (const outcome wish = exit_to_dos(); wish != outcome::carry_on) {
                    return wish;
                }
                break;
            case KEY_F5: shell_.run("INFO.EXE"); return outcome::carry_on;
            case KEY_CTRL_F5: choose_colour_set(); return outcome::carry_on;
            default: screen_.refuse();
        }
    }
}

void main_menu::draw() {
    std::vector<std::string_view> labels;
    std::ranges::transform(ENTRIES, std::back_inserter(labels), &menu_entry::label);
    screen_.draw_header("Select an Option", "F3:Quit  F5:INFO  F10:Stats");
    screen_.draw_cells(labels);
    if (shell_.stock_needed) {
        shell_.ui.put_text(7, 52, "*Stock Needed*", CYAN);
    }
}

bool main_menu::run_chosen_entry() {
    const menu_entry& entry = ENTRIES[screen_.highlighted()];
    if (shell_.access_level.level > entry.lowest_level) {
        screen_.refuse();
        screen_.highlight(screen_.highlighted());
        return false;
    }
    entry.action(shell_);
    return true;
}

void main_menu::choose_colour_set() {
    const key_code key =
        ask(shell_.ui, "Enter the Number for the set you wish to load: ", shell_.colours.message);
    if (is_digit(key)) {
        shell_.load_colour_set(key - '0');
    } else {
        screen_.refuse();
    }
}

main_menu::outcome main_menu::exit_to_dos() {
    shell_.ui.clear_message_area();
    if (shell_.access_level.is_owner()) {
        return outcome::leave;
    }
    if (shell_.is_safe()) {
        return outcome::sign_off;
    }
    const key_code key = ask(shell_.ui, "Do you want to return to DOS? (Y/N) ", WHITE);
    return to_upper(key) == 'Y' ? outcome::leave : outcome::carry_on;
}

}  // namespace qv::shell
