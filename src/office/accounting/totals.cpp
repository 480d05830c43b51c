/*
 * Files each transaction's amount in the account's balance and under one of its totals, then
 * derives the status letter from the result. A table maps code ranges to totals, and adding and
 * removing share one routine that differs only in direction. apply_ar_change runs the whole
 * sequence for one edit, while refile_ar_totals replays a list when the stored balance disagrees
 * with it. Amounts are rounded to cents at each step, which lets balances be compared exactly.
 */
#include "office/accounting/totals.h"

#include "office/dates.h"
#include "office/money.h"
#include "office/texts.h"

namespace qv::office {
namespace {

// One of the account's totals. Those of negative amounts are kept positive.
struct total {
    le<double> case_sums::*sum;
    // Multiplies the amount, so a payment of -25.00 raises account_credits by 25.00.
    int sign;
};

constexpr total CHARGES{&case_sums::account_charges, +1};
constexpr total CREDITS{&case_sums::account_credits, -1};

struct filing_rule {
    code_range codes;
    total filed_under;
};

constexpr code_range only(int code) {
    return {code, code};
}

// clang-format off
constexpr filing_rule FILING_RULES[] = {
    {ALLOWANCE_CODES,                    {&case_sums::account_allowances, -1}},
    {SALES_CODES,                        CHARGES},
    {CASH_ADVANCE_CODES,                 CHARGES},
    {CREDIT_CODES,                       CREDITS},
    {only(CODE_BALANCE_FORWARD),         CREDITS},
    {only(CODE_RECEIVED_AT_ARRANGEMENT), CREDITS},
    {only(CODE_BAD_DEBT),                CREDITS},
    {only(CODE_LOCAL_TAX),               {&case_sums::account_local_tax, +1}},
    {only(CODE_STATE_TAX),               {&case_sums::account_state_tax, +1}},
    {only(CODE_INTEREST),                {&case_sums::finance_charges, +1}},
};
// clang-format on

std::optional<total> total_for(int code) {
    // The first matching row wins, so the order matters if two ranges overlap.
    for (const filing_rule& rule : FILING_RULES) {
        if (rule.codes.contains(code)) {
            return rule.filed_under;
        }
    }
    return std::nullopt;
}

// `direction` is +1 to put the transaction in and -1 to take it out of the same total again.
case_sums file_amount(case_sums sums, const ar_transaction& transaction, int direction) {
    const double amount = round_cents(transaction.amount);
    // Matters only for codes outside the table. A code up to ASSET_CODES.last is a credit even
    // with a positive amount: 10.00 then raises the balance by 10.00 and lowers account_credits by
    // 10.00.
    const bool looks_like_credit = amount < 0 || transaction.code <= ASSET_CODES.last;
    const total kind = total_for(transaction.code).value_or(looks_like_credit ? CREDITS : CHARGES);
    sums.balance += direction * amount;
    sums.*kind.sum += direction * kind.sign * amount;

    // The rates below are taken from `sums` because `rounded` would already hold 6.88.
    case_sums rounded = round_sums(sums, 2);
    // Tax rates such as 6.875 need their third place, or the memorandum's tax would change.
    rounded.state_tax_rate = round_places(sums.state_tax_rate, 3);
    rounded.local_tax_rate = round_places(sums.local_tax_rate, 3);
    return rounded;
}

}  // namespace

bool has_bookkeeping(const location_record& location) {
    return !is_blank(location.company_id);
}

bool is_known_ar_code(int code) {
    return total_for(code).has_value();
}

case_sums add_ar_amount(const case_sums& sums, const ar_transaction& transaction) {
    return file_amount(sums, transaction, +1);
}

case_sums remove_ar_amount(const case_sums& sums, const ar_transaction& transaction) {
    return file_amount(sums, transaction, -1);
}

case_sums refile_ar_totals(case_sums sums, const std::vector<ar_transaction>& transactions) {
    double balance = 0;
    for (const ar_transaction& transaction : transactions) {
        balance = round_cents(balance + round_cents(transaction.amount));
    }
    // With no transactions there is nothing to rebuild from, so the stored sums stand.
    if (transactions.empty() || balance == round_cents(sums.balance)) {
        return sums;
    }
    for (le<double> case_sums::*const total :
         {&case_sums::finance_charges, &case_sums::account_credits, &case_sums::account_allowances,
          &case_sums::account_charges, &case_sums::account_state_tax,
          &case_sums::account_local_tax}) {
        sums.*total = 0;
    }
    // Amounts of 100.00, -40.00 under a credit code and 15.00 under a sales code end with balance
    // 75.00, credits 40.00 and charges 15.00.
    sums.balance = round_cents(transactions.front().amount);
    for (auto later = transactions.begin() + 1; later != transactions.end(); ++later) {
        sums = add_ar_amount(sums, *later);
    }
    return sums;
}

char account_status(const case_record& account, const location_record& location, bool written_off) {
    const bool waits_for_posting = has_bookkeeping(location) && account.unposted_flag != 0;
    // An open balance outranks a write-off: the bad-debt letter needs a zero balance and nothing
    // waiting for posting.
    if (waits_for_posting || round_cents(account.sums.balance) != 0) {
        return account.is_payor_account() ? STATUS_PAYOR_RECEIVABLE : STATUS_RECEIVABLE;
    }
    if (written_off) {
        return STATUS_BAD_DEBT;
    }
    // Where the location does not mark settled accounts, the letter the account already has stays.
    return location.mark_settled != 0 ? STATUS_SETTLED : account.status;
}

std::vector<int> apply_ar_change(case_record& account, bool& written_off,
                                 const location_record& location, const ar_change& change) {
    std::vector<int> unknown_codes;
    if (change.added) {
        account.sums = add_ar_amount(account.sums, *change.added);
        if (change.added->is_unposted()) {
            account.unposted_flag = 1;
        }
        written_off = written_off || change.added->code == CODE_BAD_DEBT;
        unknown_codes.push_back(change.added->code);
    }
    if (change.removed) {
        account.sums = remove_ar_amount(account.sums, *change.removed);
        // A changed transaction that keeps an unknown code puts it in the list twice.
        unknown_codes.push_back(change.removed->code);
    }
    // Must follow the changes above, since it reads the new balance and unposted flag.
    account.status = account_status(account, location, written_off);
    std::erase_if(unknown_codes, is_known_ar_code);
    return unknown_codes;
}

// Day 30 is still current and day 31 is over_30_days. A case date later than today gives a
// negative count and is current.
account_age age_of_account(packed_date case_date, packed_date today) {
    const int days = days_between(case_date, today);
    return days <= 30   ? account_age::current
           : days <= 60 ? account_age::over_30_days
           : days <= 90 ? account_age::over_60_days
                        : account_age::over_90_days;
}

}  // namespace qv::office
