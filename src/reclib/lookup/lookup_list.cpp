/*
 * Runs a lookup over a list of records: the list handles the bar keys itself, and the other keys
 * come back here to select, jump to a letter, maintain records or leave. On true, the caller's
 * record buffer holds the selected record. The adding, changing and deleting keys work only when
 * the lookup brings an editor.
 */
#include "reclib/lookup/lookup_list.h"

namespace qv::reclib {
namespace {

using namespace office;

constexpr int KEY_OF_LETTER_JUMP = 0;

void show_hints(console& ui, bool lists_cases) {
    ui.print_row(MESSAGE_ROW, lists_cases ? "ARRANGEMENT lookup..." : "NOTECARD lookup...");
    ui.print_row(PROMPT_ROW, " Use PgUp, PgDn, ↓ and ↑ to locate a record."_cp);
    ui.print_row(
        LAST_ROW,
        lists_cases
            ? "  Press a LETTER key to jump to that range of the alphabet."
            : "  Press Ins to add a record, F2:FIND to modify a record, ENTER to select one.");
}

// The record must have been read just before, because btrv_delete() takes no key and acts on the
// file's current record; maintain() sees to that.
void delete_selected(record_program& app, btrv_file& file, list_window& list) {
    app.clear_row(LAST_ROW);
    const bool is_sure = app.ask_yes_no(PROMPT_ROW, "DELETE NOTECARD, Are you sure? (Y/N) ",
                                        asking::default_no) == answer::yes;
    app.put_string_attr(is_sure ? "Y" : "N", ATTR_BRIGHT);
    if (!is_sure) {
        app.print_row(LAST_ROW, "Not deleted");
    } else if (file.btrv_delete() != BTRV_OK) {
        app.show_file_error("Error deleting record in", file);
    } else {
        app.print_row(LAST_ROW, "Deleted");
        // The line goes only once the file has dropped the record, so a failed deletion leaves it
        // listed.
        list.remove_selected();
    }
    // Leaves the outcome readable before show_hints() writes over the same row.
    app.wait_seconds(1);
}

void maintain(record_program& app, btrv_file& file, byte_span record, const lookup& wanted,
              list_window& list, key_code key) {
    if (key == KEY_INS) {
        // Clears what an earlier read left, so the editor starts from an empty record. Adding
        // needs no selected line and so works in an empty list.
        std::ranges::fill(record, std::byte{});
        if (wanted.editor(edit_mode::add)) {
            list.fill_from_current();
        }
    } else if (list.read_selected()) {
        if (key == KEY_F2) {
            // A changed card is listed as it is stored now, from where its key puts it.
            if (wanted.editor(edit_mode::modify)) {
                list.fill_from_current();
            }
        } else {
            // Only Del is left here, as lookup_list() passes on no keys but Ins, F2 and Del.
            delete_selected(app, file, list);
        }
    }
}

}  // namespace

bool lookup_list(record_program& app, btrv_file& file, byte_span record, const lookup& wanted) {
    // The file's path decides which hints are shown.
    const bool lists_cases = file.path() == app.case_file.path();
    list_window list(app, file, record,
                     {wanted.area, "Find a " + std::string(wanted.title), wanted.columns});
    list.fill_from(wanted.key_number, wanted.start);
    for (;;) {
        show_hints(app, lists_cases);
        const key_code key = list.next_key();
        if (key == KEY_F3) {
            return false;
        }
        if (key == KEY_ENTER) {
            // Enter in an empty list, or on a record that cannot be read, returns false just as F3
            // does.
            return list.read_selected();
        }
        if (is_printable(key)) {
            // The jump uses key 0 whatever key the lookup began with: typing s lists from 'S' on.
            list.fill_from(KEY_OF_LETTER_JUMP, static_cast<char>(to_upper(key)));
        } else if (wanted.editor && (key == KEY_INS || key == KEY_F2 || key == KEY_DEL)) {
            maintain(app, file, record, wanted, list, key);
        }
    }
}

}  // namespace qv::reclib
