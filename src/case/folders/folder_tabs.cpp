/*
 * Shows the folders of a case as a staggered stack of tabs and opens them in the editor `ted`. The
 * names come from the master file into the program's folder list, which leaves out unnamed
 * folders, so a place in the list and a folder's index can differ. The stack state holds the
 * current list place, the visible row it is on and a phase that sets the stagger. While the cursor
 * is in the stack, a key loop moves through it and opens folders, until a key that belongs to the
 * page ends it. The editor's answer becomes the folder's mark, drawn as a plus on the tab.
 */
#include "case/folders/folder_tabs.h"

#include <array>

#include "office/records/parameter_blocks.h"
#include "office/settings.h"
#include "office/texts.h"

namespace qv::cases {

using namespace office;
using namespace reclib;

namespace {

constexpr int FIRST_TAB_ROW = 4;
// A child that a signal ended answers as a shell gives it: this and the signal's number.
constexpr int ENDED_BY_SIGNAL = 128;
constexpr int VISIBLE_TABS = 5;
constexpr int NAME_WIDTH = 13;
constexpr std::array<int, 3> TAB_COLUMNS = {33, 49, 65};
constexpr int FOLDER_AREA_LEFT = 32;
constexpr int FOLDER_AREA_RIGHT = 78;

// The character that opens a folder: 0-9, then A-Z.
std::optional<int> folder_index_of(key_code key) {
    // '7' gives 7, 'A' gives 10 and 'c' gives 12, the same as 'C'. Other keys give nothing.
    if (is_digit(key)) {
        return key - '0';
    }
    if (is_letter(key)) {
        return to_upper(key) - 'A' + 10;
    }
    return std::nullopt;
}

// Neighbouring rows get different columns: with phase 0 the five rows use 33, 49, 65, 33 and 49.
int column_of(const folder_stack& stack, int visible_row) {
    return TAB_COLUMNS[(stack.phase + visible_row) % 3];
}

void draw_tab(case_program& app, const folder_entry& folder, int row, int column) {
    // The first tab has no top edge, as it would fall on the row above the folder area.
    if (row > FIRST_TAB_ROW) {
        app.print_at(row - 1, column - 1,
                     std::string("┌"_cp) + repeated(NAME_WIDTH, U'─'_cp) + std::string("┐"_cp),
                     ATTR_TEXT);
    }
    app.print_at(row, column - 1,
                 std::string("│"_cp) + fit(folder.name.view(), NAME_WIDTH) + std::string("│"_cp),
                 ATTR_TEXT);
    // The tab on the last visible row, 8, has no row below it inside the area, so its lower edge
    // and mark are not drawn.
    if (row + 1 > FIRST_TAB_ROW + VISIBLE_TABS - 1) {
        return;
    }
    const int below = row + 1;
    app.put_chars_attr(below, FOLDER_AREA_LEFT, U'─'_cp, ATTR_TEXT, column - 1 - FOLDER_AREA_LEFT);
    app.print_at(below, column - 1,
                 std::string("┘"_cp) + repeated(10, ' ') + std::string("[ ]└"_cp), ATTR_TEXT);
    if (app.case_detail.folder_marks[folder.index] != 0) {
        // The edge starts at column - 1 with the corner and ten spaces, so the bracket opens at
        // column + 10 and the mark goes inside it at column + 11.
        app.print_at(below, column + 11, "+", ATTR_BRIGHT);
    }
    app.put_chars_attr(below, column + 14, U'─'_cp, ATTR_TEXT, FOLDER_AREA_RIGHT - column - 13);
}

void draw_stack(case_program& app) {
    const folder_stack& stack = app.folder_tabs;
    app.clear_window(
        {FOLDER_AREA_LEFT, FIRST_TAB_ROW, FOLDER_AREA_RIGHT, FIRST_TAB_ROW + VISIBLE_TABS - 1});
    // The list place shown on the top row: with place 6 current on visible row 4, the stack starts
    // at place 2.
    const int first = stack.current - stack.visible_row;
    // Drawn from the top down, because a tab's name goes over the edge line that the tab above has
    // drawn on the same row.
    for (int row = 0; row < VISIBLE_TABS; ++row) {
        const int entry = first + row;
        if (entry >= 0 && entry < std::ssize(app.folder_list)) {
            draw_tab(app, app.folder_list[entry], FIRST_TAB_ROW + row, column_of(stack, row));
        }
    }
}

void highlight_current(case_program& app, bool on) {
    const folder_stack& stack = app.folder_tabs;
    // False for an empty list, so nothing is highlighted then.
    if (stack.current < std::ssize(app.folder_list)) {
        app.highlight(FIRST_TAB_ROW + stack.visible_row, column_of(stack, stack.visible_row),
                      NAME_WIDTH, on);
    }
}

bool has_case_name(case_program& app) {
    if (!is_blank(app.current_case.key.name)) {
        return true;
    }
    app.refuse(PROMPT_ROW, "Please enter a NAME and/or FUNERAL NUMBER before adding a folder.",
               2.0);
    return false;
}

void open_folder(case_program& app, const folder_entry& folder) {
    // The tabs are redrawn after a successful edit, since the folder's mark may have changed.
    if (has_case_name(app) && run_ted(app, folder)) {
        draw_stack(app);
    }
}

key_code folder_screen(case_program& app, std::string_view help_line) {
    folder_stack& stack = app.folder_tabs;
    app.clear_row(MESSAGE_ROW);
    app.print_row(MESSAGE_ROW, help_line, ATTR_HINT);
    for (;;) {
        highlight_current(app, true);
        app.park_cursor();
        const key_code key = app.get_key();
        const int count = static_cast<int>(app.folder_list.size());
        switch (key) {
            case KEY_UP:
            case KEY_DOWN: {
                const int step = key == KEY_UP ? -1 : 1;
                // Moving past either end leaves the stack, and the page gets the key. With an
                // empty list both arrows leave at once.
                if (stack.current + step < 0 || stack.current + step >= count) {
                    highlight_current(app, false);
                    return key;
                }
                // Must come before the move, because the place to clear is worked out from the
                // stack's state.
                highlight_current(app, false);
                stack.current += step;
                const int row = stack.visible_row + step;
                if (row < 0 || row >= VISIBLE_TABS) {
                    // When the stack scrolls, the visible row stays and the phase turns with it,
                    // so a tab keeps its column. Going down from phase 0, the tab on row 1 was at
                    // column 49 and is there again on row 0 with phase 1. Adding 3 keeps the sum
                    // from going negative when going up from phase 0.
                    stack.phase = (stack.phase + step + 3) % 3;
                    draw_stack(app);
                } else {
                    stack.visible_row = row;
                }
                break;
            }
            case KEY_ENTER:
                if (stack.current < count) {
                    open_folder(app, app.folder_list[stack.current]);
                }
                break;
            // These keys belong to the page: the highlight goes off and the key is returned for
            // the caller to act on.
            case KEY_F1:
            case KEY_F2:
            case KEY_F3:
            case KEY_F6:
            case KEY_F7:
            case KEY_TAB:
            case KEY_SHIFT_TAB:
            case KEY_PGUP:
            case KEY_PGDN: highlight_current(app, false); return key;
            default:
                if (const std::optional<int> index = folder_index_of(key)) {
                    // Searched by folder index, not by place in the list. The folder opens without
                    // the highlight moving to it.
                    const auto found =
                        std::ranges::find(app.folder_list, *index, &folder_entry::index);
                    if (found == app.folder_list.end()) {
                        app.show_message(
                            format("Folder %c does not exist", static_cast<char>(to_upper(key))));
                    } else {
                        open_folder(app, *found);
                    }
                }
                break;
        }
    }
}

// What starting the editor gave: why it could not start, or how it ended.
int start_result(const platform::child_result& result) {
    if (!result.started()) {
        return result.error;
    }
    // An exit code of 3 gives 3; an end by signal 9 gives 137.
    return result.signal != 0 ? ENDED_BY_SIGNAL + result.signal : result.exit_code;
}

}  // namespace

bool init_folders(case_program& app) {
    // Cleared first, so a failed read leaves no names from an earlier one.
    app.folder_list.clear();
    master_record master{};
    const std::string path = master_path(app.files.directories());
    if (const auto failure = read_settings_file(app.pc.files, path, writable_bytes_of(master))) {
        app.show_message(format(failure->step == settings_step::open ? "Error opening %s - %d"
                                                                     : "Error reading %s - %d",
                                path.c_str(), failure->code));
        return false;
    }
    for (int index = 0; index < FOLDER_COUNT; ++index) {
        if (!is_blank(master.folder_names[index])) {
            app.folder_list.push_back({index, text<14>(master.folder_names[index].view())});
        }
    }
    return true;
}

void draw_folder_tabs(case_program& app) {
    app.folder_tabs = {};
    draw_stack(app);
}

field_data folder_field(case_program& app) {
    // The field holds a reference to the program, which must therefore outlive it.
    return sub_screen([&app](std::string_view help_line) { return folder_screen(app, help_line); });
}

bool run_ted(case_program& app, const folder_entry& folder) {
    ted_block block{};
    // Spaces make the text members blank, but would give the numbers false values, so those are
    // set one by one afterwards.
    std::ranges::fill(writable_bytes_of(block), std::byte{' '});
    block.folder = static_cast<std::uint16_t>(folder.index);
    block.error = 0;
    block.folder_name = folder.name;
    block.owner = app.dependents_key();
    const platform::child_result result = app.pc.children.run_with_block("ted", block);
    // The block holds an answer only when the editor ran to its end: until then its first word
    // is still the folder's index.
    if (!result.succeeded()) {
        app.clear_row(MESSAGE_ROW);
        app.print_at(MESSAGE_ROW, 1,
                     format("Error returned from TED subsystem - %d, %d", start_result(result),
                            int{block.error}),
                     ATTR_BRIGHT);
        app.get_key();
        return false;
    }
    // On return the block's folder word holds the mark instead of the index, so the place to store
    // it is taken from the folder passed in.
    app.case_detail.folder_marks[folder.index] = static_cast<std::uint8_t>(block.folder & 0xFF);
    if (app.case_detail.folder_marks[folder.index] != 0) {
        app.note_filed(dependent::folder);
    }
    return true;
}

}  // namespace qv::cases
