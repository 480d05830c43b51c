// What a statement and an envelope look like on paper, for one account in the location's form:
// a preprinted continuous form (10) or a plain-paper layout (20, 40, 50, 55; any other number
// prints as 20 without the A/R number), continuation pages, the foot with its payment request
// or paid-in-full note and the reminder lines, and all copies the account asks for.
#pragma once

#include <string>
#include <vector>

#include "ar/statements/statement_printer.h"
#include "office/records/ar_transaction.h"
#include "office/records/case_detail_record.h"
#include "office/records/case_record.h"
#include "office/records/location_record.h"
#include "office/records/master_record.h"

namespace qv::ar {

inline constexpr int FORM_PREPRINTED = 10;
inline constexpr int FORM_PLAIN = 20;
inline constexpr int FORM_SPACIOUS = 40;
inline constexpr int FORM_HEADED = 50;
inline constexpr int FORM_HEADED_NUMBERED = 55;

// Everything one statement prints.
struct statement {
    office::case_record account{};  // a payor summary account has status C
    office::bill_to_block bill_to{};
    office::location_record location{};                // of the account printed
    std::vector<office::ar_transaction> transactions;  // in the order printed
    office::packed_date date{};                        // the statement date
    office::master_record reminder_texts{};
    // Of the account's own transactions; for a payor, of the case collected last.
    bool has_bad_debt = false;  // a transaction with the write-off code
    office::packed_date last_payment{};
    // The reminder set follows the days since the last payment rather than the level.
    bool reminders_by_payment_age = false;
};

// From the account's transactions: the write-off flag and the date of the last payment.
void note_payments(statement& printed, const std::vector<office::ar_transaction>& transactions);

enum class run_decision { go_on, stop };

// All copies of the statement. Stops when the user quits at a question.
run_decision print_statement(const statement& printed, statement_printer& printer);
// One envelope to the bill-to party; S at the question skips it.
run_decision print_envelope(const office::bill_to_block& bill_to, statement_printer& printer);

// The case name first name first, without trailing blanks.
std::string case_name_first_last(const office::case_record& account);
// The bill-to name likewise.
std::string addressee_name(const office::bill_to_block& bill_to);

}  // namespace qv::ar
