#include "case/accounts/accounts_page.h"

#include "reclib/accounts/ar_page.h"

namespace qv::cases {

// The account is filed under the key of the case as stored, which a rename leaves until the save
// moves everything filed under it. A new case's sums go into its record with its first save.
void open_accounts_page(case_program& app) {
    const reclib::ar_visit visit = reclib::visit_ar_page(app, app.dependents_key(), [&app] {
        if (app.case_loaded) {
            static_cast<void>(app.ar_update_sums());
        }
    });
    if (visit == reclib::ar_visit::kept || visit == reclib::ar_visit::abandoned) {
        app.note_filed(dependent::account);
    }
}

}  // namespace qv::cases
