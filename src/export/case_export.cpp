/*
 * Lets the user pick a case, writes its data beside the forms program and runs that program there.
 * export_main checks the arguments and opens the database; run_export then chains the steps, so
 * that a failed one skips those after it. The steps share the buffers in app: select_export_case
 * fills current_case, and export_chosen_case needs it to find the detail, the location and the
 * notecards. Failing to enter the directory or to start the forms program is shown on the screen
 * but still counts as a good end.
 */
#include "export/case_export.h"

#include "export/export_file.h"
#include "office/files/record_file.h"
#include "reclib/case_detail.h"
#include "reclib/lookup/lookup_list.h"
#include "reclib/status_file.h"

namespace qv::exporter {
namespace {

using namespace office;
using namespace reclib;

constexpr std::string_view MODULE_VERSION = "6.1";
// The prompt starts in column 1 and is 23 characters long, so the name follows in column 24.
constexpr int NAME_PROMPT_COLUMN = 24;
constexpr int FILE_NAME_WIDTH = 12;

// The notecards that the file names, open for the whole run.
struct notecard_files {
    record_file<director_record> directors;
    record_file<clergy_record> clergy;
    record_file<cemetery_record> cemeteries;

    // A read error and a missing card look the same to the caller: both give nothing, and the file
    // then carries the wording for an absent card.
    template <class Record>
    static std::optional<Record> find(record_file<Record>& file, int key_number, key_value key) {
        Record card{};
        return file.btrv_get(GET_EQUAL, key_number, key, card) == BTRV_OK ? std::optional(card)
                                                                          : std::nullopt;
    }
};

bool open_notecards(record_program& app, notecard_files& cards) {
    // The casts bring three record types to their common base, so one loop can open them. It stops
    // at the first file that fails.
    for (btrv_file* file :
         {static_cast<btrv_file*>(&cards.directors), static_cast<btrv_file*>(&cards.clergy),
          static_cast<btrv_file*>(&cards.cemeteries)}) {
        if (file->btrv_open() != BTRV_OK) {
            app.show_message(format("error opening %s - %d", file->path().c_str(), file->status()));
            return false;
        }
    }
    return true;
}

// An identifier of 0 is no card.
template <class Record>
std::optional<Record> find_by_id(record_file<Record>& file, int key_number,
                                 const notecard_ref& ref) {
    if (ref.id == 0) {
        return std::nullopt;
    }
    return notecard_files::find(file, key_number, ref.id);
}

// The typed start of a name: Enter or F10 ends it, F3 gives up.
std::optional<key_code> read_name(record_program& app, std::string& typed) {
    // A name that reaches the width of the key field ends by itself, as if Enter had been pressed.
    while (typed.size() < case_key{}.name.size()) {
        const key_code key = app.get_key();
        if (key == KEY_ENTER || key == KEY_F10) {
            return key;
        }
        if (key == KEY_F3) {
            app.clear_row(MESSAGE_ROW);
            return std::nullopt;
        }
        if (key == KEY_BACKSPACE) {
            if (!typed.empty()) {
                // Back, blank, back: the character leaves the screen as it leaves `typed`, which
                // keeps the two in step.
                typed.pop_back();
                app.put_string_attr("\b \b", ATTR_BRIGHT);
            }
        } else if (key >= ' ' && key <= 0xFF && key != KEY_CTRL_BACKSPACE) {
            typed += to_upper(static_cast<char>(key));
            app.tty_putc(typed.back());
        }
    }
    return KEY_ENTER;
}

// Reads the case that status_get names into current_case. Without a last case it returns false
// with no message, and the caller prompts again.
bool recall_last_case(record_program& app) {
    const std::optional<case_key> last = reclib::status_get(app);
    if (!last) {
        return false;
    }
    if (app.case_file.btrv_get(GET_EQUAL, CASE_BY_NAME, *last, app.current_case) != BTRV_OK) {
        app.show_message(format("Can't re-find that name in %s - %d", app.case_file.path().c_str(),
                                app.case_file.status()));
        return false;
    }
    return true;
}

bool pick_case(record_program& app, const std::string& typed) {
    // A reference to the shared buffer, so the list works on the record that the later steps read,
    // and its columns are fields of that record.
    case_record& found = app.current_case;
    return reclib::lookup_list(
        app, app.case_file, found,
        {.key_number = CASE_BY_NAME,
         .start = as_bytes(typed),
         .area = {16, 8, 66, 17},
         .title = "Case",
         .columns = {found.key.name, found.key.funeral_number, found.death_date, found.status}});
}

struct formex_run {
    forms_program program;
    std::string option;
};

// Into the forms program's directory; false when it is not there.
bool enter_forms_directory(record_program& app, std::string directory) {
    const std::size_t colon = directory.find(':');
    if (colon != std::string::npos) {
        // A drive that can't be changed to is reported without giving up; the result of
        // change_directory below decides.
        if (colon == 0 || app.pc.files.change_drive(directory[colon - 1]) != platform::DOS_OK) {
            app.print_row(MESSAGE_ROW, "Can't change drives.");
        }
        // On DOS "C:" alone means the current directory of that drive. split_forms_path makes "C:"
        // out of "C:\FORMEX.EXE", so the backslash is put back to reach the root.
        if (directory.size() == colon + 1 || directory[colon + 1] != '\\') {
            directory.insert(colon + 1, 1, '\\');
        }
    }
    // A path without a directory leads nowhere, rather than into the directory we are in.
    const platform::dos_error error =
        directory.empty() ? platform::DOS_PATH_NOT_FOUND : app.pc.files.change_directory(directory);
    if (error != platform::DOS_OK) {
        app.show_message(
            format("Error changing directories to %s: code %d", directory.c_str(), error));
        return false;
    }
    return true;
}

// Writes the file whole, or leaves the one before it as it was.
bool write_export_file(record_program& app, notecard_files& cards) {
    const case_detail_record& detail = app.case_detail;
    // The whole text is built before replace_file is called. A case can have several clergy; the
    // first one goes into the file.
    const std::string contents = export_file_contents({
        .head = app.current_case,
        .detail = detail,
        .location = app.info.location,
        .director =
            notecard_files::find(cards.directors, DIRECTOR_BY_CODE, app.current_case.director_code),
        .clergy = find_by_id(cards.clergy, CLERGY_BY_ID, detail.clergy[0]),
        .cemetery = find_by_id(cards.cemeteries, CEMETERY_BY_ID, detail.funeral.cemetery),
    });
    const platform::dos_error error = app.pc.files.replace_file(EXPORT_FILE_NAME, contents);
    if (error != platform::DOS_OK) {
        app.show_message(format("Can't create 'qvformex' - %d", error));
        return false;
    }
    return true;
}

void start_forms_program(record_program& app, const formex_run& formex) {
    // The forms directory is current by now, hence the ".\" before the name. A program that
    // started counts as success here, whatever code it ended with.
    const platform::child_result result =
        app.pc.children.run(".\\" + formex.program.file_name, {formex.option});
    if (!result.started()) {
        app.show_message(
            format("Error executing %s - %d", formex.program.file_name.c_str(), result.error));
    }
}

// From the chosen case on. False when the program is to end with exit code 1.
bool export_chosen_case(record_program& app, notecard_files& cards, const formex_run& formex) {
    // load_location takes an index one below the number stored in the case: location 1 loads 0.
    if (!ensure_case_detail(app) || !app.load_location(app.current_case.location - 1)) {
        return false;
    }
    // Has to be made before the directory changes. It lives to the end of the function, so each
    // return below leads back to the starting directory.
    const platform::saved_directory start_directory(app.pc.files);
    if (!enter_forms_directory(app, formex.program.directory)) {
        return true;
    }
    if (!write_export_file(app, cards)) {
        return false;
    }
    start_forms_program(app, formex);
    return true;
}

int run_export(record_program& app, const formex_run& formex) {
    notecard_files cards{app.files.file<director_record>(), app.files.file<clergy_record>(),
                         app.files.file<cemetery_record>()};
    // The order matters: the notecards and the office's info must be there before a case is
    // exported. Giving up at the name prompt also makes this false, and so ends with exit code 1.
    const bool ended_well = open_notecards(app, cards) && app.read_info() &&
                            select_export_case(app) && export_chosen_case(app, cards, formex);
    // Reached whichever step failed, so the database is closed on each way out of here.
    app.close_db();
    return ended_well ? 0 : 1;
}

}  // namespace

forms_program split_forms_path(std::string_view path) {
    // "C:\QV\FORMS\FORMEX.EXE" gives "C:\QV\FORMS" and "FORMEX.EXE". The separator itself is
    // dropped, and a file name is cut after 12 characters.
    const std::size_t last = path.find_last_of(":\\/");
    if (last == std::string_view::npos) {
        return {"", std::string(path.substr(0, FILE_NAME_WIDTH))};
    }
    return {std::string(path.substr(0, last)), std::string(path.substr(last + 1, FILE_NAME_WIDTH))};
}

bool select_export_case(record_program& app) {
    for (;;) {
        app.clear_row(MESSAGE_ROW);
        app.clear_row(PROMPT_ROW);
        app.print_at(MESSAGE_ROW, 1, "Enter Deceased's Name: ", ATTR_BRIGHT);
        std::string typed;
        const std::optional<key_code> ending = read_name(app, typed);
        if (!ending) {
            return false;
        }
        // F10 takes the last case and ignores what was typed; Enter or a full name opens the list
        // at the typed text. When neither yields a case, the prompt starts over with an empty
        // name.
        if (*ending == KEY_F10 ? recall_last_case(app) : pick_case(app, typed)) {
            break;
        }
    }
    const case_key& key = app.current_case.key;
    app.print_at(MESSAGE_ROW, NAME_PROMPT_COLUMN, key.name.view(), ATTR_TEXT);
    // Records the choice through the counterpart of the status_get that F10 relies on.
    reclib::status_set(app, key, OPERATION_UPDATED);
    return true;
}

int export_main(platform::machine& pc, const platform::arguments& words) {
    record_program app(pc);
    app.clear_status_rows();
    app.show_module_version(MODULE_VERSION);
    // Tested after the program object is made, because the message needs its screen.
    if (words.size() < 2) {
        app.show_message("Invalid command line arguments...Need FORMEX path & /QV option.");
        return 1;
    }
    if (!app.open_db()) {
        return 1;
    }
    return run_export(app, {split_forms_path(words[0]), words[1]});
}

}  // namespace qv::exporter
