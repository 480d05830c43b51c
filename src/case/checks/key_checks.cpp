// The fields that a case is filed under, and those that point at other records.
#include "case/checks/field_checks.h"
#include "case/find/find_case.h"
#include "case/notecards/notecard_check.h"
#include "case/save/dependents.h"
#include "office/dates.h"
#include "office/files/catalogue.h"
#include "office/texts.h"
#include "reclib/entry/field_slots.h"
#include "reclib/toolkit/input_date.h"

namespace qv::cases {

using namespace office;
using namespace reclib;

namespace {

// The sides run left, top, right, bottom. The caption sits on row 8 and the five lines of the
// notice fill rows 9 to 13, just inside the bottom at 14; a sixth line would overwrite the frame.
constexpr box KEY_NOTICE = {8, 8, 58, 14};

void show_find_again(case_program& app, std::string_view caption, std::string_view what_changed) {
    show_key_changed(app, KEY_NOTICE, caption,
                     {what_changed, "So that you may continue to find the Survivors,",
                      "Accounts Receivable transactions, Folders, &",
                      "To-Do List, SAVE the case now and then FIND it",
                      "again.        Press 'C' to continue..."});
}

// True only when the stored case has replaced the blank one completely. Every other way out
// returns false, and check_case_name then keeps the user on the name field.
bool recall_stored_case(case_program& app) {
    app.clear_status_rows();
    app.print_at(MESSAGE_ROW, 1,
                 "This Name/Funeral Number already exists in the funeral record database.",
                 ATTR_BRIGHT);
    app.print_at(PROMPT_ROW, 1, "  Press C to change the Name/Number you just entered,",
                 ATTR_BRIGHT);
    app.print_at(LAST_ROW, 1, "    or any other key to recall the existing case: ", ATTR_BRIGHT);
    app.beep();
    const key_code key = app.get_key();
    app.clear_status_rows();
    // Recalling would replace the case on the screen, so dependents not yet saved stop it just as
    // the C key does.
    if (to_upper(key) == 'C' || keeps_unsaved_dependents(app)) {
        return false;
    }
    bool in_use = false;
    // This has to be a copy: read_locked overwrites current_case with the stored record, and the
    // typed key is needed again if the detail can't be had.
    const case_key wanted = app.current_case.key;
    if (!read_locked(app, wanted, in_use, "error relocating QV1 record")) {
        return false;
    }
    // By now current_case holds the stored record without its detail. new_case clears that
    // half-loaded state, and the typed key is put back so that the user finds the entry as it was
    // left.
    if (!ensure_case_detail(app)) {
        app.new_case();
        app.current_case.key = wanted;
        return false;
    }
    app.take_loaded_case();
    check_notecards(app);
    return true;
}

}  // namespace

void show_key_changed(case_program& app, const box& interior, std::string_view caption,
                      std::initializer_list<std::string_view> lines) {
    const covered_screen covered(app, interior);
    app.draw_frame_caption(interior.top, interior.left, caption);
    int row = interior.top + 1;
    for (const std::string_view line : lines) {
        app.print_at(row++, interior.left + 1, line, ATTR_BRIGHT);
    }
    app.beep();
    app.park_cursor();
    // Keys other than C are swallowed, so that a user typing ahead can't dismiss the notice
    // unread.
    while (to_upper(app.get_key()) != 'C') {
    }
}

// A filed key that starts with a zero byte means that there is no earlier number to compare with.
// The change is only announced, not refused, and the notice comes back each time the field is left
// while the two numbers differ.
field_result check_funeral_number(case_program& app, const field_visit&) {
    if (app.filed_key.funeral_number[0] != '\0' &&
        app.filed_key.funeral_number != app.current_case.key.funeral_number) {
        show_find_again(app, "Funeral Number Changed",
                        "The Funeral number on this case has been changed.");
    }
    return field_result::accept;
}

field_result check_case_name(case_program& app, const field_visit& visit) {
    // The lookup is made only while no case is loaded; with one loaded, its own record would be
    // found under the same name and number. Moving up skips it, so the user can back out of the
    // field. After a recall the entry starts again, since all the fields now have other values.
    if (!app.case_loaded && visit.way != direction::up &&
        app.case_file.btrv_locate(GET_EQUAL, CASE_BY_NAME, app.current_case.key) == BTRV_OK) {
        return recall_stored_case(app) ? field_result::entry_restart : field_result::stay;
    }
    if (app.filed_key.name[0] != '\0' && app.filed_key.name != app.current_case.key.name) {
        show_find_again(app, "Deceased Name Changed",
                        "The Deceased Name on this case has been changed.");
    }
    return field_result::accept;
}

field_result check_status(case_program& app, const field_visit& visit) {
    case_record& current = app.current_case;
    // The flag outlasts the status: once a case has been pre-need, a later status still shows the
    // date and the mark. The 18 blanks clear columns 61 to 78, where the label and date are drawn
    // below.
    if (current.status != STATUS_PRENEED && current.preneed_flag == 0) {
        app.put_chars_attr(2, 61, ' ', ATTR_TEXT, 18);
        return field_result::accept;
    }
    current.preneed_flag = 1;
    app.print_at(1, 78, "*", ATTR_TEXT);
    if (visit.way == direction::forward) {
        app.print_at(2, 61, "P/N Date: ", ATTR_TEXT);
        app.print_at(2, 71, date_to_text(current.preneed_date), ATTR_BRIGHT);
        app.goto_rc(2, 71);
        // When input_date gives nothing back, the date is stored as zero, and the row is printed
        // again from what was stored.
        const std::optional<packed_date> typed = input_date(app, current.preneed_date);
        current.preneed_date = typed.value_or(packed_date{});
        app.print_at(2, 71, date_to_text(current.preneed_date), ATTR_BRIGHT);
    }
    return field_result::accept;
}

field_result check_ssn(case_program& app, const field_visit&) {
    case_record& current = app.current_case;
    // A number of zero counts as not given; otherwise all the cases without a number would be
    // duplicates of each other.
    const std::int32_t number = digits_to_long(current.ssn.raw());
    if (number == 0) {
        return field_result::accept;
    }
    app.print_row(MESSAGE_ROW, "Checking for duplicate Social Security Number...");
    auto cases = app.files.open<case_record>(OPEN_READ_ONLY);
    bool duplicate = false;
    std::vector<positioned<case_record>> same_number;
    if (cases.read_run(CASE_BY_SSN, le<std::int32_t>(number), same_number) != BTRV_OK) {
        app.show_message(format("Can't find dup record %d", cases.status()));
    }
    for (const auto& other : same_number) {
        // The loaded case finds its own stored record here. It is told by the key it was filed
        // under, not by the key on the screen, which may have been edited since.
        if (app.case_loaded && other.record.key == app.filed_key) {
            continue;
        }
        app.clear_status_rows();
        app.print_at(MESSAGE_ROW, 1, "DUPLICATE Social Security Number detected...", ATTR_BRIGHT);
        app.print_at(PROMPT_ROW, 1,
                     format("Check: %.30s Funeral Number: %.9s", other.record.key.name.raw().data(),
                            other.record.key.funeral_number.raw().data()),
                     ATTR_BRIGHT);
        app.print_at(LAST_ROW, 1, "Press any key to continue...", ATTR_BRIGHT);
        app.beep();
        app.get_key();
        duplicate = true;
        // One duplicate is enough to refuse the number, so only the first other case is named.
        break;
    }
    // The notice is for loaded pre-need cases whose stored number was not zero and has changed. It
    // is left out after a duplicate, because that number is refused anyway.
    if (!duplicate && app.case_loaded && app.filed_ssn != 0 && current.preneed_flag != 0 &&
        number != app.filed_ssn) {
        show_key_changed(
            app, {8, 8, 53, 14}, "Social Security Number Changed",
            {"The Social Security Number of this case has",
             "changed.  So that you may continue to locate",
             "the Pre-Arrangement financial details, SAVE", "the case now and then FIND it again.",
             "              Press 'C' to continue..."});
    }
    app.clear_status_rows();
    return duplicate ? field_result::stay : field_result::accept;
}

}  // namespace qv::cases
