// A contract's ledger on the preneed page (rows 11-20): its transactions with their running
// balances, added, changed and deleted in an entry window (screen 23), and its interest posted.
// Every change is filed at once, so the file holds what the page shows however the page is left.
#pragma once

#include <functional>
#include <vector>

#include "case/preneed/preneed_page.h"
#include "office/accounting/interest.h"
#include "reclib/ledger/ledger_window.h"

namespace qv::cases {

// The most transactions that a contract has.
inline constexpr int MAX_CONTRACT_TRANSACTIONS = 200;

class contract_ledger {
public:
    contract_ledger(case_program& app, contract_ledger_file& file, contract_visit& visit);

    // When the page's entry starts: draws the lines, a long ledger's last six, and selects the
    // first one shown.
    void open();
    // Runs the list until a key that it does not keep; the page acts on that key.
    key_code pn_screen(std::string_view help_line);
    // A transaction added during this visit is still on file, so the contract must be stored.
    bool has_added() const { return !added_ids_.empty(); }
    // Deletes the transactions added during this visit, for a contract that can no longer be
    // stored.
    void withdraw_added();

private:
    int count() const { return static_cast<int>(visit_.transactions.size()); }
    // The number that new transactions are filed under: the stored contract's, since storing
    // the page takes all of them to the number on the page.
    text<9> ledger_number() const;

    void pn_draw_line(int index);
    void draw_lines();
    void draw_hints(std::string_view help_line);
    void highlight(bool on);
    void move(const std::function<bool(reclib::ledger_window&)>& step);
    void select(int index);

    // Each returns false when the list must end.
    bool act_on(key_code key);
    bool move_by(key_code key);
    bool add();
    bool change();
    bool remove();
    bool post_interest();

    // Files a new transaction on the free place after the last. False after a message.
    bool append(office::preneed_transaction transaction);
    // Runs the entry window until F1 files the transaction (a new one is appended, a changed
    // one written over its stored form) or F3 drops it. False when it was dropped; `failed`
    // tells that filing failed.
    bool enter(office::preneed_transaction& transaction, std::string_view caption, bool is_new,
               bool& failed);
    bool store_change(const office::preneed_transaction& transaction);
    // Nothing when it cannot be calculated, after a message.
    office::interest_result pn_interest(office::packed_date end_date);
    // With no interest, an entry with only the contract's number and the date.
    office::preneed_transaction interest_entry(office::packed_date date,
                                               const office::interest_result& interest) const;
    void show_failure(int index);

    case_program& app_;
    contract_ledger_file& file_;
    contract_visit& visit_;
    reclib::ledger_window window_;
    std::vector<std::int32_t> added_ids_;
};

// The table of screen 23, over the transaction in hand.
reclib::field_table pn_transaction_fields(office::preneed_transaction& transaction);

}  // namespace qv::cases
