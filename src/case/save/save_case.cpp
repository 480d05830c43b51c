/*
 * Takes the case in the buffers through its checks and into the files, as an insert when it is new
 * and as an update when case_loaded is set. Either way the writes share one unit_of_work, and
 * returning before its commit gives them up. The filed_ values hold what the files still have;
 * comparing them with the current case decides which dependents must follow. The inventory is told
 * after the commit, since the unit cannot undo that. A successful save ends by reopening the files
 * and starting a blank case.
 */
#include "case/save/save_case.h"

#include <array>
#include <utility>

#include "case/pages/frames.h"
#include "case/preneed/contract_list.h"
#include "case/save/dependents.h"
#include "case/survivors/survivor_check.h"
#include "office/files/catalogue.h"
#include "office/passwords.h"
#include "office/texts.h"
#include "platform/program.h"
#include "reclib/status_file.h"

namespace qv::cases {

using namespace office;
using namespace reclib;

namespace {

// The first text is for the arrangement date. The other three follow the location's reference date
// setting, shifted by one.
constexpr std::array<std::string_view, 4> MISSING_DATE = {
    "Can't save record without a date of arrangement.",
    "Can't save record without a date of death.",
    "Can't save record without a date of death or date of funeral.",
    "Can't save record without a date of death of disposition.",
};
// The opening bracket is the 48th character of the password prompt and rows start at column 1, so
// the stars begin in column 49.
constexpr int PASSWORD_COLUMN = 49;

// Derives the date the case is filed by from the location's setting. A funeral or disposition date
// not yet entered falls back to the date of death, and that may be zero too; has_required_dates
// deals with a zero result. Any other setting leaves the case date as it is.
packed_date case_date_of(const case_program& app) {
    const case_record& current = app.current_case;
    const packed_date death = current.death_date;
    switch (app.info.location.reference_date) {
        case REFERENCE_DEATH_DATE: return death;
        case REFERENCE_FUNERAL_DATE: {
            const packed_date funeral = app.case_detail.funeral.service_date;
            return funeral.is_zero() ? death : funeral;
        }
        case REFERENCE_DISPOSITION_DATE: {
            const packed_date disposition = app.case_detail.funeral.disposition_date;
            return disposition.is_zero() ? death : disposition;
        }
        default: return current.case_date;
    }
}

bool has_required_dates(case_program& app) {
    const case_record& current = app.current_case;
    if (current.status == STATUS_MODEL || current.status == STATUS_PAYOR_SUMMARY) {
        return true;
    }
    // Tests the flag rather than the status, so a case that was preneed and is now at-need must
    // still have its arrangement date.
    if (current.preneed_flag != 0 && current.preneed_date.is_zero()) {
        app.show_message(MISSING_DATE[0]);
        return false;
    }
    if (current.status != STATUS_PRENEED && current.case_date.is_zero()) {
        // A setting of 1 picks MISSING_DATE[2]. The clamp keeps the index inside the table: a
        // stored 7 becomes 2 and picks the last text.
        const int source = std::clamp<int>(app.info.location.reference_date, 0, 2);
        app.show_message(MISSING_DATE[source + 1]);
        return false;
    }
    return true;
}

// At level 4 a level 1 or 2 password lets the save go on, and stays good for the run.
bool may_save(case_program& app) {
    if (app.access_level.has_full_rights()) {
        return true;
    }
    app.clear_status_rows();
    app.beep();
    app.print_row(MESSAGE_ROW, "You are not authorized to SAVE...");
    app.print_row(PROMPT_ROW, "Enter a level 1 or 2 password now to continue: [        ]");
    app.goto_rc(PROMPT_ROW, PASSWORD_COLUMN);
    password_entry typed;
    while (!typed.is_complete()) {
        // The length before and after take() tells what the key did: shorter rubs out a star,
        // longer adds one, and an equal length leaves the screen alone.
        const int before = typed.length();
        const key_code key = app.get_key();
        if (key == KEY_BACKSPACE && before == 0) {
            continue;
        }
        typed.take(key);
        if (typed.length() < before) {
            // Steps back, blanks the star and steps back again, so the cursor stands where the
            // next one goes.
            app.put_string_attr("\b \b", ATTR_BRIGHT);
        } else if (typed.length() > before) {
            app.put_string_attr("*", ATTR_BRIGHT);
        }
    }
    const std::optional<access_rights> rights = rights_for_password(
        app.pc.files, app.files.directories(), app.info.location, typed.value());
    // A password that matches nothing gives no rights at all; one that is known but lacks full
    // rights is refused as well.
    const bool accepted = rights && rights->has_full_rights();
    app.print_row(LAST_ROW, accepted ? "Thanks, password accepted"
                                     : "Sorry, wrong password...Press QUIT to exit");
    app.wait_seconds(1.0);
    app.clear_status_rows();
    if (accepted) {
        app.access_level = *rights;
    }
    return accepted;
}

// Fills in derived values as it checks, so the order matters: the case date and the preneed flag
// must be set before has_required_dates reads them. The password is asked for after the other
// checks, so nobody types one for a case that would be refused anyway.
bool passes_common_checks(case_program& app) {
    case_record& current = app.current_case;
    if (is_blank(current.key.name) || current.key.name[0] == ' ') {
        app.clear_status_rows();
        app.refuse(PROMPT_ROW, "Can't save record without name!!", 1.0);
        return false;
    }
    current.case_date = case_date_of(app);
    // The flag is set here but not cleared when the status changes. That is how save_existing_case
    // recognizes a preneed case that has become at-need.
    if (current.status == STATUS_PRENEED) {
        current.preneed_flag = 1;
    }
    if (!has_required_dates(app)) {
        return false;
    }
    current.ssn_number = digits_to_long(current.ssn.raw());
    if (!may_save(app)) {
        return false;
    }
    // Both records must be filed under the same key, so the detail record takes over any change of
    // name or number before it is compared or written.
    app.case_detail.key = current.key;
    app.clear_status_rows();
    return true;
}

// The save's writes are one unit of work. A commit that fails has kept none of them, and is told
// as a failure of the case record's write.
bool committed(case_program& app, unit_of_work& unit, std::string_view failure) {
    const btrv_status status = unit.commit();
    if (status != BTRV_OK) {
        app.show_message(format("%s %s - %d", std::string(failure).c_str(),
                                app.case_file.path().c_str(), status));
    }
    return status == BTRV_OK;
}

void show_duplicate(case_program& app) {
    app.clear_row(MESSAGE_ROW);
    app.show_message(
        "Can't save this record; change the Name, Social Security #, or Funeral Number.");
}

// Must be taken before the filed_ values are brought up to date. A payor number that was empty
// when filed does not count as changed, so going from none to a first number leaves `payor` false.
key_change change_since_filed(const case_program& app) {
    return {.key = app.filed_key != app.current_case.key,
            .death_date = app.filed_death_date != app.current_case.death_date,
            .payor = app.filed_payor_number[0] != '\0' &&
                     app.filed_payor_number != app.current_case.payor_number};
}

void offer_survivor_check(case_program& app) {
    constexpr std::string_view QUESTION = "Check SURVIVORS for this deceased? (Y/N) ";
    app.print_row(PROMPT_ROW, std::string(QUESTION) + "N");
    // The question is 41 characters long, so the default N lies in column 42 and the answer is
    // written over it.
    app.goto_rc(PROMPT_ROW, 1 + static_cast<int>(QUESTION.size()));  // on the N
    if (app.ask_yes_no(asking::default_no) == answer::yes) {
        app.tty_putc('Y');
        check_survivors(app);
    } else {
        app.tty_putc('N');
        app.wait_seconds(0.25);
    }
}

bool save_new_case(case_program& app) {
    app.clear_row(MESSAGE_ROW);
    app.print_row(MESSAGE_ROW, "Save this arrangement? (Y/N) ");
    if (to_upper(app.get_key()) != 'Y') {
        return false;
    }
    app.tty_putc('Y');
    app.print_row(PROMPT_ROW, "Inserting funeral records");
    // Opened after the question has been answered, so the unit does not span the wait for a key.
    unit_of_work unit(app.files, CASE_SAVE_FILES);
    // The case record goes first, since a clash of keys shows up here, before anything else has
    // been written.
    if (app.case_file.btrv_insert(app.current_case) != BTRV_OK) {
        if (app.case_file.status() == BTRV_DUPLICATE_KEY) {
            show_duplicate(app);
        } else {
            app.show_file_error("Error inserting record in", app.case_file);
        }
        return false;
    }
    if (app.detail_file.btrv_insert(app.case_detail) != BTRV_OK) {
        // The unit takes the case record back with it.
        app.show_file_error("Error inserting record in", app.detail_file);
        return false;
    }
    const key_change change = change_since_filed(app);
    // Dependents may have been filed while the case itself was still unsaved. If nothing changed
    // since, the call moves nothing.
    if (app.has_filed_key()) {
        rekey_dependents(app, app.filed_key, change);
    }
    status_set(app, app.current_case.key, OPERATION_ADDED);
    if (!committed(app, unit, "Error inserting record in")) {
        return false;
    }
    if (app.has_filed_key() && (change.key || change.death_date)) {
        inventory_rename(app, app.filed_key, app.current_case.key);
    }
    app.clear_row(LAST_ROW);
    if (app.current_case.status == STATUS_AT_NEED) {
        offer_survivor_check(app);
    }
    return true;
}

// Writes one record of the case back where it is filed. Another workstation's change since it
// was read gives way to this one.
template <class Record>
bool write_back(case_program& app, record_file<Record>& file, const Record& record,
                bool refuses_duplicates) {
    Record stored{};
    // Looks under filed_key because the record is still stored there, even if the name or number
    // has been changed on the screen. The copy read is not used; the read finds the record for the
    // update.
    if (file.btrv_get(GET_EQUAL, 0, app.filed_key, stored) != BTRV_OK) {
        // Gone from under the save, or unreadable: nothing is written in its place.
        app.show_file_error("Error finding original version", file);
        return false;
    }
    btrv_status status = file.btrv_update(record);
    // The record is read again and written once more. A second conflict is not retried but shown
    // like any other failed update.
    if (status == BTRV_CONFLICT) {
        if (file.btrv_get(GET_EQUAL, 0, app.filed_key, stored) != BTRV_OK) {
            app.show_file_error("Error finding original version", file);
            return false;
        }
        status = file.btrv_update(record);
    }
    if (status == BTRV_DUPLICATE_KEY && refuses_duplicates) {
        show_duplicate(app);
        return false;
    }
    if (status != BTRV_OK) {
        app.show_file_error("Error updating record in", file);
        return false;
    }
    return true;
}

// The contracts of a case are filed under its social security number, preneed case or not. Only
// a preneed case must keep a number; an at-need one may lose a mistyped one, and its contracts
// then stay where they are.
bool follow_ssn_change(case_program& app) {
    const std::int32_t ssn = digits_to_long(app.current_case.ssn.raw());
    // With no number filed before, or the same one now, there are no contracts to move.
    if (app.filed_ssn == 0 || ssn == app.filed_ssn) {
        return true;
    }
    if (ssn == 0 && app.current_case.preneed_flag == 0) {
        return true;
    }
    if (ssn == 0) {
        app.show_message("This arrangement has no Social Security Number...add one and try again.");
        return false;
    }
    rekey_contracts(app, static_cast<std::uint32_t>(app.filed_ssn));
    return true;
}

bool save_existing_case(case_program& app, key_code key) {
    case_record& current = app.current_case;
    // Refused before any write. A lookup that gives no answer counts as no transactions and lets
    // the save go on.
    if (current.status == STATUS_AT_NEED &&
        has_ar_transactions(app, app.filed_key).value_or(false)) {
        app.clear_status_rows();
        app.print_row(MESSAGE_ROW,
                      "There is at least one A/R transaction for this case but the status is 'A'.");
        app.print_row(PROMPT_ROW, "The status should be R, S, B or T.  Change it and SAVE again.");
        app.get_key();
        return false;
    }
    // Nothing is locked until the first write, so the contract list may wait for the user.
    unit_of_work unit(app.files, CASE_SAVE_FILES);
    if (!follow_ssn_change(app)) {
        return false;
    }
    app.print_row(PROMPT_ROW, "Updating Funeral Record");
    // A record that has not changed since it was read is not written at all, so another
    // workstation's change to it survives.
    if (app.case_check.changed(current) &&
        !write_back(app, app.case_file, current, /*refuses_duplicates=*/true)) {
        return false;
    }
    if (app.detail_check.changed(app.case_detail) &&
        !write_back(app, app.detail_file, app.case_detail, /*refuses_duplicates=*/false)) {
        return false;
    }
    const key_change change = change_since_filed(app);
    if (change.key || change.death_date || change.payor) {
        rekey_dependents(app, app.filed_key, change);
    }
    status_set(app, current.key, OPERATION_UPDATED);
    // On failure the filed_ values stay untouched, so the next try still compares with what the
    // files really hold.
    if (!committed(app, unit, "Error updating record in")) {
        return false;
    }
    // Hands back the old key for the inventory while storing the new one. When the death date
    // alone changed, the message carries the same key on both sides.
    const case_key filed = std::exchange(app.filed_key, current.key);
    app.filed_payor_number = current.payor_number;
    app.filed_ssn = current.ssn_number;
    app.filed_death_date = current.death_date;
    if (change.key || change.death_date) {
        inventory_rename(app, filed, current.key);
    }
    if (key == KEY_CTRL_F1) {
        offer_survivor_check(app);
    }
    if (current.status == STATUS_AT_NEED && current.preneed_flag != 0) {
        inventory_sell(app, current.key);
    }
    return true;
}

}  // namespace

void save_case(case_program& app, key_code key) {
    if (!passes_common_checks(app)) {
        return;
    }
    if (!(app.case_loaded ? save_existing_case(app, key) : save_new_case(app))) {
        return;
    }
    // Nothing can go on without the files, so a failed reopening ends the program with exit code
    // 1.
    app.close_db();
    if (!app.open_db()) {
        app.show_message(format("Exiting on failure from open_db - %d", app.case_file.status()));
        throw platform::program_exit{1};
    }
    app.case_loaded = false;  // the files were reopened, so nothing is held any more
    app.new_case();
}

}  // namespace qv::cases
