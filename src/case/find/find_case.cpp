/*
 * Finds a stored case by name, funeral number, survivor or last use, and reads it under a lock
 * into the program's current case. Control runs in a loop: a request is asked for, a key is picked
 * from a list, the case is locked and its detail is fetched; leaving the list or failing to get
 * the lock leads back to the question. A deletion takes the same path and so works on records that
 * have just been read and locked. The locked read also serves other callers that already know the
 * key.
 */
#include "case/find/find_case.h"

#include "case/save/dependents.h"
#include "office/files/catalogue.h"
#include "office/records/survivor_record.h"
#include "office/texts.h"
#include "reclib/lookup/lookup_list.h"
#include "reclib/status_file.h"

namespace qv::cases {

using namespace office;
using namespace reclib;

namespace {

constexpr std::string_view TYPING_HINT =
    " (Type just a few characters; capital and small letters are treated the same.)";
// The sides run left, top, right, bottom, so this list takes columns 16 to 67 and rows 8 to 17.
constexpr box CASE_LIST = {16, 8, 67, 17};
constexpr box SURVIVOR_LIST = {6, 8, 73, 17};

// A column of one letter, such as the status.
enum class search { by_name, by_number, by_survivor, last_case };

// The defaults describe a plain search by name, so only what differs has to be set.
struct request {
    search way = search::by_name;
    bool deletes = false;
    std::string typed;
};

// The typed text, or nothing when the user gave up. F10 asks for the last case at once.
std::optional<std::string> type_search_text(case_program& app, int width, bool takes_f10,
                                            bool& wants_last_case) {
    // Typing begins where the prompt left the cursor, so the prompt must be the last thing printed
    // before this call.
    const int column = app.pc.screen.cursor().column;
    std::string typed(width, ' ');
    app.put_chars_attr(PROMPT_ROW, column, '\xFA', ATTR_BRIGHT, width);
    int length = 0;
    // Filling the whole width ends the entry without Enter.
    while (length < width) {
        app.goto_rc(PROMPT_ROW, column + length);
        const key_code key = app.get_key();
        if (key == KEY_ENTER) {
            break;
        }
        if (key == KEY_F3) {
            app.clear_row(PROMPT_ROW);
            return std::nullopt;
        }
        if (key == KEY_F10) {
            if (takes_f10) {
                wants_last_case = true;
                break;
            }
            ++length;
        } else if (key == KEY_BACKSPACE) {
            if (length > 0) {
                // The length goes down before it is used as an index, so the last typed character
                // is blanked and its place shows a dot again.
                typed[--length] = ' ';
                app.put_chars_attr(PROMPT_ROW, column + length, '\xFA', ATTR_BRIGHT);
            }
        } else if (is_printable(key)) {
            // The search text is kept in capitals, while the screen shows the letter as it was
            // typed.
            typed[length] = to_upper(static_cast<char>(key));
            app.put_chars_attr(PROMPT_ROW, column + length, static_cast<char>(key), ATTR_BRIGHT);
            ++length;
        }
    }
    // Drops the unused blanks, so "SM" is searched as two characters and not as a name of full
    // width. Enter at once gives an empty text, which is different from the nothing that F3
    // returns.
    return typed.substr(0, length);
}

// Goes round again only after a bad choice. The mode is changed for the caller too: after N, later
// rounds of find_case ask for a number directly, without the letter menu.
std::optional<request> ask_what_to_find(case_program& app, find_mode& mode) {
    for (;;) {
        app.clear_status_rows();
        request wanted;
        int width = case_key{}.name.size();
        if (mode == find_mode::funeral_number) {
            app.print_row(MESSAGE_ROW, "Find arrangement by funeral number.");
            wanted.way = search::by_number;
        } else {
            app.print_row(MESSAGE_ROW,
                          "Enter F(ind), D(elete), S(urvivor), (N)umber or F3:QUIT: F");
            // The prompt ends in the default F; one column back puts the cursor on it, and Enter
            // then counts as F.
            app.goto_rc(MESSAGE_ROW, app.pc.screen.cursor().column - 1);
            const key_code key = app.get_key();
            const key_code letter = to_upper(key);
            if (key == KEY_F3) {
                app.clear_row(MESSAGE_ROW);
                return std::nullopt;
            }
            if (letter == 'S') {
                wanted.way = search::by_survivor;
                width = survivor_record{}.name.size();
            } else if (letter == 'N') {
                wanted.way = search::by_number;
                mode = find_mode::funeral_number;
            } else if (letter == 'D') {
                wanted.deletes = true;
            } else if (letter != 'F' && key != KEY_ENTER) {
                app.refuse(PROMPT_ROW, "Bad choice!", 0.5);
                continue;
            }
            app.tty_putc(key == KEY_ENTER ? 'F' : static_cast<char>(letter));
        }
        if (wanted.way == search::by_number) {
            width = case_key{}.funeral_number.size();
        }
        // The hint is printed before the prompt because type_search_text starts from the cursor,
        // which has to stand at the end of the prompt.
        app.print_row(LAST_ROW, TYPING_HINT);
        app.print_row(PROMPT_ROW, wanted.way == search::by_survivor ? "Enter Survivor's Name: "
                                  : wanted.way == search::by_number ? "Enter Funeral Number: "
                                                                    : "Enter Deceased's Name: ");
        bool wants_last_case = false;
        // F10 is taken only when searching by the deceased's name, which includes a deletion.
        const std::optional<std::string> typed =
            type_search_text(app, width, wanted.way == search::by_name, wants_last_case);
        if (!typed) {
            return std::nullopt;
        }
        wanted.typed = *typed;
        if (wants_last_case) {
            wanted.way = search::last_case;
        }
        return wanted;
    }
}

// The key of the case that the user picks; nothing when the list was left.
std::optional<case_key> pick_case(case_program& app, const request& wanted) {
    // With no last case on record an empty key goes on to read_locked, instead of the nothing that
    // means the list was left.
    if (wanted.way == search::last_case) {
        return status_get(app).value_or(case_key{});
    }
    if (wanted.way == search::by_survivor) {
        std::optional<case_key> chosen;
        app.with_file<survivor_record>([&](record_file<survivor_record>& file) {
            survivor_record survivor{};
            if (lookup_list(app, file, survivor,
                            {SURVIVOR_BY_NAME,
                             as_bytes(wanted.typed),
                             SURVIVOR_LIST,
                             "Case through a Survivor",
                             {{survivor.name, 30},
                              survivor.relationship,
                              {survivor.owner.name, 25},
                              survivor.death_date}})) {
                // A survivor leads to the case through its owner key. The value stays empty when
                // the list is left or the lambda doesn't run.
                chosen = survivor.owner;
            }
        });
        return chosen;
    }
    case_record found{};
    auto cases = app.files.open<case_record>(OPEN_READ_ONLY);
    const bool by_number = wanted.way == search::by_number;
    // The value searched by comes first in the list, so name and funeral number change places with
    // the kind of search.
    const std::vector<list_column> columns =
        by_number ? std::vector<list_column>{found.key.funeral_number, found.key.name,
                                             found.death_date, found.status}
                  : std::vector<list_column>{found.key.name, found.key.funeral_number,
                                             found.death_date, found.status};
    if (!lookup_list(app, cases, found,
                     {by_number ? CASE_BY_FUNERAL_NUMBER : CASE_BY_NAME, as_bytes(wanted.typed),
                      CASE_LIST, by_number ? "Case by Funeral Number" : "Case by Name", columns})) {
        return std::nullopt;
    }
    return found.key;
}

// Prints the full key over what was typed. "Enter Funeral Number: " has 22 characters and "Enter
// Deceased's Name: " has 23, hence columns 23 and 24; changing those prompts means changing these.
// A survivor search held another person's name, so its row is replaced altogether. The precisions
// in the formats bound the text even when no zero byte ends a field.
void show_found_key(case_program& app, const request& wanted) {
    const case_key& key = app.current_case.key;
    if (wanted.way == search::by_survivor) {
        app.clear_row(PROMPT_ROW);
        app.print_at(PROMPT_ROW, 1, format("Deceased's Name: %.30s", key.name.raw().data()),
                     ATTR_BRIGHT);
    } else if (wanted.way == search::by_number) {
        app.print_at(PROMPT_ROW, 23, format("%.9s", key.funeral_number.raw().data()), ATTR_BRIGHT);
    } else {
        app.print_at(PROMPT_ROW, 24, format("%.30s", key.name.raw().data()), ATTR_BRIGHT);
    }
}

// Deletes the case in the buffers and all that is filed under it, once the user agrees.
void delete_found_case(case_program& app) {
    app.print_row(MESSAGE_ROW, "Are you sure you want to delete this case? (Y/N) ");
    if (to_upper(app.get_key()) != 'Y') {
        app.tty_putc('N');
        app.print_row(LAST_ROW, "NOT DELETED");
        return;
    }
    app.tty_putc('Y');
    // Opened before the first delete and handed on to delete_dependents, so that the case and its
    // dependents belong to one unit.
    unit_of_work deletion(app.files, CASE_SAVE_FILES);
    // The delete takes no key: it removes the record the file stands on. read_locked must have
    // found this case just before, with no other read of the file in between.
    if (app.case_file.btrv_delete() != BTRV_OK) {
        app.show_message(format("Error deleting record in QV1 - %d", app.case_file.status()));
        // Leaves before the detail and the dependents are touched, so a case that couldn't be
        // deleted keeps them. A failure on the detail below is only reported, and the dependents
        // are still deleted.
        return;
    }
    if (app.detail_file.btrv_delete() != BTRV_OK) {
        app.show_message(format("Error deleting record in QV2 - %d", app.detail_file.status()));
    }
    delete_dependents(app, app.current_case.key, preneed_contracts::deleted, deletion);
    app.print_row(LAST_ROW, "DONE");
}

}  // namespace

bool read_locked(case_program& app, const case_key& key, bool& in_use) {
    return read_locked(app, key, in_use, "Can't re-find that name in " + app.case_file.path());
}

// On failure current_case is left as it was, because the record is read into a local first. in_use
// tells a lock held elsewhere from other failures; the user has been told in both cases, so
// callers needn't show a message.
bool read_locked(case_program& app, const case_key& key, bool& in_use, std::string_view failure) {
    in_use = false;
    case_record found{};
    // The lock is added to the operation code. With the no-wait kind, a record held by another
    // station returns a status at once instead of hanging the program.
    if (app.case_file.btrv_get(GET_EQUAL + NO_WAIT_LOCK, CASE_BY_NAME, key, found) == BTRV_OK) {
        app.current_case = found;
        return true;
    }
    if (is_in_use(app.case_file.status())) {
        in_use = true;
        show_case_in_use(app);
    } else {
        app.show_message(std::string(failure) + format(" - %d", app.case_file.status()));
    }
    return false;
}

// The five lines take rows 10 to 14, inside a box whose top is 9 and bottom 15. Any key closes it.
void show_case_in_use(case_program& app) {
    const covered_screen covered(app, {25, 9, 55, 15});
    int row = 10;
    for (const std::string_view line :
         {"The case you have selected is", "being viewed by another work-",
          "station.  Try another case or", "wait until the other operator",
          "QUITs or SAVEs the case."}) {
        app.print_at(row++, 26, line, ATTR_HINT);
    }
    app.beep();
    app.park_cursor();
    app.get_key();
}

bool find_case(case_program& app, find_mode mode) {
    std::optional<request> wanted;
    if (mode == find_mode::from_name_field) {
        app.clear_status_rows();
        app.print_row(MESSAGE_ROW, "Search from Name line...");
        app.print_row(PROMPT_ROW, format("Name to start search:  %-.30s",
                                         app.current_case.key.name.str().c_str()));
        // The name on the screen serves as a ready-made request, so the first round asks nothing.
        // Setting the mode to prompt makes the later rounds ask as usual.
        wanted = request{.typed = upper_case(app.current_case.key.name.trimmed())};
        mode = find_mode::prompt;
    }
    // The step clears the request, so each continue below leads to a new question instead of
    // repeating the same search.
    for (;; wanted.reset()) {
        if (!wanted) {
            wanted = ask_what_to_find(app, mode);
        }
        if (!wanted) {
            break;
        }
        const std::optional<case_key> key = pick_case(app, *wanted);
        bool in_use = false;
        if (!key || !read_locked(app, *key, in_use)) {
            continue;
        }
        // The status file records the case as it is opened; one that is to be deleted is left out,
        // so that it doesn't become the last case.
        if (!wanted->deletes) {
            status_set(app, app.current_case.key, OPERATION_UPDATED);
        }
        if (!ensure_case_detail(app)) {
            app.show_message("Error finding other data base parts");
            break;
        }
        show_found_key(app, *wanted);
        // Without full rights a request to delete falls through to the end as a plain find: the
        // case is opened and nothing is removed.
        if (wanted->deletes && app.access_level.has_full_rights()) {
            app.case_loaded = true;  // what new_case() lets go afterwards
            delete_found_case(app);
            app.wait_seconds(1.0);
            app.clear_row(PROMPT_ROW);
            // Returns false even though a case was found, and also when the user answered no, so
            // true means only that a case is ready to work on.
            break;
        }
        app.clear_row(LAST_ROW);
        return true;
    }
    app.clear_row(LAST_ROW);
    return false;
}

}  // namespace qv::cases
