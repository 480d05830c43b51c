/*
 * Asks where the pages go, in text windows driven by single keystrokes. choose_destination takes
 * the printer slot for the script's style, reads its record and runs the dialog in
 * ask_destination, which calls choose_printer when the user wants another printer. The session
 * carries the printer slot and record on to the caller, while the destination itself is returned.
 * ask_output_file is a separate step that asks for a file name and, if the file exists, whether to
 * overwrite it.
 */
#include "reportgen/program/destination.h"

#include <array>

#include "office/printers.h"
#include "platform/base/code_page.h"
#include "platform/files/paths.h"
#include "platform/program.h"
#include "reportgen/program/entry_fields.h"

namespace qv::reportgen {
namespace {

using namespace winlib;

// Left, top, right and bottom. Rows 4 to 11 hold the title, the printer, a separating row and the
// five items, so another item needs a taller box.
constexpr box DESTINATION_WINDOW = {20, 4, 48, 11};
// Three heading rows, 8 to 10, leave rows 11 to 15 for five printers.
constexpr box PRINTER_LIST = {27, 8, 53, 15};
constexpr colour WINDOW_COLOUR = GREY_ON_BLUE;
constexpr colour CHOSEN_COLOUR = CYAN;

constexpr std::array<std::string_view, 5> ITEMS = {
    "Send output to (P)aper", "Send output to (S)creen", "Send output to (D)isk",
    "Select new printer <F2>", "Quit <F3>"};
// In the order of ITEMS, since Enter returns the highlighted index as the item.
enum item { PAPER, SCREEN, DISK, NEW_PRINTER, QUIT };

// Adding count keeps the sum from going negative: a step up from 0 among 5 gives (0 - 1 + 5) % 5 =
// 4.
int wrapped(int index, int step, int count) {
    return (index + step + count) % count;
}

// Up and Down move among `count` choices, round the ends.
std::optional<int> step_for(key_code key) {
    if (key == KEY_UP) {
        return -1;
    }
    if (key == KEY_DOWN) {
        return 1;
    }
    return std::nullopt;
}

// The number takes up part of the 16 places: with "1, " in front, 13 characters of the name
// remain.
std::string printer_line(int slot, const office::printer_record& printer) {
    const std::string name(office::printer_name(printer));
    return format("Printer %-16.16s", format("%d, %-16.16s", slot + 1, name.c_str()).c_str());
}

// The slot's record of qv.prn, or a message and nothing.
std::optional<office::printer_record> read_slot(desktop& ui, const platform::file& printers,
                                                const office::user_settings& user, int slot) {
    // The session is not touched here, so a caller can keep its old printer when the read fails.
    const auto read = office::read_printer_record(printers, user.printers[slot]);
    if (!read) {
        ui.message_wait(format("Error reading printer file %d", read.error()));
        return std::nullopt;
    }
    return *read;
}

// Returns the chosen slot and leaves it to the caller to read the record and change the session.
// F3, or a list without names, gives back the slot already in use.
int choose_printer(report_session& session, const platform::file& printers) {
    desktop& ui = session.ui;
    const platform::saved_screen behind = ui.save_screen();
    const box& area = PRINTER_LIST;
    ui.open_window(area, frame_style::double_top_and_bottom, WINDOW_COLOUR);
    ui.put_text(area.top, area.left, "     Select a Printer", WINDOW_COLOUR);
    ui.put_text(area.top + 1, area.left, "      Use " + std::string("↑↓"_cp) + " w/Enter",
                WINDOW_COLOUR);
    ui.put_text(area.top + 2, area.left, repeated(area.width(), '\xC4'), WINDOW_COLOUR);
    std::vector<std::string> names;
    for (int slot = 0; slot < office::PRINTER_SLOTS; ++slot) {
        const auto read = office::read_printer_record(printers, session.info.user.printers[slot]);
        if (!read) {
            ui.message_wait(format("Error reading printer file %d: %d",
                                   int{session.info.user.printers[slot].printer_number},
                                   read.error()));
            // Stopping at the first bad record leaves no gap in the names, so that an index in the
            // list is also the slot number.
            break;
        }
        names.push_back(format("Printer %d: %.16s", slot + 1,
                               std::string(office::printer_name(*read)).c_str()));
    }
    if (names.empty()) {
        return session.slot;
    }
    // The slot in use may lie past the end of a list cut short by a read error.
    int current = std::min(session.slot, static_cast<int>(names.size()) - 1);
    for (;;) {
        for (int slot = 0; slot < static_cast<int>(names.size()); ++slot) {
            ui.put_text(area.top + 3 + slot, area.left, fit(names[slot], area.width()),
                        slot == current ? CHOSEN_COLOUR : WINDOW_COLOUR);
        }
        const key_code key = ui.get_keystroke();
        const int count = static_cast<int>(names.size());
        if (const std::optional<int> step = step_for(key)) {
            current = wrapped(current, *step, count);
        } else if (key >= '1' && key < '1' + count) {
            // A digit chooses at once, without Enter: with 3 names '2' returns slot 1, and '4' is
            // ignored.
            return key - '1';
        } else if (key == KEY_ENTER) {
            return current;
        } else if (key == KEY_F3) {
            return session.slot;
        }
    }
}

// The printer line is drawn again along with the items, as F2 may have changed the printer since
// the last pass.
void draw_destination(report_session& session, int current) {
    desktop& ui = session.ui;
    const box& area = DESTINATION_WINDOW;
    ui.put_text(area.top + 1, area.left,
                fit(printer_line(session.slot, session.printer), area.width()), WINDOW_COLOUR);
    for (int index = 0; index < static_cast<int>(ITEMS.size()); ++index) {
        ui.put_text(area.top + 3 + index, area.left + 3, ITEMS[index],
                    index == current ? CHOSEN_COLOUR : WINDOW_COLOUR);
    }
}

// Letters and function keys act at once, wherever the highlight stands; only Enter depends on it.
std::optional<int> item_for(key_code key, int current) {
    switch (to_upper(key)) {
        case KEY_ENTER: return current;
        case 'P': return PAPER;
        case 'S': return SCREEN;
        case 'D': return DISK;
        case KEY_F2: return NEW_PRINTER;
        case KEY_F3: return QUIT;
        default: return std::nullopt;
    }
}

// The dialog itself, with qv.prn open.
std::optional<destination> ask_destination(report_session& session,
                                           const platform::file& printers) {
    desktop& ui = session.ui;
    const box& area = DESTINATION_WINDOW;
    ui.open_window(area, frame_style::double_top_and_bottom, WINDOW_COLOUR);
    ui.put_text(area.top, area.left, "Your current printer is:", WINDOW_COLOUR);
    ui.put_text(area.top + 2, area.left, repeated(area.width(), '\xC4'), WINDOW_COLOUR);
    int current = PAPER;
    for (;;) {
        draw_destination(session, current);
        const key_code key = ui.get_keystroke();
        if (const std::optional<int> step = step_for(key)) {
            current = wrapped(current, *step, static_cast<int>(ITEMS.size()));
            continue;
        }
        // A key without a meaning becomes -1, which matches no item, and the loop draws again and
        // waits.
        switch (item_for(key, current).value_or(-1)) {
            case PAPER: return destination::paper;
            case SCREEN: return destination::screen;
            case DISK: return destination::disk;
            case NEW_PRINTER: {
                const int slot = choose_printer(session, printers);
                const auto read = read_slot(ui, printers, session.info.user, slot);
                if (read) {
                    // Slot and record change together, and only after a good read; otherwise the
                    // old pair stays in use.
                    session.slot = slot;
                    session.printer = *read;
                }
                break;
            }
            case QUIT: return std::nullopt;
            default: break;
        }
    }
}

}  // namespace

// The session's slot is set from the style before anything is read, so it has changed even when
// this returns nothing. The printer file stays open during the dialog, because each new choice of
// printer reads from it.
std::optional<destination> choose_destination(report_session& session) {
    desktop& ui = session.ui;
    session.slot = office::slot_for_style(session.info.user, session.report.style);
    const auto printers = ui.pc.files.open(office::PRINTER_FILE, platform::file_mode::read);
    if (!printers) {
        ui.message_wait(format("Error opening %s - %d", office::PRINTER_FILE, printers.error()));
        return std::nullopt;
    }
    const auto read = read_slot(ui, *printers, session.info.user, session.slot);
    if (!read) {
        return std::nullopt;
    }
    session.printer = *read;
    const platform::saved_screen behind = ui.save_screen();
    return ask_destination(session, *printers);
}

namespace {

// A single row. edit_text starts the name one column after NAME_COLUMN and uses one cell fewer
// than NAME_LENGTH: 59 cells in columns 15 to 73. The blanks it draws around the finished name
// fill columns 14, 74 and 75, just up to the right edge.
constexpr box FILE_WINDOW = {4, 9, 75, 9};
constexpr int NAME_COLUMN = 14;
constexpr int NAME_LENGTH = 60;

enum class overwrite_answer { rename, overwrite };

// Enter takes the R that stands as the default at the end of the question. Q and F3 leave by an
// exception, so the caller gets no answer for them.
overwrite_answer ask_overwrite(desktop& ui) {
    constexpr std::string_view QUESTION =
        "File already exsits. (O)verwrite, (R)ename or (Q)uit?: R";
    const platform::saved_screen behind = ui.save_screen();
    // Exactly as wide as the question, so that the right edge, where the cursor goes, is the final
    // R.
    const box area = {13, 6, 13 + static_cast<int>(QUESTION.size()) - 1, 6};
    ui.open_window(area, frame_style::double_sides, YELLOW_ON_BLUE);
    ui.put_text(area.top, area.left, QUESTION, YELLOW_ON_BLUE);
    ui.set_cursor(area.top, area.right);
    const auto shape = ui.set_cursor_shape(cursor_shape::normal);
    for (;;) {
        const key_code key = ui.get_keystroke();
        switch (to_upper(key)) {
            case KEY_ENTER:
            case 'R': return overwrite_answer::rename;
            case 'O': return overwrite_answer::overwrite;
            case 'Q':
            case KEY_F3: throw platform::program_exit{1};
            default: break;
        }
    }
}

// In the directory of the word-processing program, so that it finds the report at once; the
// station file holds that program's command, whose first word names the program itself.
std::string default_file_name(const report_session& session) {
    const std::vector<std::string> words =
        split_words(session.info.user.word_processing_command.view());
    // For the command C:\EDIT\ED.EXE /N the first word gives the folder C:\EDIT. No command, or
    // one that names no folder, falls back to the current directory.
    std::string folder = words.empty() ? std::string() : platform::split_path(words[0]).folder();
    if (folder.empty()) {
        folder = session.ui.pc.files.current_directory();
    }
    return platform::join_path(folder, "REPORT.TXT");
}

}  // namespace

std::string ask_output_file(report_session& session) {
    desktop& ui = session.ui;
    const platform::saved_screen behind = ui.save_screen();
    ui.open_window(FILE_WINDOW, frame_style::double_top_and_bottom, CYAN);
    ui.put_text(FILE_WINDOW.top, 5, "Filename:", CYAN);
    std::string name = default_file_name(session);
    const auto shape = ui.set_cursor_shape(cursor_shape::normal);
    for (;;) {
        // The name is stored on Enter alone. F1 also ends the entry, and the loop then starts it
        // again from the name as it was before.
        const key_code key =
            edit_text(ui, FILE_WINDOW.top, NAME_COLUMN, name, NAME_LENGTH, CYAN, BLACK_ON_CYAN);
        if (key == KEY_F3) {
            throw platform::program_exit{1};
        }
        // After the answer to rename, the typed name stays in the field to be changed, and the new
        // one is checked in the same way.
        if (key == KEY_ENTER &&
            (!ui.pc.files.exists(name) || ask_overwrite(ui) == overwrite_answer::overwrite)) {
            return name;
        }
    }
}

}  // namespace qv::reportgen
