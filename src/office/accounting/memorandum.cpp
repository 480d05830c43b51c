/*
 * Adds up the lines of a case's memorandum of charges and computes the state and local tax on
 * them. Each line goes into the sums by its section and code, and at the same time into one or
 * both tax bases by the mark in its description. The exemption and the cap can be applied only
 * when all lines are in, because they depend on totals or on two items together. The rates are
 * then applied to the finished bases, and the rates and bases are kept in the sums along with the
 * totals.
 */
#include "office/accounting/memorandum.h"

#include <algorithm>

#include "office/money.h"
#include "office/records/transaction_codes.h"

namespace qv::office {
namespace {

// The two amounts that the tax rates apply to, built up line by line.
class tax_bases {
public:
    explicit tax_bases(const tax_settings& tax) : tax_(tax) {}

    // In NC every service counts for the state base whatever its mark, and none for the local one.
    void add_service(char mark, double amount) {
        if (in_state("NC")) {
            state_ += amount;
        } else {
            add_if_marked(mark, amount);
        }
    }

    void add_cash_advance(char mark, double amount) { add_if_marked(mark, amount); }

    // Merchandise is taxed unless it is marked otherwise.
    void add_merchandise(int code, char mark, double amount) {
        if (mark == MARK_TAX_FREE) {
            return;
        }
        if (!in_state("TN")) {
            // Any mark but the tax-free one, a blank included, makes merchandise taxable. The
            // local mark keeps it out of the state base only where the two bases are separate.
            const bool only_local = mark == MARK_TAXABLE_LOCALLY && !local_follows_state();
            add_if_marked(only_local ? MARK_TAXABLE_LOCALLY : MARK_TAXABLE, amount);
        } else if (code == CODE_CASKET) {
            // Casket and vault are held back because the exemption is shared between them, which
            // needs both amounts.
            casket_ = amount;
        } else if (code == CODE_VAULT) {
            vault_ = amount;
        } else {
            add_capped_item(amount);
        }
    }

    // Here the tax-free mark lowers what is taxed by the allowance, and the local mark lowers the
    // local base alone. Where local tax follows the state's, a local mark changes nothing.
    void add_allowance(char mark, double amount) {
        if (mark == MARK_TAX_FREE) {
            add_if_marked(MARK_TAXABLE, -amount);
        } else if (mark == MARK_TAXABLE_LOCALLY) {
            add_if_marked(MARK_TAXABLE_LOCALLY, -amount);
        }
    }

    // To be called once, after the last line.
    void apply_exemption_and_cap() {
        if (in_state("TN")) {
            add_casket_and_vault();
        } else if (in_state("NC") || in_state("CT")) {
            state_ = std::max(0.0, state_ - tax_.exemption);
        } else if (in_state("IL")) {
            // In IL the cap limits the whole local base, while in TN it limits each item. With a
            // cap of 1600, items of 2000 and 500 give 1600 here but 2100 there.
            local_ = std::min(local_, tax_.cap);
        }
    }

    double state() const { return state_; }
    double local() const { return local_; }

private:
    bool in_state(std::string_view code) const { return tax_.state_code.raw() == code; }

    // Whether what the state taxes is taxed locally too. The local mark then means nothing.
    bool local_follows_state() const { return in_state("TN") || in_state("IL"); }

    void add_if_marked(char mark, double amount) {
        if (mark == MARK_TAXABLE) {
            state_ += amount;
        }
        // In TN and IL one taxable mark feeds both bases; elsewhere each mark feeds just its own.
        if (mark == (local_follows_state() ? MARK_TAXABLE : MARK_TAXABLE_LOCALLY)) {
            local_ += amount;
        }
    }

    void add_capped_item(double amount) {
        state_ += amount;
        local_ += std::min(amount, tax_.cap);
    }

    // The cheaper of the two bears the exemption, the other one what is left of it.
    void add_casket_and_vault() {
        // May go below zero, and the shortfall then lowers the dearer item. With an exemption of
        // 500, a casket of 1000 and a vault of 300 give -200 and 800, so only 800 is taxed. A
        // casket of 2000 without a vault gives -500 and 1500.
        const double cheaper = std::min(casket_, vault_) - tax_.exemption;
        const double dearer = std::max(casket_, vault_) + std::min(cheaper, 0.0);
        for (const double item : {cheaper, dearer}) {
            if (item > 0) {
                add_capped_item(item);
            }
        }
    }

    tax_settings tax_;
    double state_ = 0;
    double local_ = 0;
    double casket_ = 0;  // these two in TN only
    double vault_ = 0;
};

// Adds the amount to the tax that the code names; false when it names none.
bool add_typed_tax(case_sums& sums, int code, double amount) {
    if (code == CODE_STATE_TAX) {
        sums.state_tax += amount;
    } else if (code == CODE_LOCAL_TAX) {
        sums.local_tax += amount;
    }
    return is_tax_code(code);
}

// Every allowance goes into the total of allowances and at most one further sum. The order of the
// tests matters: money received is never a discount, and the location's setting turns even credit
// codes into discounts.
void add_allowance(case_sums& sums, int code, double amount, const tax_settings& tax) {
    sums.allowances += amount;
    if (code == CODE_BALANCE_FORWARD || code == CODE_RECEIVED_AT_ARRANGEMENT) {
        sums.received_at_arrangement += amount;
    } else if (tax.allowances_are_discounts || ALLOWANCE_CODES.contains(code)) {
        sums.discounts += amount;
    } else if (CREDIT_CODES.contains(code)) {
        sums.credits += amount;
    }
}

void add_lines(const case_detail_record& lines, const tax_settings& tax, case_sums& sums,
               tax_bases& bases) {
    for (const charge_line& line : lines.services) {
        const double amount = round_cents(line.amount);
        if (!add_typed_tax(sums, line.code, amount)) {
            sums.services += amount;
            // The first character of a description is the line's tax mark.
            bases.add_service(line.description[0], amount);
        }
    }
    for (const merchandise_line& line : lines.merchandise) {
        const double amount = round_cents(line.amount);
        if (!add_typed_tax(sums, line.code, amount)) {
            sums.merchandise += amount;
            sums.merchandise_cost += round_cents(line.cost);
            bases.add_merchandise(line.code, line.description[0], amount);
        }
    }
    for (const cash_advance_line& line : lines.cash_advances) {
        const double amount = round_cents(line.amount);
        if (!add_typed_tax(sums, line.code, amount)) {
            sums.cash_advances += amount;
            bases.add_cash_advance(line.description[0], amount);
        }
    }
    for (const charge_line& line : lines.allowances) {
        const double amount = round_cents(line.amount);
        // A tax line among the allowances lowers that tax, hence the minus sign. It counts as no
        // allowance and leaves the bases alone.
        if (!add_typed_tax(sums, line.code, -amount)) {
            add_allowance(sums, line.code, amount, tax);
            bases.add_allowance(line.description[0], amount);
        }
    }
}

}  // namespace

tax_settings tax_settings_for(const case_record& account, const location_record& location,
                              bool has_transactions) {
    tax_settings tax{
        .state_code = location.state_code,
        .state_rate = location.state_tax_rate,
        .local_rate = location.local_tax_rate,
        .cap = location.tax_cap,
        .exemption = location.tax_exemption,
        .allowances_are_discounts = location.allowances_are_discounts != 0,
        .computes_tax = !account.is_payor_account(),
    };
    // Once an account has transactions it keeps the rates, cap and exemption stored in its sums,
    // so a change of the location's rates does not alter its tax. The state code and the treatment
    // of allowances still come from the location.
    if (has_transactions) {
        tax.state_rate = account.sums.state_tax_rate;
        tax.local_rate = account.sums.local_tax_rate;
        tax.cap = account.sums.tax_cap;
        tax.exemption = account.sums.tax_exemption;
    }
    return tax;
}

case_sums memorandum_totals(const case_detail_record& lines, const tax_settings& tax) {
    case_sums sums;
    tax_bases bases(tax);
    add_lines(lines, tax, sums, bases);
    bases.apply_exemption_and_cap();

    if (tax.computes_tax) {
        // Added to the tax lines that were typed in, which count even when no tax is computed, as
        // on a payor account.
        sums.state_tax += round_cents(tax.state_rate * bases.state() / 100);
        sums.local_tax += round_cents(tax.local_rate * bases.local() / 100);
    }
    // Stored so that tax_settings_for can return these same values later.
    sums.state_tax_rate = tax.state_rate;
    sums.local_tax_rate = tax.local_rate;
    sums.tax_cap = tax.cap;
    sums.tax_exemption = tax.exemption;
    sums.state_tax_base = round_cents(bases.state());
    sums.local_tax_base = round_cents(bases.local());
    sums.subtotal = round_cents(sums.services + sums.merchandise + sums.cash_advances);
    // Of the allowances only discounts reduce the total; credits and money received do not. A
    // subtotal of 6000 with taxes of 200 and 50, a discount of 300 and a credit of 500 gives 5950.
    sums.memorandum_total =
        round_cents(sums.subtotal + sums.state_tax + sums.local_tax - sums.discounts);
    return sums;
}

}  // namespace qv::office
