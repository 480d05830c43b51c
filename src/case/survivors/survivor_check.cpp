/*
 * Shows every case's survivor records by name, starting at the name of the current case, and
 * writes a deceased mark into the one selected. One record buffer is shared: the list window reads
 * the selected record into it, and mark_selected() changes that buffer and writes it back. The
 * loop runs until F3, taking a letter either as a mark or as a new starting point for the list.
 */
#include "case/survivors/survivor_check.h"

#include "case/survivors/survivor_file.h"
#include "office/files/catalogue.h"
#include "reclib/lookup/list_window.h"

namespace qv::cases {

using namespace office;
using namespace reclib;

namespace {

constexpr box CHECK_WINDOW = {6, 8, 73, 17};

void mark_selected(case_program& app, survivor_file& file, list_window& list,
                   survivor_record& survivor, char mark) {
    if (!list.read_selected()) {
        return;
    }
    const int row = list.selected_row();
    app.put_chars_attr(row, CHECK_WINDOW.left - 1, '\x10', ATTR_BRIGHT);
    // A companion only repeats a survivor under another name, so a mark on it would not reach the
    // survivor's own record. The message has overwritten the key hint, which is printed again.
    if (survivor.sequence == MAIDEN_COMPANION_SEQUENCE) {
        app.show_briefly(LAST_ROW, "Please select a NON-MAIDEN name.", 1.0);
        app.print_row(LAST_ROW,
                      "Select Survivor using \x19\x18 PgUp & PgDn; Mark with D = "
                      "Deceased, N = Not Deceased");
        return;
    }
    survivor.deceased_mark = mark;
    if (file.btrv_update(survivor) != BTRV_OK) {
        app.show_message(format("Error updating SURVIVOR record %d - %d", 1, file.status()));
        return;
    }
    // The arrow gives way to the frame line for a quarter of a second, which shows that the mark
    // was stored.
    app.put_chars_attr(row, CHECK_WINDOW.left - 1, '\xB3', ATTR_FRAME);
    app.wait_seconds(0.25);
    app.put_chars_attr(row, CHECK_WINDOW.left - 1, '\x10', ATTR_BRIGHT);
    app.wait_seconds(0.25);
}

}  // namespace

void check_survivors(case_program& app) {
    app.with_file<survivor_record>([&](survivor_file& file) {
        survivor_record survivor{};
        list_window list(app, file, writable_bytes_of(survivor),
                         {CHECK_WINDOW,
                          "Check Survivor",
                          {{survivor.name, 30},
                           survivor.relationship,
                           {survivor.owner.name, 25},
                           survivor.death_date}});
        app.set_help(NO_TOPIC, HELP_LOOKUP);
        app.print_row(LAST_ROW,
                      "Select Survivor using \x19\x18 PgUp & PgDn; Mark with D = "
                      "Deceased, N = Not Deceased");
        list.fill_from(SURVIVOR_BY_NAME, app.current_case.key.name);
        for (;;) {
            const key_code key = list.next_key();
            const key_code letter = to_upper(key);
            if (key == KEY_F3) {
                break;
            }
            // D, Y and N are tested before the search, so these three never move the list; the
            // upper-case letter itself is stored.
            if (letter == 'D' || letter == 'Y' || letter == 'N') {
                mark_selected(app, file, list, survivor, static_cast<char>(letter));
            } else if (is_printable(key)) {
                const char first = static_cast<char>(letter);
                list.fill_from(SURVIVOR_BY_NAME, as_bytes(std::string_view(&first, 1)));
            }
        }
    });
    app.clear_row(LAST_ROW);
}

}  // namespace qv::cases
