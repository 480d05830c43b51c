/*
 * Runs the initializer from its first test to its exit code. init_main makes sure that the record
 * manager answers, takes the settings from the command words, draws the screen and calls
 * run_checks. That goes through a table of checks in order and writes a word behind each label.
 * The checks share the desktop and the file table made in init_main. One that finds a fatal fault
 * does not come back here: it leaves by an exception that carries exit code 1.
 */
#include "shell/initializer/initializer.h"

#include "shell/initializer/checks.h"
#include "shell/initializer/splash.h"
#include "winlib/backdrop.h"

namespace qv::shell {
namespace {

using namespace winlib;

constexpr std::string_view RECORD_MANAGER_MISSING =
    "\n\nError #: B20\n"
    "   The Record Manager has not been loaded. Check\n"
    "   QV.BAT in the currently logged directory and\n"
    "   make sure it contains a line begining with the\n"
    "   word BTRIEVE.\n\n\n";

constexpr box NOTICE_PANEL = {9, 17, 71, 19};
constexpr box CHECK_PANEL = {5, 4, 75, 11};

void draw_notice_panel(desktop& ui) {
    ui.open_window(NOTICE_PANEL, frame_style::double_sides, BLUE);
    int row = NOTICE_PANEL.top;
    for (const std::string_view line :
         {"QUARROW", "Records, accounts and inventory for the funeral home.",
          "Families trust you with these files. Back them up daily."}) {
        ui.put_text(row++, NOTICE_PANEL.left, centered(line, NOTICE_PANEL.width()), CYAN);
    }
}

void draw_check_panel(desktop& ui, int workstation, check_depth db_level) {
    ui.open_window(CHECK_PANEL, frame_style::double_top_and_bottom, BLUE);
    // The frame's top row holds the brackets, with eight blanks between them for a text such as
    // "USER: 07".
    ui.put_text(CHECK_PANEL.top - 1, CHECK_PANEL.left, "[        ]", BLUE);
    ui.put_text(CHECK_PANEL.top - 1, CHECK_PANEL.left + 1, format("USER: %02d", workstation),
                YELLOW);
    ui.put_text(
        24, 1, format("DBLEVEL = %s", db_level == check_depth::full ? "Full checks" : "Exist only"),
        BAR_COLOUR);
}

// The result's value is the index, so the words must stand in the order of check_result.
std::string_view word_for(check_result result) {
    constexpr std::string_view WORDS[] = {"PASSED", "FAILED", "MARGINAL", "SKIPPED"};
    return WORDS[static_cast<int>(result)];
}

void run_checks(desktop& ui, const run_settings& settings, const office::file_table& files) {
    // A table row holds its check as a function, so that nothing is measured or opened until its
    // turn comes, and nothing at all when it is not wanted.
    struct check {
        int row;  // like the column, within the panel
        int column;
        std::string_view label;
        bool wanted;
        std::function<check_result()> run;
    };
    // clang-format off
    const check checks[] = {
        {2, 9,  "Clock............", true,                      [&] { return check_clock(ui); }},
        {3, 9,  "Memory...........", settings.memory_check,     [&] { return check_memory(ui, platform::host_memory()); }},
        {4, 9,  "Disk Space.......", settings.disk_check,       [&] { return check_disk(ui, measure_drives(ui.pc.files, files.directories())); }},
        {2, 38, "CONFIG.SYS.......", settings.config_sys_check, [&] { return check_config_sys(ui); }},
        {3, 38, "Screen Files.....", true,                      [&] { return check_screen_files(ui); }},
        {4, 38, "Database Files...", true,                      [&] { return check_databases(ui, files, settings); }},
    };
    // clang-format on

    const auto write = [&](int row, int column, std::string_view characters) {
        ui.put_text(CHECK_PANEL.top + row, CHECK_PANEL.left + column, characters, CYAN);
    };
    write(1, 2, "Checking System Resources...");
    // The labels are all drawn before the first check runs, so the user sees what is still to
    // come.
    for (const check& next : checks) {
        write(next.row, next.column, next.label);
    }
    for (const check& next : checks) {
        // Brings the word of the check before onto the screen, since the next one may take a
        // while.
        ui.pc.refresh();
        // The labels are 17 characters long, dots included, so a word in the left column starts at
        // 9 + 17 = 26 within the panel.
        write(next.row, next.column + static_cast<int>(next.label.size()),
              word_for(next.wanted ? next.run() : check_result::skipped));
    }
}

}  // namespace

int init_main(platform::machine& pc, const platform::arguments& words) {
    // Comes before the desktop is made, so that the message goes out as plain text and stays
    // readable after the exit.
    if (office::btrv_reset(pc.records) != BTRV_OK) {
        pc.screen.print(RECORD_MANAGER_MISSING);
        return 1;
    }
    run_settings settings;
    for (const std::string& word : words) {
        // The answer is not used: a word that the settings do not know is passed over.
        settings.take(word);
    }

    desktop ui(pc);
    const auto no_cursor = ui.set_cursor_shape(cursor_shape::hidden);
    draw_backdrop(ui);
    show_splash(ui, settings.animation);

    const office::file_table files(
        pc.records,
        office::data_directories(pc.variables, "\\QV").on_drive(pc.files.current_drive()));
    draw_program_title(ui, "QVINITIALIZER", "Vers 7.00");
    show_clock(ui);
    draw_notice_panel(ui);
    draw_check_panel(ui, files.directories().workstation(), settings.db_level);
    run_checks(ui, settings, files);
    ui.wait_key_ms(1500);
    // Also the exit code after a check that wrote FAILED or MARGINAL and returned, as check_disk
    // may.
    return 0;
}

}  // namespace qv::shell
