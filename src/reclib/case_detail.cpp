/*
 * Looks up the detail record by the current case's key and reports a failed lookup; only a missing
 * record, and not another error, leads on to the offer of an empty one, which is inserted and read
 * again.
 */
#include "reclib/case_detail.h"

namespace qv::reclib {

using namespace office;

bool ensure_case_detail(record_program& app) {
    if (app.detail_file.btrv_get(GET_EQUAL, DETAIL_BY_CASE, app.current_case.key,
                                 app.case_detail) == BTRV_OK) {
        return true;
    }
    // Taken once, so that the message and the test below speak of the same failure.
    const btrv_status status = app.detail_file.status();
    app.show_message(format("Can't find record for %.30s in %s - %d",
                            app.current_case.key.name.raw().data(), app.detail_file.path().c_str(),
                            status));
    if (status != BTRV_KEY_NOT_FOUND || !app.access_level.has_full_rights()) {
        return false;
    }
    app.print_row(MESSAGE_ROW, "Create one and proceed? (Y/N) ");
    const bool creates = to_upper(app.get_key()) == 'Y';
    app.tty_putc(creates ? 'Y' : 'N');
    app.clear_row(MESSAGE_ROW);
    if (!creates) {
        return false;
    }
    // Emptied first, so that nothing of a case read before gets into the new record.
    app.case_detail = {};
    app.case_detail.key = app.current_case.key;
    if (app.detail_file.btrv_insert(app.case_detail) != BTRV_OK) {
        app.show_message(format("Error writing record in QV2 - %d", app.detail_file.status()));
        return false;
    }
    if (app.detail_file.btrv_get(GET_EQUAL, DETAIL_BY_CASE, app.current_case.key,
                                 app.case_detail) != BTRV_OK) {
        app.show_message(format("Error refinding record in QV2 - %d", app.detail_file.status()));
        return false;
    }
    return true;
}

}  // namespace qv::reclib
