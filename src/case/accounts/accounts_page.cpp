#include "case/accounts/accounts_page.h"

#include "reclib/accounts/ar_page.h"

namespace qv::cases {

void open_accounts_page(case_program& app) {
    static_cast<void>(
        reclib::visit_ar_page(app, [&app] { static_cast<void>(app.ar_update_sums()); }));
}

}  // namespace qv::cases
