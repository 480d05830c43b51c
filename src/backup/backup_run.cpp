// The summary of a backup, and the run of BACKUP over its sets.
#include "backup/backup_utility.h"
#include "office/printers.h"
#include "platform/print_job.h"
#include "winlib/backdrop.h"

namespace qv::backup {
namespace {

using namespace winlib;

// The sets fill the rows from 6 to the one above the prompt; on a 25-row screen that is 6 to 23,
// room for 18 sets.
constexpr int FIRST_SET_ROW = 6;
constexpr int LAST_SET_ROW = platform::SCREEN_ROWS - 2;

// The items without a data-only choice get an empty text. The option texts end in a blank, so the
// summary can put either straight before "to the".
std::string_view option_of(selection item, const office::backup_options& options) {
    if (item == ITEM_SUITE) {
        return option_text(options.data_only);
    }
    return item == ITEM_BOOKKEEPING ? option_text(options.bookkeeping_data_only) : "";
}

char destination_of(const office::backup_options& options) {
    return options.drive == 0 ? 'A' : 'B';
}

// The summary's rows as text, as Print Screen gave them, to the workstation's report printer.
bool print_summary(backup_utility& app) {
    platform::machine& pc = app.ui.pc;
    const office::user_settings& user = app.station.user;
    const int slot = office::slot_for_style(user, office::STYLE_REPORT);
    platform::print_job job(pc.files, pc.variables, office::port_of(user.printers[slot]));
    std::vector<std::string> lines;
    for (int row = 0; row < platform::SCREEN_ROWS - 1; ++row) {
        std::string line;
        for (int column = 0; column < platform::SCREEN_COLUMNS; ++column) {
            line += pc.screen.at({row, column}).character;
        }
        lines.emplace_back(trim_right(line));
    }
    // Blank rows below the last set are dropped. The loop has no test for an empty list, so it
    // relies on the summary, with its title in row 0, being on the screen.
    while (lines.back().empty()) {
        lines.pop_back();  // the title row never is
    }
    std::string copy;
    for (const std::string& line : lines) {
        copy += line + "\r\n";
    }
    // The form feed ends the page, so a later job starts on a new sheet. The result of finish
    // decides which message show_summary puts in the prompt row.
    job.send(copy + '\f');
    return job.finish();
}

// False when the user quits with F3.
bool show_summary(backup_utility& app, selection item, const std::vector<backup_command>& sets) {
    desktop& ui = app.ui;
    ui.clear_screen();
    ui.put_text(0, 33, "Backup Summary", GREY);
    show_clock(ui, 1, GREY);
    ui.put_text(1, 0, repeated(platform::SCREEN_COLUMNS, '-'), GREY);
    ui.put_text(2, 0,
                format("Backup \"%s\" %sto the %c: drive in %d sets.",
                       std::string(app.items[item].name).c_str(),
                       std::string(option_of(item, app.options)).c_str(),
                       destination_of(app.options), static_cast<int>(sets.size())),
                GREY);
    ui.put_text(4, 0, " SET |                          Backup Path", GREY);
    ui.put_text(5, 0, repeated(platform::SCREEN_COLUMNS, '-'), GREY);
    // The heading and the set rows have their bar in column 5, so the plus joins the rule to it;
    // moving one means moving all three.
    ui.put_text(5, 5, "+", GREY);
    // Sets that do not fit above the prompt are not listed, but the count in row 2 includes them
    // and backup_item runs them.
    for (int set = 0; set < std::ssize(sets) && FIRST_SET_ROW + set <= LAST_SET_ROW; ++set) {
        ui.put_text(FIRST_SET_ROW + set, 0, format(" %2d  | %s", set + 1, sets[set].path.c_str()),
                    GREY);
    }
    // A terminal passes no Print Screen to a program: F9 makes the copy in its place.
    ui.put_text(platform::SCREEN_ROWS - 1, 0,
                "Strike <F9> for copy of this summary, any key to start backup or F3:Quit...",
                GREY);
    for (;;) {
        const key_code key = ui.get_keystroke();
        // F9 is the one key that keeps the loop going, whether or not the copy succeeded; F3 quits
        // and any other key starts the backup.
        if (key != KEY_F9) {
            return key != KEY_F3;
        }
        const bool printed = print_summary(app);
        ui.put_text(platform::SCREEN_ROWS - 1, 0,
                    fit(printed ? "The copy was sent to the printer.  Any key to start backup or "
                                  "F3:Quit..."
                                : "The printer is not ready: <F9> tries again, any key starts "
                                  "backup, F3:Quit...",
                        platform::SCREEN_COLUMNS),
                    GREY);
    }
}

// Shows the label texts for one set, waits, runs BACKUP and waits again. The outcome goes to the
// user but not to the caller, so after a failed set the next one still comes up.
void run_set(backup_utility& app, selection item, int number, const backup_command& set) {
    platform::machine& pc = app.ui.pc;
    const platform::local_time today = pc.clock.now();
    pc.screen.clear();
    pc.screen.print(format("Ready to start backup for Set:%d.\n", number));
    pc.screen.print("Label each diskette in this set with the following:\n\n");
    pc.screen.print(format("    BACKUP: %s %s\n", std::string(app.items[item].name).c_str(),
                           std::string(option_of(item, app.options)).c_str()));
    pc.screen.print(format("    SET: %d  DISK: nnn - %02d/%02d/%4d\n", number, today.month,
                           today.day, today.year));
    pc.screen.print(format("    %s\n\n", set.path.c_str()));
    pc.screen.print("Replace the nnn after DISK: with the appropriate diskette number.\n");
    pc.screen.print("During the procedure you may strike <CTRL-C> to abort backup.\n");
    pc.screen.print(format("\n%s\n", set.shown.c_str()));
    // BACKUP lists every file it copies, which scrolls the labels away: they are read first.
    pc.screen.print(
        format("Strike any key when drive %c: is ready...", destination_of(app.options)));
    // Keys typed ahead would otherwise answer this prompt and start BACKUP before the labels are
    // read and a diskette is in the drive.
    pc.keyboard.discard_pending();
    static_cast<void>(app.ui.get_keystroke());
    pc.screen.print("\n");
    const platform::child_result result = pc.children.run_on_console("BACKUP", set.words);
    if (result.succeeded()) {
        pc.screen.print(format("\nSet %d is finished, any key to continue...", number));
    } else {
        pc.screen.print(format("\nSet %d is NOT complete, any key to continue...", number));
    }
    static_cast<void>(app.ui.get_keystroke());
}

}  // namespace

// Turns the chosen item into sets, has the user confirm them and runs them in order. The item is
// also the index into items, so that array must follow the enum.
void backup_utility::backup_item(selection item) {
    std::string marked;
    for (const drive_entry& drive : drives) {
        if (drive.marked) {
            marked += drive.letter;
        }
    }
    // Read again for each backup, before the sets are built, so they use the directory that is
    // current now and not the one found at start.
    directories[PROGRAM_DIRECTORY] = ui.pc.files.current_directory();
    const std::vector<backup_command> sets =
        backup_commands(item, items[item], directories, options, marked);
    const platform::saved_screen behind = ui.save_screen();
    if (!show_summary(*this, item, sets)) {
        return;
    }
    for (int set = 0; set < std::ssize(sets); ++set) {
        run_set(*this, item, set + 1, sets[set]);
    }
}

}  // namespace qv::backup
