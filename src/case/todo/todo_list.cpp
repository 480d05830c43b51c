#include "case/todo/todo_list.h"

#include <array>

#include "office/files/catalogue.h"
#include "office/records/todo_record.h"
#include "office/texts.h"
#include "reclib/entry/run_screen.h"

namespace qv::cases {

using namespace office;
using namespace reclib;

namespace {

// The index of a label is the task number used in needed, done_dates and done_initials, so
// changing the order would give stored records another meaning. The extras must stay last, because
// FIRST_EXTRA_TASK counts back from the end.
constexpr std::array<std::string_view, TODO_TASKS> todo_items = {
    "Death Certificates",
    "Provisional certificate",
    "Burial Permit",
    "Social Security",
    "V.A. forms",
    "County Allowance",
    "Lodge Service",
    "Clergy",
    "Music",
    "Funeral Merchandise",
    "Motor Equipment",
    "Cemetery/Cremetory",
    "Flowers",
    "Extra 1",
    "Extra 2",
    "Extra 3",
};
constexpr int FIRST_EXTRA_TASK = TODO_TASKS - TODO_EXTRA_TASKS;
constexpr int FIRST_TASK_ROW = 4;
// Both windows span rows 4 to 19, one row for each of the 16 tasks: the last task, 15, lands on 4
// + 15 = 19. Another task would need taller windows.
constexpr box DONE_WINDOW = {14, 4, 64, 19};
constexpr box NEEDS_WINDOW = {28, 4, 54, 19};
constexpr char CHECK_MARK = '\xFB';

enum class mode { needs, done };
// A drop is only a request until confirms_drop() agrees. With other_mode the changes stay in the
// record in memory and nothing is written yet.
enum class outcome { save, drop, other_mode };

void show_mode_hints(case_program& app) {
    app.clear_status_rows();
    app.print_row(PROMPT_ROW,
                  "  Use PgUp & PgDn to move between entering what NEEDS to be done...");
    app.print_row(LAST_ROW, "    and entering what HAS BEEN done.");
}

void draw_tasks(case_program& app, const todo_record& list, int mark_column) {
    for (int task = 0; task < TODO_TASKS; ++task) {
        const int row = FIRST_TASK_ROW + task;
        app.put_chars_attr(row, mark_column, list.needed[task] != 0 ? CHECK_MARK : ' ', ATTR_TEXT);
        app.print_at(row, mark_column + 1, todo_items[task], ATTR_TEXT);
    }
}

outcome run_done_mode(case_program& app, todo_record& list) {
    app.draw_window(DONE_WINDOW);
    app.print_at(3, 14, "    F1:SAVE to store TODO list or else F3:QUIT     ", ATTR_CAPTION);
    draw_tasks(app, list, DONE_WINDOW.left);
    const key_code key = run_screen(app, todo_done_fields(list));
    if (key == KEY_F3) {
        return outcome::drop;
    }
    // Any key that ends the screen, other than F3 and the two paging keys, counts as a save.
    return key == KEY_PGUP || key == KEY_PGDN ? outcome::other_mode : outcome::save;
}

outcome run_needs_mode(case_program& app, todo_record& list) {
    app.draw_window(NEEDS_WINDOW);
    app.print_row(MESSAGE_ROW,
                  "Select the items which need to be done; F1:SAVE when finished or else F3:QUIT");
    app.print_at(3, 28, " \xFB Select TODO's with +/-  ", ATTR_CAPTION);
    app.print_at(20, 28, "   Use \x18\x19 to move cursor   ", ATTR_CAPTION);
    const int mark_column = NEEDS_WINDOW.left + 1;
    draw_tasks(app, list, mark_column);
    int task = 0;
    for (;;) {
        app.goto_rc(FIRST_TASK_ROW + task, mark_column);
        const key_code key = app.get_key();
        switch (key) {
            // The cursor stops at the first and last task and does not wrap, which keeps task a
            // valid index for needed.
            case KEY_UP: task = std::max(task - 1, 0); break;
            case KEY_DOWN:
            case KEY_ENTER: task = std::min(task + 1, TODO_TASKS - 1); break;
            case '+':
            case '-':
                list.needed[task] = key == '+' ? 1 : 0;
                app.put_chars_attr(FIRST_TASK_ROW + task, mark_column,
                                   key == '+' ? CHECK_MARK : ' ', ATTR_TEXT);
                // Marking moves on to the next task, so pressing + three times from task 0 marks
                // tasks 0, 1 and 2 and leaves the cursor on 3. On the last task it stays put.
                task = std::min(task + 1, TODO_TASKS - 1);
                break;
            case KEY_F1: return outcome::save;
            case KEY_F3: return outcome::drop;
            case KEY_PGUP:
            case KEY_PGDN: return outcome::other_mode;
            default: break;
        }
    }
}

// True when the user would rather leave without saving.
bool confirms_drop(case_program& app) {
    app.clear_status_rows();
    app.print_row(MESSAGE_ROW,
                  "Are you sure you want to QUIT the TODO list without saving? (Y/N) ");
    // Only Y in either case leaves; any other key counts as N and returns the user to the same
    // half with the changes kept.
    const bool drops = to_upper(app.get_key()) == 'Y';
    app.tty_putc(drops ? 'Y' : 'N');
    if (drops) {
        app.print_row(PROMPT_ROW, "Not saved.");
    }
    app.wait_seconds(1.0);
    return drops;
}

}  // namespace

// run_screen() gets nothing of the record but these fields, so the user's entries reach it through
// them. The record must therefore outlive the table.
field_table todo_done_fields(todo_record& list) {
    field_table fields;
    for (int task = 0; task < TODO_TASKS; ++task) {
        const int row = FIRST_TASK_ROW + task;
        // An extra task gets a third field, for its description, placed before its date and
        // initials so that the fields run from left to right.
        if (task >= FIRST_EXTRA_TASK) {
            fields.push_back({row, 15, list.extra_tasks[task - FIRST_EXTRA_TASK], no_check,
                              NO_TOPIC, std::string("%s<^|·[&X"_cp), std::string(todo_items[task]),
                              "Enter additional item"});
        }
        fields.push_back({row, 51, list.done_dates[task], no_check, NO_TOPIC,
                          std::string("%j+^|·[99/99/99"_cp), "", "Enter the date"});
        fields.push_back({row,
                          61,
                          {list.done_initials[task], 3},
                          no_check,
                          NO_TOPIC,
                          std::string("%s<^|·[!!!"_cp),
                          "",
                          "Enter the person's initials"});
    }
    return fields;
}

bool todo_screen(case_program& app) {
    if (is_blank(app.current_case.key.name)) {
        app.refuse(MESSAGE_ROW, "Please enter a NAME and/or FUNERAL NUMBER before adding TODOs.",
                   2.0);
        return false;
    }
    bool saved = false;
    const bool opened = app.with_file<todo_record>([&](record_file<todo_record>& file) {
        todo_record list{};
        const bool existed =
            file.btrv_get(GET_EQUAL, TODO_BY_CASE, app.dependents_key(), list) == BTRV_OK;
        if (!existed) {
            // Clears whatever the failed read may have left, then sets the owner, the key by which
            // the next visit and delete_todo() find the record.
            list = {};
            list.owner = app.dependents_key();
        }
        // A stored list opens on what has been done; a new one has no marks yet and starts with
        // choosing what is needed.
        mode shown = existed ? mode::done : mode::needs;
        for (;;) {
            // Made anew on each pass, so it ends before the other half is drawn, and also when the
            // loop is left by break or return.
            const covered_screen covered(app);
            show_mode_hints(app);
            const outcome result =
                shown == mode::done ? run_done_mode(app, list) : run_needs_mode(app, list);
            if (result == outcome::other_mode) {
                shown = shown == mode::done ? mode::needs : mode::done;
            } else if (result == outcome::save) {
                break;
            } else if (confirms_drop(app)) {
                app.clear_status_rows();
                return;
            }
        }
        // An update replaces the record that the GET_EQUAL above made current, so no other read on
        // this file may come between them.
        const btrv_status status = existed ? file.btrv_update(list) : file.btrv_insert(list);
        if (status != BTRV_OK) {
            app.show_message(format("Error %s record in %s - code %d",
                                    existed ? "updating" : "inserting", file.path().c_str(),
                                    status));
        } else {
            app.note_filed(dependent::todo_list);
        }
        saved = true;
        app.clear_status_rows();
    });
    // False here means that the file was opened and the user confirmed leaving without saving.
    return saved || !opened;
}

void delete_todo(case_program& app, const case_key& owner) {
    app.with_file<todo_record>([&](record_file<todo_record>& file) {
        todo_record list{};
        const btrv_status status = file.btrv_get(GET_EQUAL, TODO_BY_CASE, owner, list);
        if (status == BTRV_OK) {
            // The delete takes no key: it removes the record that the read just made current. A
            // case without a list is normal and passes without a message.
            if (file.btrv_delete() != BTRV_OK) {
                app.show_message(format("error deleting TODO record - %d", file.status()));
            }
        } else if (status != BTRV_KEY_NOT_FOUND) {
            app.show_message(format("error finding TODO record - %d", status));
        }
    });
}

}  // namespace qv::cases
