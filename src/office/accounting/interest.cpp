/*
 * Computes simple interest by replaying a ledger in date order and charging each stretch of days
 * on the balance it had. Both kinds of transaction are first reduced to plain ledger entries, so
 * one accrual routine serves accounts and preneed contracts. The public functions check for a rate
 * and for elapsed days before they accrue, and return a refusal instead of an amount when a check
 * fails. The last interest posting in the ledger sets where the next period starts, so a result
 * has to be posted before the next one is computed, or the same days are charged again.
 */
#include "office/accounting/interest.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "office/dates.h"
#include "office/money.h"
#include "office/texts.h"

namespace qv::office {
namespace {

// 100 times 365: dividing a yearly percentage by it gives the fraction due for one day.
constexpr double PERCENT_DAYS_A_YEAR = 36500;

struct preneed_interest_kind {
    char tax_letter;
    int code;
    std::string_view explanation;
};

// The first row also serves for every other letter.
// clang-format off
constexpr preneed_interest_kind PRENEED_INTEREST_KINDS[] = {
    {' ', CODE_PRENEED_INTEREST,              "Taxable Interest"},
    {'F', CODE_PRENEED_INTEREST_FUNERAL_HOME, "Interest Taxable to Funeral Home"},
    {'B', CODE_PRENEED_INTEREST_BENEFICIARY,  "Interest Taxable to Beneficiary"},
    {'A', CODE_PRENEED_INTEREST_ARRANGER,     "Interest Taxable to Arranger"},
    {'N', CODE_PRENEED_INTEREST_UNTAXED,      "Non Taxable Interest"},
};
// clang-format on

const preneed_interest_kind& pn_tax_type(char tax_letter) {
    const auto* kind =
        std::ranges::find(PRENEED_INTEREST_KINDS, tax_letter, &preneed_interest_kind::tax_letter);
    return kind == std::end(PRENEED_INTEREST_KINDS) ? PRENEED_INTEREST_KINDS[0] : *kind;
}

// Tells postings from other entries by the table's codes. A kind of interest missing from the
// table would not move the start of the next period.
bool is_preneed_interest(int code) {
    return std::ranges::count(PRENEED_INTEREST_KINDS, code, &preneed_interest_kind::code) != 0;
}

struct ledger_entry {
    packed_date date;
    double amount;  // as far as it bears interest
    bool posts_interest;
};

// A ledger's entries in the order of their dates.
class ledger {
public:
    explicit ledger(std::vector<ledger_entry> entries) : entries_(std::move(entries)) {
        // Accrual and the search for the last posting both rely on this order. Entries of the same
        // date keep the order they were given in.
        std::ranges::stable_sort(entries_, {}, &ledger_entry::date);
    }

    packed_date first_date() const { return entries_.empty() ? packed_date{} : entries_[0].date; }

    // Searches from the back, so it finds the latest posting by date; empty when interest was
    // never posted.
    std::optional<packed_date> last_posting() const {
        const auto posting = std::find_if(entries_.rbegin(), entries_.rend(),
                                          [](const auto& entry) { return entry.posts_interest; });
        return posting == entries_.rend() ? std::nullopt : std::optional(posting->date);
    }

    struct accrual {
        double interest;
        double average_balance;
    };

    // Each stretch of days with one balance is rounded to cents by itself. Entries up to the
    // start only build up the balance; those after the end have not happened yet.
    accrual accrue(packed_date start, packed_date end, double rate) const {
        const int end_day = date_to_days(end);
        int day = date_to_days(start);
        double balance = 0;
        double interest = 0;
        double balance_days = 0;
        const auto advance_to = [&](int next_day) {
            // Clamped at both ends: an entry before the start gives no days, and one after the end
            // gives only those up to the end. Since day moves along with it, no day is counted
            // twice.
            const int days = std::max(0, std::min(next_day, end_day) - day);
            interest += round_cents(days * (rate / PERCENT_DAYS_A_YEAR) * balance);
            balance_days += days * balance;
            day += days;
        };
        for (const ledger_entry& entry : entries_) {
            // The days up to an entry are charged on the old balance, so this must come before the
            // amount is added.
            advance_to(date_to_days(entry.date));
            balance += round_cents(entry.amount);
        }
        advance_to(end_day);
        return {round_cents(interest), balance_days / days_between(start, end)};
    }

private:
    std::vector<ledger_entry> entries_;
};

ledger ledger_of(std::span<const ar_transaction> transactions, bool interest_bears_interest) {
    std::vector<ledger_entry> entries;
    for (const ar_transaction& transaction : transactions) {
        const bool is_interest = transaction.code == CODE_INTEREST;
        const bool counts = !is_interest || interest_bears_interest;
        // Interest that bears none is entered with amount 0, not left out, because its date still
        // marks the last posting.
        entries.push_back({transaction.date, counts ? transaction.amount.value() : 0, is_interest});
    }
    return ledger(std::move(entries));
}

ledger ledger_of(std::span<const preneed_transaction> transactions) {
    std::vector<ledger_entry> entries;
    for (const preneed_transaction& transaction : transactions) {
        entries.push_back(
            {transaction.date, transaction.amount, is_preneed_interest(transaction.code)});
    }
    return ledger(std::move(entries));
}

}  // namespace

interest_result account_interest(const case_record& account, const location_record& location,
                                 std::span<const ar_transaction> transactions,
                                 packed_date to_date) {
    const double rate = account.sums.apr;
    if (rate == 0) {
        return {interest_refusal::no_rate};
    }
    // The due date already includes the days of grace. Nothing is charged up to and on that day.
    if (days_between(account.due_date, to_date) <= 0) {
        return {interest_refusal::grace_period};
    }
    const int options = location.interest_options;
    const ledger entries = ledger_of(transactions, (options & INTEREST_ON_INTEREST) != 0);
    // Matters for the first charge only. With a case date of 1 January and a due date of 31
    // January, a charge on 10 February covers 40 days with the option and 10 without it.
    const packed_date start = entries.last_posting().value_or(
        (options & INTEREST_FROM_CASE_DATE) != 0 ? account.case_date : account.due_date);
    if (days_between(start, to_date) <= 0) {
        return {interest_refusal::no_time_elapsed};
    }
    const auto [interest, average_balance] = entries.accrue(start, to_date, rate);
    // A balance in credit accrues negative interest, which is not posted. Exactly 0 passes as a
    // result without a refusal.
    if (interest < 0) {
        return {interest_refusal::nothing_owed};
    }
    const std::string explanation =
        expand_template(location.interest_template.view(), average_balance, start, rate);
    return {.amount = interest, .code = CODE_INTEREST, .explanation = text<44>(explanation)};
}

interest_result statement_interest(const case_record& account, const location_record& location,
                                   std::span<const ar_transaction> transactions,
                                   packed_date statement_date) {
    // account_interest alone would still charge for the days before the payment, when a balance
    // was open.
    if (round_cents(account.sums.balance) <= 0) {
        return {interest_refusal::nothing_owed};
    }
    return account_interest(account, location, transactions, statement_date);
}

interest_result contract_interest(const preneed_contract& contract, char finance_type,
                                  std::span<const preneed_transaction> transactions,
                                  packed_date end_date) {
    // Every finance type other than insurance uses the trust's rate.
    const double rate = finance_type == FINANCE_INSURANCE ? contract.finance.insurance.interest_rate
                                                          : contract.finance.trust.interest_rate;
    if (rate == 0) {
        return {interest_refusal::no_rate};
    }
    const ledger entries = ledger_of(transactions);
    // Without a posting the contract earns from its first transaction. Earlier interest always
    // counts in the balance here, unlike on an account.
    const packed_date start = entries.last_posting().value_or(entries.first_date());
    if (days_between(start, end_date) <= 0) {
        return {interest_refusal::no_time_elapsed};
    }
    // The tax letter decides only how the interest is posted, not how much it is.
    const preneed_interest_kind& kind = pn_tax_type(contract.interest_tax);
    return {.amount = entries.accrue(start, end_date, rate).interest,
            .code = kind.code,
            .explanation = text<44>(kind.explanation)};
}

}  // namespace qv::office
