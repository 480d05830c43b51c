/*
 * Runs the five pages of a case from start-up to exit. case_main checks the access level, opens
 * the files and installs the hooks; page_loop then draws the current page, lets it run until a key
 * ends it, and gives that key to dispatch. The functions called there work on the shared
 * case_program: current_screen picks the page of the next round, and `quitting` ends the loop.
 * Quitting and finding can both be refused, to keep records filed for a case that was never saved,
 * or changes not yet saved.
 */
#include "case/case_main.h"

#include "case/accounts/accounts_page.h"
#include "case/find/find_case.h"
#include "case/folders/folder_tabs.h"
#include "case/merchandise/merchandise.h"
#include "case/model/model_case.h"
#include "case/notecards/notecard_check.h"
#include "case/pages/facilities.h"
#include "case/pages/frames.h"
#include "case/pages/page_fields.h"
#include "case/pages/page_menu.h"
#include "case/preneed/preneed_page.h"
#include "case/save/dependents.h"
#include "case/save/save_case.h"
#include "case/survivors/survivor_page.h"
#include "case/todo/todo_list.h"
#include "office/files/btrv_file.h"
#include "office/texts.h"
#include "platform/keyboard.h"
#include "reclib/entry/field_slots.h"
#include "reclib/entry/run_screen.h"

namespace qv::cases {

using namespace office;
using namespace reclib;

namespace {

constexpr int PAGE_COUNT = 5;
constexpr std::string_view KEY_LINE =
    "Esc:Help F1:Save F2:Find F3:Quit F5:Special F7:Page F8:Model F9:AR/PN F10:Repeat";
constexpr std::string_view SURVIVOR_HINT =
    "Use \x19\x18 and TAB/Shift-TAB to select the Survivor to modify, followed by ENTER.";

// Start-up fails with a line on the console and a key.
// On a row of its own: the menu leaves its own line where the cursor stands.
[[noreturn]] void fail_start(platform::machine& pc, std::string_view message) {
    const int row = pc.screen.cursor().row;
    pc.screen.write({row, 0}, std::string(platform::SCREEN_COLUMNS, ' '), platform::PLAIN_TEXT);
    pc.screen.move_cursor({row, 0});
    pc.screen.print(std::string(message));
    // Waits so that the message can be read before the program ends.
    pc.keyboard.read();
    throw platform::program_exit{1};
}

// Accepts a first word made of digits alone with a value from 1 to 4: "3" passes, while "0", "5",
// "-2" and "2x" give nullopt. Further words are ignored.
std::optional<access_rights> level_argument(const platform::arguments& words) {
    if (words.empty() || words[0].empty() ||
        !std::ranges::all_of(words[0], [](char c) { return is_digit(c); })) {
        return std::nullopt;
    }
    const int level = leading_int(words[0]);
    if (level < 1 || level > 4) {
        return std::nullopt;
    }
    return access_rights{level};
}

void next_page(case_program& app, int step) {
    // Wraps at both ends: from page number 0 a step of -1 gives (0 - 1 + 5) % 5 = 4, the last
    // page.
    app.current_screen =
        static_cast<screen_id>((app.current_screen + step + PAGE_COUNT) % PAGE_COUNT);
}

}  // namespace

void quit(case_program& app) {
    // The question is for users with full rights; for others typed changes do not hold up the
    // exit.
    if (app.access_level.has_full_rights() && app.case_changed()) {
        app.clear_status_rows();
        app.print_at(PROMPT_ROW, 1, "Return to menu without saving?? (Y/N) ", ATTR_BRIGHT);
        if (app.ask_yes_no(asking::strict) != answer::yes) {
            return;
        }
    }
    // case_changed leaves the sums out, so they are written even when the user gives up the typed
    // changes. A new case has no record to update, and a failed write keeps the program running.
    if (app.case_loaded && app.sums_changed() && !app.ar_update_sums()) {
        return;
    }
    if (keeps_unsaved_dependents(app)) {
        return;
    }
    app.quitting = true;
}

namespace {

// F2: another case, once the user has agreed to drop this one.
void find_another(case_program& app, find_mode mode) {
    if (keeps_unsaved_dependents(app)) {
        return;
    }
    if (app.case_changed()) {
        app.clear_status_rows();
        const answer given = app.ask_yes_no(
            MESSAGE_ROW, "Do you want to find another case before saving this one? (Y/N) ",
            mode == find_mode::from_name_field ? asking::default_no : asking::strict);
        if (given != answer::yes) {
            return;
        }
    }
    // Must come before new_case, which clears the sums and the filed key that the update works
    // with. If the write fails, the user gets a message and the search goes on.
    if (app.case_loaded && app.sums_changed()) {
        static_cast<void>(app.ar_update_sums());
    }
    // new_case blanks the key, so the typed name is held here and put back for a search by name.
    const case_key typed = app.current_case.key;
    app.new_case();
    if (mode == find_mode::from_name_field) {
        app.current_case.key.name = typed.name;
    }
    if (!find_case(app, mode)) {
        // Also clears the name that was put back for the search.
        app.new_case();
        return;
    }
    // Makes the record just read the baseline for later comparisons; without it the found case
    // would count as new.
    app.take_loaded_case();
    if (mode != find_mode::from_name_field) {
        // The record counts locations from 1 and load_location from 0, so a case of location 1
        // loads number 0.
        static_cast<void>(app.load_location(app.current_case.location - 1));
    }
    if (app.current_case.status != STATUS_SETTLED) {
        check_notecards(app);
    }
}

// F2 in the name of page 1 searches from what was typed there. A blank case with only a name
// typed counts as unchanged.
void find_from_name(case_program& app) {
    if (keeps_unsaved_dependents(app)) {
        return;
    }
    const text<30> typed = app.current_case.key.name;
    if (!app.case_loaded) {
        // The name is blanked for this one comparison and then restored. Left in, it would count
        // as a change by itself and bring up the question about saving.
        app.current_case.key.name = {};
        const bool changed = app.case_changed();
        app.current_case.key.name = typed;
        if (!changed) {
            const case_key key = app.current_case.key;
            app.new_case();
            app.current_case.key.name = key.name;
            if (find_case(app, find_mode::from_name_field)) {
                app.take_loaded_case();
                if (app.current_case.status != STATUS_SETTLED) {
                    check_notecards(app);
                }
            } else {
                app.new_case();
            }
            return;
        }
    }
    // Reached with a stored case, or with a new one where more than the name was typed. If there
    // are changes, find_another asks before dropping them, with No as the default.
    find_another(app, find_mode::from_name_field);
}

void totals_then_page(case_program& app) {
    app.clear_row(MESSAGE_ROW);
    // Without full rights the totals are not shown and page 4 leads straight to the next page.
    if (!app.access_level.has_full_rights()) {
        next_page(app, 1);
        return;
    }
    show_case_totals(app);
    switch (app.get_key()) {
        // Leaves current_screen alone, so page 4 is drawn again. The same happens after F3 if quit
        // is refused.
        case KEY_ENTER: break;
        case KEY_PGUP: next_page(app, -1); break;
        case KEY_F3: quit(app); break;
        default: next_page(app, 1); break;
    }
}

void accounts_or_preneed(case_program& app) {
    const char status = app.current_case.status;
    if (std::string_view("RSPBT").find(status) == std::string_view::npos || status == '\0') {
        app.show_message("Sorry, the status must be 'R', 'S', 'B', 'P' or 'T'.");
        return;
    }
    // A preneed case may go on before it has been saved; the other statuses need a stored record.
    if (status != STATUS_PRENEED && !app.case_loaded) {
        app.show_message(
            "You must find a funeral record first with an 'R', 'S', 'B', 'P' or 'T' status.");
        return;
    }
    const char usual = status == STATUS_PRENEED ? 'P' : 'A';
    app.print_row(MESSAGE_ROW, "View ACCOUNTS RECEIVABLE or PRENEED transactions? (A/P) ");
    app.put_string_attr(std::string(1, usual) + "\b", ATTR_BRIGHT);
    char chosen = 0;
    while (chosen == 0) {
        const key_code key = to_upper(app.get_key());
        if (key == KEY_F3) {
            app.clear_row(MESSAGE_ROW);
            return;
        }
        // ENTER or a second F9 takes the usual answer, P for a preneed case and A for the rest.
        // Any other key leaves `chosen` at 0, and the loop reads again.
        chosen = key == 'A' || key == 'P'            ? static_cast<char>(key)
                 : key == KEY_ENTER || key == KEY_F9 ? usual
                                                     : 0;
    }
    app.clear_row(MESSAGE_ROW);
    const std::function<void()>& page = chosen == 'P' ? app.preneed_page : app.accounts_page;
    // An empty std::function tests false; calling it would throw.
    if (page) {
        page();
    } else {
        app.show_message(chosen == 'P' ? "The preneed contracts are not installed."
                                       : "The accounts receivable are not installed.");
    }
}

// F10 in the informant's street copies the deceased's residence.
int repeat_on_page1(case_program& app, const field_visit& visit) {
    const case_record& current = app.current_case;
    informant_block& informant = app.case_detail.informant;
    // In any other field of page 1, F10 is left to run_f10info.
    if (!visit.field.edits(informant.address.line_1)) {
        run_f10info(app);
        return 0;
    }
    if (!is_blank(current.residence.street)) {
        static_cast<void>(visit.field.fill(current.residence.street.view()));
    }
    const std::string city = std::string(current.residence.city_state.trimmed()) + " " +
                             std::string(current.residence.zip.trimmed());
    // With city and zip both blank the joined text is a single space, which counts as blank, so
    // what the informant's line holds is kept. If just one is missing, trim removes the spare
    // space.
    if (!is_blank(city)) {
        informant.address.city_line = text<30>::padded(trim(city));
        // The cursor is in the street, not in this field, so the new city line has to be shown
        // separately.
        visit.slots.show(informant.address.city_line);
    }
    return 3;
}

key_code run_entry_page(case_program& app) {
    const screen_id page = app.current_screen;
    field_table fields = page_fields(app, page);
    loaded_screen screen(app, page, std::move(fields));
    if (page == SCREEN_PAGE_4) {
        // Works on screen.fields because the local table has been moved from by now.
        mark_merchandise_lookups(screen.fields);
    }
    screen_options options;
    if (page == SCREEN_PAGE_1) {
        // F2 in the name field gets a key code of its own, so that dispatch can tell a search from
        // the typed name from the ordinary F2, which goes to find_another with a prompt.
        options.on_key = [&app](const field_visit& visit, key_code key) {
            return key == KEY_F2 && visit.field.edits(app.current_case.key.name) ? KEY_FIND_NAME
                                                                                 : key;
        };
        options.repeat_field = [&app](const field_visit& visit) {
            return repeat_on_page1(app, visit);
        };
    }
    return screen.run(options);
}

void dispatch(case_program& app, key_code key) {
    switch (key) {
        case KEY_F1:
        case KEY_CTRL_F1: save_case(app, key); break;
        case KEY_F2: find_another(app, find_mode::prompt); break;
        case KEY_CTRL_F2: find_another(app, find_mode::funeral_number); break;
        case KEY_FIND_NAME: find_from_name(app); break;
        case KEY_F3: quit(app); break;
        case KEY_F7: run_page_menu(app); break;
        case KEY_F8:
        case KEY_SHIFT_F8: run_model(app, key == KEY_SHIFT_F8); break;
        case KEY_F9: accounts_or_preneed(app); break;
        case KEY_PGUP: next_page(app, -1); break;
        case KEY_PGDN:
            // Page 4 shows the totals of the case before it gives way to page 5.
            if (app.current_screen == SCREEN_PAGE_4) {
                totals_then_page(app);
            } else {
                next_page(app, 1);
            }
            break;
        // Any key without a case of its own moves on one page.
        default: next_page(app, 1); break;
    }
}

void page_loop(case_program& app) {
    // Tested once a round, after dispatch. When quit is refused the flag stays false and the same
    // page is drawn again.
    while (!app.quitting) {
        app.set_help(NO_TOPIC, HELP_CASE_PAGE);
        draw_page_frame(app, app.current_screen);
        app.print_at(KEY_LINE_ROW, 0, KEY_LINE, ATTR_BRIGHT);
        app.print_at(0, 0, std::string(1, app.access_level.digit()), ATTR_BRIGHT);
        const key_code key = app.current_screen == SCREEN_PAGE_5
                                 ? run_survivor_page(app, SURVIVOR_HINT)
                                 : run_entry_page(app);
        dispatch(app, key);
    }
}

}  // namespace

int case_main(platform::machine& pc, const platform::arguments& words) {
    const std::optional<access_rights> rights = level_argument(words);
    if (!rights) {
        fail_start(pc, "Can't figure out who's using me...");
    }
    if (btrv_reset(pc.records) != BTRV_OK) {
        fail_start(pc, "Error resetting BTRIEVE.\n");
    }
    // fail_start does not return, so `*rights` holds a value here.
    case_program app(pc, *rights);
    // The hooks capture `app` by reference and are stored inside it, so they do not outlive it.
    // Without these two, F9 would report the pages as not installed.
    app.accounts_page = [&app] { open_accounts_page(app); };
    app.preneed_page = [&app] { open_preneed_page(app); };
    app.cursor_visible(true);
    if (!app.screens.init_screens()) {
        fail_start(pc, "Can't initialize screens or except file.");
    }
    if (!app.open_db() || !app.read_info()) {
        return 1;
    }
    app.help.book = decltype(app.help.book)("QVHELP");
    pc.screen.print("Initializing folders...");
    static_cast<void>(init_folders(app));
    app.hooks.todo_screen = [&app] { static_cast<void>(todo_screen(app)); };
    app.hooks.select_facility = [&app] { return select_facility(app); };
    // Comes after read_info because the blank case takes its statement copies and rate from
    // `info`.
    app.new_case();
    try {
        page_loop(app);
    } catch (const platform::terminal_lost&) {
        // Nobody can save or find the case any more, so what was filed for it goes with it.
        if (app.has_unsaved_dependents()) {
            office::unit_of_work deletion(app.files, CASE_SAVE_FILES);
            delete_dependents(app, app.dependents_key(), preneed_contracts::kept, deletion);
        }
        throw;
    }
    app.close_db();
    return 0;
}

}  // namespace qv::cases
