// The codes of account transactions and of a case's charge lines. They are the general-ledger
// accounts that the amounts are posted to.
#pragma once

namespace qv::office {

struct code_range {
    int first;
    int last;

    constexpr bool contains(int code) const { return code >= first && code <= last; }
};

inline constexpr int CODE_BALANCE_FORWARD = 1110;
inline constexpr int CODE_RECEIVED_AT_ARRANGEMENT = 1120;
inline constexpr int CODE_STATE_TAX = 2030;
inline constexpr int CODE_LOCAL_TAX = 2040;
inline constexpr int CODE_CASKET = 4710;
inline constexpr int CODE_VAULT = 4730;
inline constexpr int CODE_URN = 4740;
inline constexpr int CODE_BAD_DEBT = 7620;
inline constexpr int CODE_INTEREST = 8110;

inline constexpr code_range TRANSACTION_CODES{1000, 9999};
inline constexpr code_range ASSET_CODES{1000, 1999};
inline constexpr code_range CREDIT_CODES{1160, 1199};  // payments and credits
inline constexpr code_range SALES_CODES{4000, 4899};   // services and merchandise
inline constexpr code_range MERCHANDISE_CODES{4700, 4899};
inline constexpr code_range ALLOWANCE_CODES{4900, 4999};
inline constexpr code_range CASH_ADVANCE_CODES{9000, 9499};

constexpr bool is_tax_code(int code) {
    return code == CODE_STATE_TAX || code == CODE_LOCAL_TAX;
}

constexpr bool is_charge_code(int code) {
    return SALES_CODES.contains(code) || CASH_ADVANCE_CODES.contains(code);
}

// Interest on a preneed contract, by who pays the tax on it.
inline constexpr int CODE_PRENEED_INTEREST = 3100;
inline constexpr int CODE_PRENEED_INTEREST_FUNERAL_HOME = 3110;
inline constexpr int CODE_PRENEED_INTEREST_BENEFICIARY = 3120;
inline constexpr int CODE_PRENEED_INTEREST_ARRANGER = 3130;
inline constexpr int CODE_PRENEED_INTEREST_UNTAXED = 3200;

}  // namespace qv::office
