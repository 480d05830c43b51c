/*
 * Keeps the case in hand and tells what has changed in it. new_case and take_loaded_case fill or
 * accept the buffers and then take them as the baseline in three change_check objects, which
 * case_changed and sums_changed compare against. filed_key stays as it was at that point, so
 * ar_update_sums still finds the record after another name has been typed.
 */
#include "case/case_program.h"

#include "office/texts.h"

namespace qv::cases {

using namespace office;

void case_program::new_case() {
    if (case_loaded && case_file.is_open()) {
        // Reopening the file gives up the lock on the case that was held.
        if (case_file.btrv_open() != BTRV_OK) {
            show_file_error("error opening", case_file);
        }
    }
    current_case = {};
    case_detail = {};
    filed_key = {};
    filed_payor_number = {};
    filed_ssn = 0;
    filed_death_date = {};
    confirmed_birth_date = {};
    static_cast<void>(load_location(0));

    current_case.status = STATUS_AT_NEED;
    current_case.location = 1;
    const int copies = info.user.statement_copies;
    // A setting of zero or less still gives one copy.
    current_case.statement_copies = static_cast<std::int16_t>(copies > 1 ? copies : 1);
    current_case.reminder_level = 1;
    current_case.sums.apr = static_cast<double>(info.location.apr);
    current_case.group_name = text<16>::padded();
    current_case.key.funeral_number = text<9>::padded();
    current_case.payor_number = text<9>::padded();
    current_case.filing_code = text<6>::padded();

    case_loaded = false;
    current_screen = reclib::SCREEN_PAGE_1;
    unsaved_dependents.reset();
    // These come last, since the defaults set above would otherwise count as changes made by the
    // user.
    case_check = change_check(current_case);
    detail_check = change_check(case_detail);
    sums_check = change_check(current_case.sums);
}

void case_program::take_loaded_case() {
    case_loaded = true;
    current_screen = reclib::SCREEN_PAGE_1;
    filed_key = current_case.key;
    filed_payor_number = current_case.payor_number;
    filed_ssn = digits_to_long(current_case.ssn.raw());
    filed_death_date = current_case.death_date;
    confirmed_birth_date = current_case.birth_date;
    case_check = change_check(current_case);
    detail_check = change_check(case_detail);
    sums_check = change_check(current_case.sums);
}

void case_program::note_filed(dependent kind) {
    if (case_loaded) {
        return;
    }
    // The first dependent fixes the key. If the name is changed before the next one is filed, both
    // still go under the same key.
    if (!has_filed_key()) {
        filed_key = current_case.key;
        filed_death_date = current_case.death_date;
    }
    unsaved_dependents.set(static_cast<std::size_t>(kind));
}

bool case_program::case_changed() const {
    case_record typed = current_case;
    // Takes over the sums as first read, so that they compare equal and the other fields decide.
    typed.sums = case_check.as_read().sums;
    return case_check.changed(typed) || detail_check.changed(case_detail);
}

bool case_program::ar_update_sums() {
    print_row(reclib::LAST_ROW, "Updating accounting data...");
    // The stored record is read afresh and just the account's fields are laid over it, so other
    // typed changes do not reach the file before a save.
    case_record stored{};
    // With a no-wait lock, a record held by another workstation gives an error status at once
    // instead of waiting.
    btrv_status status =
        case_file.btrv_get(GET_EQUAL + NO_WAIT_LOCK, CASE_BY_NAME, filed_key, stored);
    if (status != BTRV_OK) {
        show_message(format("Can't re-find record for sums update - %d", status));
        return false;
    }
    // The due date and reminder level come with the account's opening.
    stored.sums = current_case.sums;
    stored.unposted_flag = current_case.unposted_flag;
    stored.due_date = current_case.due_date;
    stored.reminder_level = current_case.reminder_level;
    status = case_file.btrv_update(stored);
    if (status != BTRV_OK) {
        show_message(format("Can't update record with sums - %d", status));
        return false;
    }
    wait_seconds(0.25);
    clear_row(reclib::LAST_ROW);
    // Moves the baseline after a successful write, so sums_changed turns false; after a failure
    // the sums still count as changed.
    sums_check = change_check(current_case.sums);
    return true;
}

}  // namespace qv::cases
