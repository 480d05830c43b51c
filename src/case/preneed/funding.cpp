/*
 * Shows and edits the terms under which a contract is funded, in a box on the preneed page.
 * show_funding_box looks the funder up by the contract's code and only displays; edit_funding is
 * handed the funder and lets the user type. Both first call draw_funder, which clears the box, and
 * then run_funding, which picks the screen and binds its fields to the contract. The funder's
 * finance type alone decides which set of terms appears.
 */
#include "case/preneed/funding.h"

#include <optional>

#include "case/help_topics.h"
#include "office/files/catalogue.h"
#include "office/texts.h"
#include "reclib/entry/run_screen.h"

namespace qv::cases {

using namespace office;
using namespace reclib;

namespace {

constexpr int FUNDER_ROW = 1;

// Empty for a type that has no screen, which run_funding reports instead of drawing terms.
std::optional<screen_id> funding_screen(char finance_type) {
    switch (finance_type) {
        case FINANCE_TRUST:
        case FINANCE_CONTRACT: return SCREEN_PRENEED_TRUST;
        case FINANCE_INSURANCE: return SCREEN_PRENEED_INSURANCE;
        default: return std::nullopt;
    }
}

// Clears the box and names the funder at its head.
void draw_funder(display& ui, const preneed_finance_record& funder) {
    // Clearing also removes the terms of a former funder, so this has to run before the terms are
    // drawn.
    ui.clear_window(FUNDING_BOX);
    // The heading's 17 characters and a name padded or cut to 30 make 47, exactly the width of the
    // box from column 32 to 78.
    ui.print_at(FUNDER_ROW, FUNDING_BOX.left,
                format("Funding through: %-30.30s", funder.name.str().c_str()), ATTR_TEXT);
}

// Draws the terms on the screen of the funder's type and, with `edits`, lets the user edit them.
void run_funding(case_program& app, preneed_contract& contract,
                 const preneed_finance_record& funder, bool edits) {
    const std::optional<screen_id> screen = funding_screen(funder.finance_type);
    if (!screen) {
        app.show_message("Invalid finance type code");
        return;
    }
    // Anything but the trust screen gets the insurance fields. That holds while funding_screen
    // knows two screens; a third needs its own case here as well.
    const loaded_screen loaded(app, *screen,
                               *screen == SCREEN_PRENEED_TRUST
                                   ? trust_funding_fields(contract)
                                   : insurance_funding_fields(contract));
    if (edits) {
        // The ending key is dropped because the fields have already written into `contract`; there
        // is nothing to take back or store here.
        static_cast<void>(loaded.run());
    } else {
        show_fields(app, loaded.fields);
    }
}

}  // namespace

// The fields point into `contract`, which must outlive the table. The account number belongs to
// the contract and not to its trust terms, so the insurance screen shows the same one.
field_table trust_funding_fields(preneed_contract& contract) {
    trust_funding& trust = contract.finance.trust;
    // clang-format off
    return {
        {2, 34, trust.opened_date, no_check, TOPIC_DATE},
        {3, 34, {trust.down_payment, 8}, no_check, TOPIC_NUMBER},
        {4, 34, {trust.amount_financed, 8}, no_check, TOPIC_NUMBER},
        {5, 34, {trust.payment_amount, 8}, no_check, TOPIC_NUMBER},
        {2, 57, {trust.payment_count, 3}, no_check, TOPIC_NUMBER},
        {2, 68, {trust.interest_rate, 5}, no_check, TOPIC_NUMBER},
        {3, 57, trust.first_payment_date, no_check, TOPIC_DATE},
        {3, 72, {trust.payment_frequency}, no_check, TOPIC_CODE},
        {4, 57, {trust.final_payment, 8}, no_check, TOPIC_NUMBER},
        {5, 57, contract.account_number, no_check, TOPIC_TEXT},
        {6, 34, {trust.account_kind}, no_check, TOPIC_CODE},
        {6, 45, {trust.credit_life}, no_check, TOPIC_YES_NO},
        {6, 53, {trust.coupon_book}, no_check, TOPIC_CODE},
        {6, 62, {trust.annual_statement}, no_check, TOPIC_CODE},
        {6, 70, {trust.tax_form}, no_check, TOPIC_CODE},
        {7, 34, {trust.commission_rate, 6}, no_check, TOPIC_NUMBER},
        {7, 64, {trust.commission, 8}, no_check, TOPIC_NUMBER},
    };
    // clang-format on
}

// Row and column place a field on the screen, independently of its place in the list: the interest
// rate stands in row 4 though it comes last.
field_table insurance_funding_fields(preneed_contract& contract) {
    insurance_funding& policy = contract.finance.insurance;
    // clang-format off
    return {
        {2, 33, contract.account_number, no_check, TOPIC_TEXT},
        {3, 35, {policy.issue_age, 3}, no_check, TOPIC_NUMBER},
        {4, 34, {policy.premium_frequency}, no_check, TOPIC_CODE},
        {5, 34, policy.plan, no_check, TOPIC_CODE},
        {6, 33, policy.years_to_pay, no_check, TOPIC_CODE},
        {2, 58, policy.issue_date, no_check, TOPIC_CODE},
        {3, 55, {policy.face_amount, 8}, no_check, TOPIC_NUMBER},
        {4, 57, {policy.premium, 8}, no_check, TOPIC_NUMBER},
        {5, 44, policy.health_class, no_check, TOPIC_CODE},
        {5, 62, policy.rider, no_check, TOPIC_CODE},
        {5, 66, {policy.rider_premium, 6}, no_check, TOPIC_CODE},
        {6, 44, {policy.assigned}, no_check, TOPIC_CODE},
        {6, 59, {policy.bank_draft}, no_check, TOPIC_CODE},
        {6, 66, {policy.graded_benefit}, no_check, TOPIC_CODE},
        {6, 73, {policy.paid_up}, no_check, TOPIC_CODE},
        {7, 34, {policy.commission_rate, 6}, no_check, TOPIC_NUMBER},
        {7, 64, {policy.commission, 8}, no_check, TOPIC_NUMBER},
        // Last, so that the fields above keep their numbers in except.dat.
        {4, 41, {policy.interest_rate, 5}, no_check, TOPIC_NUMBER},
    };
    // clang-format on
}

// The record is copied out and drawn after the file work is done. If the file does not open or the
// code is not found, `funder` stays empty and nothing is drawn.
void show_funding_box(case_program& app, preneed_contract& contract) {
    std::optional<preneed_finance_record> funder;
    static_cast<void>(
        app.with_file<preneed_finance_record>([&](record_file<preneed_finance_record>& file) {
            preneed_finance_record found{};
            if (file.btrv_get(GET_EQUAL, FINANCE_BY_CODE, contract.finance_code, found) ==
                BTRV_OK) {
                funder = found;
            } else {
                app.show_message(format("Can't find finance code '%.4s' - %d",
                                        contract.finance_code.str().c_str(), file.status()));
            }
        }));
    if (funder) {
        draw_funder(app, *funder);
        run_funding(app, contract, *funder, false);
    }
}

// The type comes from `funder`, not from the contract's finance code. The two can differ: a user
// who picks another code but keeps the financing type gets the remembered code's record here.
void edit_funding(case_program& app, preneed_contract& contract,
                  const preneed_finance_record& funder) {
    draw_funder(app, funder);
    app.print_row(PROMPT_ROW, " FINANCE TYPE entry/modify...");
    app.print_row(LAST_ROW,
                  "  When finished, Press F1:SAVE or F3:QUIT to return to CONTRACT screen.");
    run_funding(app, contract, funder, true);
    // The prompt rows lie outside the box and would otherwise stay on the page after the entry.
    app.clear_row(PROMPT_ROW);
    app.clear_row(LAST_ROW);
}

}  // namespace qv::cases
