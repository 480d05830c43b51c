/*
 * Fills the current case from another one, the model, that the user picks by name. The page
 * definitions drive the copy: the model is put into the program's buffers for a while, the pages
 * are loaded as if to show it, and a field's bytes go to the same offset in a copy of the user's
 * case. Data that no page field covers, such as merchandise costs and notecard ids, is carried
 * over separately. The filled case must be back in the buffers before survivors and folders are
 * copied, since those take their new owner and death date from there.
 */
#include "case/model/model_case.h"

#include <cmath>

#include "case/folders/folder_records.h"
#include "case/pages/page_fields.h"
#include "case/survivors/survivor_file.h"
#include "office/files/catalogue.h"
#include "office/files/unit_of_work.h"
#include "office/texts.h"
#include "reclib/entry/mask.h"
#include "reclib/lookup/lookup_list.h"

namespace qv::cases {

using namespace office;
using namespace reclib;

namespace {

constexpr int MODEL_NAME_WIDTH = 30;
constexpr int MODEL_NAME_COLUMN = 22;
// The funeral number, status and name of page 1 are the case's own.
constexpr int OWN_FIELDS = 3;

// Where the same member lies in the case being filled.
struct case_buffers {
    case_record& head;
    case_detail_record& detail;

    // Turns a place in the program's buffers into the same place in the case being filled. A
    // member 40 bytes into app.current_case gives the bytes from 40 on in `head`, with the same
    // length. The case record is tried first, then the detail; a member in neither gives an empty
    // span, which the caller skips.
    byte_span same_place(const case_program& app, const_byte_span member) const {
        const auto within = [&](const_byte_span whole, byte_span target) -> byte_span {
            const auto offset = member.data() - whole.data();
            // A negative offset has to be caught first, as the sum after it is unsigned.
            if (offset < 0 || offset + member.size() > whole.size()) {
                return {};
            }
            return target.subspan(static_cast<std::size_t>(offset), member.size());
        };
        const byte_span in_head = within(bytes_of(app.current_case), writable_bytes_of(head));
        return in_head.empty() ? within(bytes_of(app.case_detail), writable_bytes_of(detail))
                               : in_head;
    }
};

bool is_zero(const_byte_span bytes) {
    return std::ranges::all_of(bytes, [](std::byte b) { return b == std::byte{0}; });
}

// Blank, or nothing but the separators of an empty date, time or number.
bool far_is_blank(const_byte_span bytes) {
    // An empty date such as "  /  /    " counts as blank, and so does a field of zero bytes.
    return std::ranges::all_of(bytes, [](std::byte b) {
        const char c = static_cast<char>(b);
        return c == '\0' || c == ' ' || c == '/' || c == '-' || c == ':';
    });
}

void fill_field(const field_def& field, const_byte_span source, byte_span target, bool replaces) {
    // The mask's format letter tells how the bytes are to be read, and so what counts as empty:
    // 0.0 for a float, all bytes zero for whole numbers and dates. The target must be as long as
    // the source, which same_place ensures.
    const format_letter letter = parse_mask(field.mask, field.data.width()).format;
    switch (letter) {
        case FORMAT_TEXT:
            if (far_is_blank(target)) {
                std::ranges::copy(source, target.begin());
            }
            break;
        case FORMAT_FLOAT:
            if (replaces || from_bytes<le<float>>(target).value() == 0.0F) {
                std::ranges::copy(source, target.begin());
            }
            break;
        case FORMAT_SHORT:
        case FORMAT_LONG:
        case FORMAT_DATE:
            if (replaces || is_zero(target)) {
                std::ranges::copy(source, target.begin());
            }
            break;
        // Fields of other formats are not carried over.
        default: break;
    }
}

// In the model's buffers the case program's pages show the model; each field goes across.
void model_fill_fields(case_program& app, const case_buffers& filled, bool replaces) {
    // When replacing, pages 1 and 2 are left out altogether; otherwise all four pages are gone
    // through.
    for (int page = replaces ? SCREEN_PAGE_3 : SCREEN_PAGE_1; page <= SCREEN_PAGE_4; ++page) {
        const auto screen = static_cast<screen_id>(page);
        // The fields point into the program's own buffers, so the model must be there before this
        // is called.
        const field_table fields = app.screens.load_screen(screen, page_fields(app, screen));
        for (int number = 0; number < std::ssize(fields); ++number) {
            const field_def& field = fields[number];
            // A sub-screen, such as the folder tabs, has no bytes to copy. The first three fields
            // of page 1 identify the case and must stay its own.
            if (!field.is_enabled() || field.data.screen() ||
                (page == SCREEN_PAGE_1 && number < OWN_FIELDS)) {
                continue;
            }
            const byte_span target = filled.same_place(app, field.data.bytes());
            if (!target.empty()) {
                fill_field(field, field.data.bytes(), target, replaces);
            }
        }
    }
}

// These members are edited in a small entry behind the line and are not fields of the page, so the
// loop over the pages misses them. Each is judged by itself: a line with cost 250 and quantity 0,
// against a model with 300 and 2, keeps 250 and takes 2, unless everything is replaced.
void fill_merchandise(case_detail_record& detail, const case_detail_record& model, bool replaces) {
    for (std::size_t line = 0; line < detail.merchandise.size(); ++line) {
        merchandise_line& mine = detail.merchandise[line];
        const merchandise_line& theirs = model.merchandise[line];
        if (replaces || mine.cost.value() == 0.0F) {
            mine.cost = theirs.cost;
        }
        if (replaces || mine.quantity == 0) {
            mine.quantity = theirs.quantity;
        }
        // A stock number counts as empty when it starts with a zero byte or a space.
        if (replaces || mine.stock_number[0] == '\0' || mine.stock_number[0] == ' ') {
            mine.stock_number = theirs.stock_number;
        }
    }
}

// Must run after the fields are filled. An id belongs to the name beside it, so it comes over only
// where the names now agree; where the case kept a different name, it keeps its own id too.
void take_notecard_ids(case_detail_record& detail, const case_detail_record& model) {
    const auto same = [](notecard_ref& mine, const notecard_ref& theirs) {
        if (mine.name == theirs.name) {
            mine.id = theirs.id;
        }
    };
    same(detail.hospital, model.hospital);
    same(detail.certifier, model.certifier);
    same(detail.nosology.attending_doctor, model.nosology.attending_doctor);
    same(detail.clergy[0], model.clergy[0]);
    same(detail.clergy[1], model.clergy[1]);
    same(detail.funeral.cemetery, model.funeral.cemetery);
    same(detail.additional_dispositions[0].cemetery, model.additional_dispositions[0].cemetery);
    same(detail.additional_dispositions[1].cemetery, model.additional_dispositions[1].cemetery);
}

void copy_model_survivors(case_program& app, const case_key& model) {
    app.with_file<survivor_record>([&](survivor_file& file) {
        std::vector<positioned<survivor_record>> own;
        if (list_survivors(file, app.dependents_key(), own) != BTRV_OK) {
            // Survivors that could not be listed may be there: copying could double them.
            app.show_message(format("Error finding records - %d", file.status()));
            return;
        }
        // One survivor already filed is enough to stop the copy, so running the function again
        // does not add the model's survivors twice.
        if (!own.empty()) {
            app.print_at(PROMPT_ROW, 27, "...found existing survivors", ATTR_BRIGHT);
            app.wait_seconds(0.5);
            return;
        }
        app.print_at(PROMPT_ROW, 27, "...added survivor: ", ATTR_BRIGHT);
        std::vector<positioned<survivor_record>> theirs;
        if (list_survivors(file, model, theirs) != BTRV_OK) {
            app.show_message(format("Can't get survivor record - %d", file.status()));
            return;
        }
        int count = 0;
        for (positioned<survivor_record>& survivor : theirs) {
            // The model's record is read, altered in memory and inserted as a new one: it gets
            // this case as owner, this case's death date and no id of its own yet. The model's own
            // records are not changed.
            survivor.record.owner = app.dependents_key();
            survivor.record.death_date = app.current_case.death_date;
            survivor.record.id = 0;
            if (insert_survivor(file, survivor.record, app.reporter()) != BTRV_OK) {
                app.show_message(format("Error writing survivor record - %d", file.status()));
                // The first failure ends the copying; the remaining survivors are not tried.
                break;
            }
            app.note_filed(dependent::survivors);
            app.print_at(PROMPT_ROW, 46, format("%d", ++count), ATTR_BRIGHT);
        }
    });
}

void copy_model_folders(case_program& app, const case_key& model) {
    folder_file folders = app.files.open_folders();
    if (!folders.is_open()) {
        app.show_file_error("error opening", folders);
        return;
    }
    // Nothing is copied or shown when the model has no folders.
    if (!find_folders(folders, model, app.reporter()).empty()) {
        // The case is noted as having folders only if at least one was really copied.
        if (copy_folders(folders, model, app.dependents_key(), app.reporter()) > 0) {
            app.note_filed(dependent::folder);
        }
        app.print_at(LAST_ROW, 1, "Added folders...", ATTR_BRIGHT);
    }
    app.close_side_file(folders);
}

// The model that the user picks, read into `model`; false when none was.
bool choose_model(case_program& app, bool replaces, case_record& model, bool& among_all) {
    app.clear_row(MESSAGE_ROW);
    if (replaces) {
        app.print_at(MESSAGE_ROW, 57, "Replacing Pages 3 & 4!", ATTR_HINT);
    }
    app.print_row(PROMPT_ROW,
                  " Type just a few characters; capital and small letters are treated the same.");
    app.print_row(LAST_ROW,
                  "  Follow with ENTER to search M status cases; F2:Find to search all cases.");
    app.print_at(MESSAGE_ROW, 1, "Enter name of model: ", ATTR_BRIGHT);
    app.put_chars_attr(MESSAGE_ROW, MODEL_NAME_COLUMN, '\xFA', ATTR_BRIGHT, MODEL_NAME_WIDTH);
    std::string typed;
    // Opened once for the whole dialogue, as the user may search several times before choosing.
    auto cases = app.files.open<case_record>(OPEN_READ_ONLY);
    for (;;) {
        app.goto_rc(MESSAGE_ROW, MODEL_NAME_COLUMN + static_cast<int>(typed.size()));
        const key_code key = app.get_key();
        if (key == KEY_F3) {
            return false;
        }
        // With nothing typed, Backspace falls through to the beep.
        if (key == KEY_BACKSPACE && !typed.empty()) {
            // After the removal, the length is the offset of the character just removed, which
            // gets its fill dot back.
            typed.pop_back();
            app.put_chars_attr(MESSAGE_ROW, MODEL_NAME_COLUMN + static_cast<int>(typed.size()),
                               '\xFA', ATTR_BRIGHT);
        } else if (key == KEY_ENTER || key == KEY_F2) {
            among_all = key == KEY_F2;
            // The index by status has the status letter before the name, so "SMI" is searched as
            // "MSMI". With nothing typed, the search starts at the first model.
            const std::string start = among_all ? typed : "M" + typed;
            const bool chosen =
                lookup_list(app, cases, model,
                            among_all ? lookup{CASE_BY_NAME,
                                               as_bytes(start),
                                               {16, 8, 66, 17},
                                               "Case to use as a MODEL",
                                               {model.key.name, model.key.funeral_number,
                                                model.death_date, model.status}}
                                      : lookup{CASE_BY_STATUS,
                                               as_bytes(start),
                                               {25, 8, 57, 17},
                                               "Model",
                                               {model.key.name, model.status}});
            // If the list is left without a choice, the loop goes on with the typed text still
            // there.
            if (chosen) {
                app.print_at(MESSAGE_ROW, MODEL_NAME_COLUMN, model.key.name.raw(), ATTR_BRIGHT);
                return true;
            }
        } else if (is_printable(key) && typed.size() < MODEL_NAME_WIDTH) {
            // The search text is kept in capitals while the screen shows the character as it was
            // typed. The column below is one less than the new length suggests, so the first
            // character lands in column 22.
            typed += to_upper(static_cast<char>(key));
            app.put_chars_attr(MESSAGE_ROW, MODEL_NAME_COLUMN + static_cast<int>(typed.size()) - 1,
                               static_cast<char>(key), ATTR_BRIGHT);
        } else {
            // Reached by keys without a meaning here and by a character beyond the thirtieth.
            app.beep();
        }
    }
}

}  // namespace

void apply_model(case_program& app, const case_record& model,
                 const case_detail_record& model_detail, bool replaces, bool brings_survivors) {
    // All filling is done in these copies, because the program's own buffers are needed for the
    // model meanwhile.
    case_record filled = app.current_case;
    case_detail_record filled_detail = app.case_detail;
    // The page fields could bring the model's number into a blank field. It belongs to one person,
    // so the case's own value, even a blank one, is put back below.
    const text<11> ssn = filled.ssn;
    // While the fields go across, the pages' buffers show the model.
    app.current_case = model;
    app.case_detail = model_detail;
    model_fill_fields(app, {filled, filled_detail}, replaces);
    // The buffers hold the user's case again from here; the later steps work on the copies and
    // take the model from the parameters.
    app.current_case = filled;
    app.case_detail = filled_detail;
    fill_merchandise(filled_detail, model_detail, replaces);
    take_notecard_ids(filled_detail, model_detail);
    // Folders come over only if the case has none marked. The decision is made before the marks
    // are taken from the model, as afterwards they would no longer show it.
    const bool takes_folders = std::ranges::all_of(filled_detail.folder_marks,
                                                   [](std::uint8_t mark) { return mark == 0; });
    if (takes_folders) {
        filled_detail.folder_marks = model_detail.folder_marks;
    }
    // The location is taken from the model in either mode, even if the case had one.
    filled.location = model.location;
    filled.ssn = ssn;
    // Must precede the copying of survivors and folders, which read the case's key and death date
    // from the buffers.
    app.current_case = filled;
    app.case_detail = filled_detail;
    app.print_at(PROMPT_ROW, 14, "filled fields", ATTR_BRIGHT);
    // The model's survivors and folders come over together, or none of them.
    unit_of_work copy(app.files, {FILE_SURVIVORS, FILE_FOLDERS});
    if (brings_survivors) {
        copy_model_survivors(app, model.key);
    }
    if (takes_folders) {
        copy_model_folders(app, model.key);
    }
    // The copies above count only once this succeeds; the fields already filled in the buffers
    // stay in either case.
    if (const btrv_status status = copy.commit(); status != BTRV_OK) {
        app.show_message(format("Error writing survivor record - %d", status));
    }
}

void run_model(case_program& app, bool replaces) {
    // The checks come before anything is asked or changed, so a refusal leaves the case as it was.
    if (!app.access_level.has_full_rights()) {
        app.refuse(MESSAGE_ROW, "You may not use the MODEL function with the password you entered.",
                   2.0);
        return;
    }
    if (app.current_screen != SCREEN_PAGE_1) {
        app.refuse(MESSAGE_ROW, "Can't perform model function from any other screen than one", 2.0);
        return;
    }
    if (is_blank(app.current_case.key.name)) {
        app.show_message("You must give this case a NAME before executing the Model function.");
        return;
    }
    case_record model{};
    // Set by the way the model is searched for, and it also decides about survivors: a case found
    // with F2 among all cases brings them along, one picked from the M status list does not.
    bool among_all = false;
    if (!choose_model(app, replaces, model, among_all)) {
        app.clear_status_rows();
        return;
    }
    app.clear_row(PROMPT_ROW);
    app.clear_row(LAST_ROW);
    app.print_at(PROMPT_ROW, 1, "Found model...", ATTR_BRIGHT);
    case_detail_record model_detail{};
    auto details = app.files.open<case_detail_record>(OPEN_READ_ONLY);
    // The chosen record supplies the key for its detail. If that cannot be read, the function ends
    // before the user's case has been touched.
    if (details.btrv_get(GET_EQUAL, DETAIL_BY_CASE, model.key, model_detail) != BTRV_OK) {
        app.show_message(format("OH NO! Can't find rest of model - %d", details.status()));
        return;
    }
    apply_model(app, model, model_detail, replaces, among_all);
    app.wait_seconds(0.5);
    app.clear_status_rows();
}

}  // namespace qv::cases
