#include "case/accounts/accounts_page.h"

#include "reclib/accounts/ar_page.h"

namespace qv::cases {

using namespace office;
using namespace reclib;

void open_accounts_page(case_program& app) {
    ar_header header = ar_snapshot_header(app);
    const screen_id kept_screen = app.current_screen;
    ar_account account(app);
    if (account.ar_load_transactions(true) < 0) {
        return;
    }
    // Opening the account set its due date, which stays whatever the user does next.
    header.due_date = app.current_case.due_date;
    header.reminder_level = app.current_case.reminder_level;
    if (app.sums_changed()) {
        static_cast<void>(app.ar_update_sums());
    }
    draw_ar_frame(app);
    app.current_screen = SCREEN_AR_PAGE;
    const char status_before = app.current_case.status;
    const key_code key =
        run_ar_page(app, account, [&app] { static_cast<void>(app.ar_update_sums()); });
    if (key == KEY_F3) {
        header.put_back(app);
    } else if (app.current_case.status == STATUS_DELETE_ACCOUNT) {
        account.ar_confirm_delete_all(status_before);
        static_cast<void>(app.ar_update_sums());
    }
    app.current_screen = kept_screen;
}

}  // namespace qv::cases
