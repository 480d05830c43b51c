// A case's account while a record program has it open: every transaction of the case with its
// place in the AR file, the balance forward first and the others in the order of their dates.
#pragma once

#include <vector>

#include "office/files/record_file.h"
#include "office/records/ar_transaction.h"
#include "reclib/record_program.h"

namespace qv::reclib {

// Room on the list: a new transaction and its two tax lines must leave at most this many.
inline constexpr int MAX_AR_TRANSACTIONS = 199;

// What F3 on the accounting page puts back as it was.
struct ar_header {
    office::case_key key{};
    char status{};
    office::address_block bill_to_address{};
    text<30> bill_to_name{};
    std::int16_t statements_printed = 0;
    std::int16_t reminder_level = 0;
    office::packed_date due_date{};

    void put_back(record_program& app) const;
};

// What the header holds now.
ar_header ar_snapshot_header(const record_program& app);

class ar_account {
public:
    // The account filed under `owner`, by default the key of the case in hand.
    explicit ar_account(record_program& app);
    ar_account(record_program& app, const office::case_key& owner);
    ar_account(const ar_account&) = delete;
    ar_account& operator=(const ar_account&) = delete;
    ~ar_account();
    // Closes the AR file, which a load opens.
    void ar_close();

    // The number of transactions, 0 after a message, or -1 when the user would not have the
    // account opened. With `create`, a case without transactions is offered its balance forward.
    int ar_load_transactions(bool create);

    // After "D" in the status: deletes every transaction once the user agrees. `status_before`
    // comes back when he does not.
    void ar_confirm_delete_all(char status_before);
    // Deletes every transaction. The sums then describe those that could not be deleted, if any.
    // True when none is left.
    bool ar_delete_all();

    int count() const { return static_cast<int>(lines.size()); }
    // The sum of the transactions before `index`, and with it.
    double balance_before(int index) const;
    double balance_after(int index) const { return balance_before(index + 1); }
    std::vector<office::ar_transaction> transactions() const;
    // Whether a transaction after the balance forward writes the account off as a bad debt.
    bool has_bad_debt() const;
    // Whether a transaction is not yet in the bookkeeping files.
    bool has_unposted() const;

    // The key that the transactions are filed under: the case's as stored, whatever the case in
    // hand is called until it is saved.
    const office::case_key owner;
    office::record_file<office::ar_transaction> file;
    std::vector<office::positioned<office::ar_transaction>> lines;
    bool written_off = false;  // a bad-debt transaction was met
    office::packed_date last_payment{};

private:
    bool create_balance_forward();
    void recompute_sums();

    record_program& app_;
    bool open_ = false;
};

}  // namespace qv::reclib
