/*
 * Turns a case's computed memorandum into the first entries of its account and works out the tax
 * on single transactions. open_account picks the start date, derives the due date and sums from it
 * and from the location's settings, and returns the entries for the caller to file. It changes the
 * account passed in. tax_on and tax_line serve later transactions: one yields the amounts, the
 * other the line that carries one of them.
 */
#include "office/accounting/account_opening.h"

#include <algorithm>

#include "office/accounting/memorandum.h"
#include "office/dates.h"
#include "office/money.h"
#include "platform/base/strings.h"

namespace qv::office {
namespace {

// Compared with the location's reference_date setting. reference_date tests the range from first
// to last, so a new value must lie between these two.
enum : int { FROM_DEATH, FROM_SERVICE, FROM_DISPOSITION };

constexpr std::string_view BALANCE_FORWARD = "Balance forward from memorandum of charges.";
constexpr std::string_view RECEIVED_AT_ARRANGEMENT = "Amount received at arrangement.";

}  // namespace

packed_date reference_date_as_set(const case_record& account, const case_detail_record& detail,
                                  const location_record& location) {
    switch (location.reference_date) {
        case FROM_DEATH: return account.death_date;
        case FROM_SERVICE: return detail.funeral.service_date;
        case FROM_DISPOSITION: return detail.funeral.disposition_date;
        default: return {};
    }
}

packed_date reference_date(const case_record& account, const case_detail_record& detail,
                           const location_record& location) {
    const packed_date date = reference_date_as_set(account, detail, location);
    // Separates a date that is merely empty, which falls back on the death date, from a setting
    // outside the range, which stays empty.
    const bool names_a_date =
        location.reference_date >= FROM_DEATH && location.reference_date <= FROM_DISPOSITION;
    return names_a_date && date == packed_date{} ? account.death_date : date;
}

ar_transaction new_transaction(const case_record& account, packed_date date) {
    ar_transaction transaction{};
    transaction.owner = account.key;
    transaction.payor_number = account.payor_number;
    transaction.date = date;
    transaction.posted = UNPOSTED;
    return transaction;
}

std::vector<ar_transaction> open_account(case_record& account, const case_detail_record& detail,
                                         const location_record& location) {
    const packed_date date = reference_date(account, detail, location);
    account.due_date = add_days(date, location.grace_days);
    account.reminder_level = 1;
    // Passing false takes the rates from the location, not from the sums replaced here. The
    // assignment overwrites all the sums, so balance and apr must be set after it.
    account.sums =
        round_sums(memorandum_totals(detail, tax_settings_for(account, location, false)), 3);
    account.sums.balance = account.sums.memorandum_total;
    account.sums.apr = static_cast<double>(location.apr);

    ar_transaction forward = new_transaction(account, date);
    forward.amount = static_cast<float>(account.sums.memorandum_total);
    forward.code = static_cast<std::int16_t>(CODE_BALANCE_FORWARD);
    forward.explanation =
        account.is_payor_account()
            ? text<44>(format("Case: %s-%.30s",
                              std::string(account.key.funeral_number.trimmed()).c_str(),
                              account.key.name.str().c_str()))
            : text<44>(BALANCE_FORWARD);
    std::vector<ar_transaction> opening{forward};

    const double received = account.sums.received_at_arrangement;
    if (received != 0) {
        // With a memorandum of 5000 and 1200 received, the balance is 3800, the credits are 1200,
        // and the entries are 5000 and -1200. The deposit is a copy of the first entry and so
        // keeps its date and code.
        account.sums.balance = account.sums.memorandum_total - received;
        account.sums.account_credits = received;
        ar_transaction deposit = forward;
        deposit.explanation = text<44>(RECEIVED_AT_ARRANGEMENT);
        deposit.amount = static_cast<float>(-received);
        opening.push_back(deposit);
    }
    return opening;
}

sales_tax tax_on(double amount, const location_record& location) {
    sales_tax tax;
    if (location.state_tax_rate != 0) {
        tax.state = round_cents(amount * location.state_tax_rate / 100);
    }
    const std::string_view state = location.state_code.view();
    if ((state == "TN" || state == "IL") && location.local_tax_rate != 0) {
        // The cap limits the taxed amount, not the tax: 2000 with a cap of 1600 at 2.25% gives
        // 36.00. A cap of 0 leaves no local tax.
        const double taxed = std::min(amount, static_cast<double>(location.tax_cap));
        tax.local = round_cents(taxed * location.local_tax_rate / 100);
    }
    return tax;
}

ar_transaction tax_line(const ar_transaction& taxed, int code, double rate, double tax) {
    // The copy keeps the owner, payor and date of the taxed transaction. Stock number, cost,
    // quantity and id belong to that one alone and are cleared.
    ar_transaction line = taxed;
    line.stock_number = {};
    line.cost = 0;
    line.exemption = 0;
    line.quantity = 0;
    line.id = 0;
    const double amount = taxed.amount;
    // Reads, for instance, "State Tax @ 7.000% on 150.00". Every code other than the state's gets
    // the local wording.
    line.explanation = text<44>::padded(code == CODE_STATE_TAX
                                            ? format("State Tax @ %.3f%% on %.2f", rate, amount)
                                            : format("Local Tax @ %.3f%% on %.2f", rate, amount));
    line.code = static_cast<std::int16_t>(code);
    line.amount = static_cast<float>(tax);
    return line;
}

}  // namespace qv::office
