// The accounting page of a case (screen 5): the account's header, and the list of its
// transactions with their running balances, on which transactions are added, changed and
// deleted, interest is posted and the account's notes are kept.
#pragma once

#include <functional>

#include "reclib/accounts/ar_account.h"
#include "reclib/entry/field_table.h"

namespace qv::reclib {

// Clears the screen for the page and draws its frame, heads and rules.
void draw_ar_frame(display& ui);

// Runs the page over the loaded account until a key ends it. `store_sums` writes the case's sums
// to its stored record; it runs after every change to the account's transactions, so that the
// stored balance is the sum of the stored transactions whatever happens next.
key_code run_ar_page(record_program& app, ar_account& account,
                     const std::function<void()>& store_sums);

// How a visit to the page ended.
enum class ar_visit { not_opened, abandoned, deleted, kept };

// Opens the case's account (offering its balance forward), runs the page and leaves the case's
// header as the way out requires: F3 puts it back as it was, status D deletes every transaction
// once the user agrees. `store_sums` runs as soon as opening has changed the sums, after every
// change on the page and after a delete-all, so that the stored balance is always the sum of the
// stored transactions.
ar_visit visit_ar_page(record_program& app, const std::function<void()>& store_sums);
// The same for the account filed under `owner`, which a case renamed since it was stored keeps
// until it is saved.
ar_visit visit_ar_page(record_program& app, const office::case_key& owner,
                       const std::function<void()>& store_sums);

// A transaction's line as the account and a contract's ledger show it: date, explanation, code,
// amount and the running balance after it.
void draw_ledger_line(record_program& app, int row, office::packed_date date,
                      std::string_view explanation, int code, double amount, double balance);
// The two rows that tell the keys of such a list.
void draw_ledger_keys(record_program& app);

// Edits the case's four notes on its account in a window (screen 6).
void ar_notes_window(record_program& app);

// The tables of screens 5, 6 and 20.
field_table ar_page_fields(record_program& app, sub_screen list);
field_table ar_notes_fields(record_program& app);
field_table ar_transaction_fields(record_program& app, office::ar_transaction& transaction,
                                  char& tax_flag);

}  // namespace qv::reclib
