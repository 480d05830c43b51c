/*
 * Lists a case's contracts in a window and carries re-keying and deletion through the contract and
 * transaction files. list_contracts builds a table, contract_window removes entries from that same
 * table as the user deletes contracts, and the saving or deleting of a case then acts on what is
 * left in it. The entries hold record positions, so each later step reads the contract again
 * before it updates or deletes it. Both of the case-wide operations share one path: open the
 * files, list, wait for a pick, act.
 */
#include "case/preneed/contract_list.h"

#include "office/dates.h"
#include "office/files/catalogue.h"
#include "office/money.h"
#include "office/texts.h"

namespace qv::cases {

using namespace office;
using namespace reclib;

namespace {

// The edges at rows 5 and 16 leave rows 6 to 15, ten lines for the ten contracts of MAX_CONTRACTS.
// A higher limit needs a taller window.
constexpr box LIST_WINDOW = {23, 5, 56, 16};
constexpr int FIRST_LINE_ROW = 6;

// The precisions keep the prints within the nine and four characters of the fields, and the
// padding lines them up under the caption of the window.
std::string contract_line(const contract_entry& entry) {
    const preneed_contract& contract = entry.contract;
    return format("%9.9s %s %s %4.4s", contract.contract_number.raw().data(),
                  date_to_text(contract.date).c_str(), amount_cell(entry.value, 8).c_str(),
                  contract.finance_code.raw().data());
}

void pn_delete_transactions(case_program& app, contract_ledger_file& ledger,
                            const std::vector<positioned<preneed_transaction>>& transactions) {
    // The positions were collected beforehand, so deleting does not disturb a walk through the
    // file. Each record is read first to make it the current one, which is what the delete
    // removes.
    for (const auto& transaction : transactions) {
        preneed_transaction stored;
        if (ledger.btrv_get_direct(transaction.position, stored) != BTRV_OK) {
            app.show_message(format("Error getting P/N transaction - %d", ledger.status()));
            return;
        }
        if (ledger.btrv_delete() != BTRV_OK) {
            app.show_message(format("Error deleting P/N transaction - %d", ledger.status()));
            return;
        }
    }
}

// The list window over the contracts. Only its rows change as the user works in it.
class contract_window {
public:
    contract_window(case_program& app, contract_file& contracts, contract_ledger_file& ledger,
                    std::vector<contract_entry>& table)
        : app_(app), contracts_(contracts), ledger_(ledger), table_(table) {}

    std::optional<int> run();

private:
    int count() const { return static_cast<int>(table_.size()); }
    void draw();
    void select(int index);
    // False when no contract is left.
    bool remove();

    case_program& app_;
    contract_file& contracts_;
    contract_ledger_file& ledger_;
    // The caller's own vector: contracts deleted in the window are gone from it when run()
    // returns.
    std::vector<contract_entry>& table_;
    // The highlighted line, which must be a valid index whenever select() is called.
    int current_ = 0;
};

void contract_window::draw() {
    // Draws the window anew each time, so that a list shortened by a deletion leaves no old line
    // behind.
    app_.draw_window(LIST_WINDOW);
    app_.print_at(LIST_WINDOW.top - 1, LIST_WINDOW.left, " Contract    Date    Value   Fnce ",
                  ATTR_CAPTION);
    for (int index = 0; index < count(); ++index) {
        app_.print_at(FIRST_LINE_ROW + index, LIST_WINDOW.left + 1, contract_line(table_[index]),
                      ATTR_TEXT);
    }
}

void contract_window::select(int index) {
    const int width = LIST_WINDOW.right - LIST_WINDOW.left + 1;
    app_.highlight(FIRST_LINE_ROW + current_, LIST_WINDOW.left, width, false);
    // Wraps round at both ends. With three contracts, Up from 0 gives (-1 + 3) % 3 = 2 and Down
    // from 2 gives 3 % 3 = 0. The table must not be empty, or this would divide by zero.
    current_ = (index + count()) % count();
    app_.highlight(FIRST_LINE_ROW + current_, LIST_WINDOW.left, width, true);
}

bool contract_window::remove() {
    app_.clear_row(PROMPT_ROW);
    const answer given = app_.ask_yes_no(
        PROMPT_ROW, "Are you sure you want to DELETE this P/N Contract? (Y/N) ", asking::strict);
    if (given == answer::yes) {
        app_.put_string_attr("Y", ATTR_BRIGHT);
        pn_delete_contract(app_, contracts_, ledger_, table_[current_].position);
        table_.erase(table_.begin() + current_);
        app_.print_row(LAST_ROW, "DELETED!");
    } else {
        app_.put_string_attr("N", ATTR_BRIGHT);
        app_.print_row(LAST_ROW, "NOT DELETED!");
    }
    app_.wait_seconds(1.0);
    app_.clear_row(PROMPT_ROW);
    app_.clear_row(LAST_ROW);
    // Must come before the lines below, which need at least one contract to select.
    if (table_.empty()) {
        return false;
    }
    // Keeps the index in range before select() uses it. After deleting the last of three
    // contracts, 2 becomes 1; after deleting the first, 0 stays and names the next contract.
    current_ = std::min(current_, count() - 1);
    draw();
    select(current_);
    return true;
}

std::optional<int> contract_window::run() {
    draw();
    select(0);
    for (;;) {
        app_.park_cursor();
        switch (app_.get_key()) {
            case KEY_UP: select(current_ - 1); break;
            case KEY_DOWN: select(current_ + 1); break;
            case KEY_ENTER:
            case KEY_F2: return current_;
            case KEY_F3: return std::nullopt;
            case KEY_DEL:
                if (!remove()) {
                    return std::nullopt;
                }
                break;
            case KEY_INS:
                if (count() >= MAX_CONTRACTS) {
                    app_.show_briefly(PROMPT_ROW,
                                      "Sorry, you may only have 10 PRENEED Arrangements.", 1.0);
                    break;
                }
                // One past the last index stands for a new contract: with three listed, the result
                // is 3.
                return count();
            default: break;
        }
    }
}

// Opens both files of the contracts for `use`. False after a message.
template <class Use>
bool with_contract_files(case_program& app, Use use) {
    // Takes the result of the inner opening, so it is true only when both files were opened.
    bool opened = false;
    static_cast<void>(app.with_file<preneed_contract>([&](contract_file& contracts) {
        opened = app.with_file<preneed_transaction>(
            [&](contract_ledger_file& ledger) { use(contracts, ledger); });
    }));
    return opened;
}

// Lets the user pick any of the contracts filed under `case_id`, then runs `act` on each.
template <class Act>
void for_each_contract_once_picked(case_program& app, std::uint32_t case_id, Act act) {
    static_cast<void>(
        with_contract_files(app, [&](contract_file& contracts, contract_ledger_file& ledger) {
            std::vector<contract_entry> table;
            // The table is complete before `act` runs. Re-keying moves a contract to another place
            // in the index by case, which would upset a walk still under way there.
            if (!list_contracts(app, contracts, ledger, case_id, table) || table.empty()) {
                return;
            }
            const covered_screen covered(app);
            // Which contract was picked does not matter: the pick serves as consent for the whole
            // table, and Ins counts as one too. After F3, or once the last contract is deleted,
            // `act` is not run.
            if (!pn_contract_list(app, contracts, ledger, table)) {
                return;
            }
            for (const contract_entry& entry : table) {
                act(contracts, ledger, entry);
            }
        }));
}

}  // namespace

std::vector<positioned<preneed_transaction>> pn_load_transactions(case_program& app,
                                                                  contract_ledger_file& ledger,
                                                                  const text<9>& contract_number,
                                                                  double& total) {
    std::vector<positioned<preneed_transaction>> transactions;
    if (ledger.read_run(PN_BY_CONTRACT, contract_number, transactions) != BTRV_OK) {
        app.show_message(format("Error finding records - %d", ledger.status()));
    }
    total = 0;
    for (const auto& transaction : transactions) {
        // Amounts are stored as floats, so each is rounded to cents before it is added, and the
        // sum is rounded again. A stored 19.99 is really about 19.9899998 and counts as 19.99,
        // which keeps small errors from piling up.
        total = round_cents(total + round_cents(transaction.record.amount));
    }
    app.clear_row(LAST_ROW);
    app.print_at(LAST_ROW, 1,
                 format("%d Preneed Transactions found for Contract: %.9s",
                        static_cast<int>(transactions.size()), contract_number.raw().data()),
                 ATTR_TEXT);
    // Holds the count on the screen for a tenth of a second for each contract loaded.
    app.wait_seconds(0.1);
    app.clear_row(LAST_ROW);
    return transactions;
}

bool list_contracts(case_program& app, contract_file& contracts, contract_ledger_file& ledger,
                    std::uint32_t case_id, std::vector<contract_entry>& table) {
    table.clear();
    const le<std::uint32_t> key = case_id;
    contract_entry entry;
    // The first read finds the start of the contracts under the key and the later ones step on
    // from there. The size is tested first, so nothing is read once the table holds ten.
    for (btrv_operation step = GET_FIRST;
         table.size() < MAX_CONTRACTS &&
         contracts.btrv_get(step + WITHIN_RUN, CONTRACT_BY_CASE_ID, key, entry.contract) == BTRV_OK;
         step = GET_NEXT) {
        // Asked for straight after the read, while this contract is the file's current record.
        entry.position = contracts.btrv_get_position();
        if (entry.position == NO_POSITION) {
            app.show_file_error("Error getting position in", contracts);
            return false;
        }
        // Only the total is wanted here; it goes into entry.value, and the transactions themselves
        // are dropped.
        static_cast<void>(
            pn_load_transactions(app, ledger, entry.contract.contract_number, entry.value));
        table.push_back(entry);
    }
    return true;
}

std::optional<int> pn_contract_list(case_program& app, contract_file& contracts,
                                    contract_ledger_file& ledger,
                                    std::vector<contract_entry>& table) {
    return contract_window(app, contracts, ledger, table).run();
}

void pn_rekey_contract(case_program& app, contract_file& contracts, record_position position) {
    preneed_contract contract;
    if (contracts.btrv_get_direct(position, contract) != BTRV_OK) {
        app.show_message(format("Error getting P/N contract - %d", contracts.status()));
        return;
    }
    // The new key comes from the case in hand, so current_case must already hold the changed
    // number. The other fields go back as they were read.
    contract.case_id = static_cast<std::uint32_t>(digits_to_long(app.current_case.ssn.raw()));
    if (contracts.btrv_update(contract) != BTRV_OK) {
        app.show_message(format("Error updating P/N contract - %d", contracts.status()));
    }
}

void pn_delete_contract(case_program& app, contract_file& contracts, contract_ledger_file& ledger,
                        record_position position) {
    preneed_contract contract;
    if (contracts.btrv_get_direct(position, contract) != BTRV_OK) {
        app.show_message(format("Error getting P/N contract - %d", contracts.status()));
        return;
    }
    double total = 0;
    // The transactions are found through the contract's number, so the contract has to be read
    // before them.
    pn_delete_transactions(app, ledger,
                           pn_load_transactions(app, ledger, contract.contract_number, total));
    // Reads the contract again so that it is the current record at the moment of the delete.
    if (contracts.btrv_get_direct(position, contract) != BTRV_OK ||
        contracts.btrv_delete() != BTRV_OK) {
        app.show_message(format("Error deleting P/N contract - %d", contracts.status()));
    }
}

// `filed_case_id` is the key from before the change and finds the contracts; pn_rekey_contract
// supplies the new one.
void rekey_contracts(case_program& app, std::uint32_t filed_case_id) {
    app.print_row(PROMPT_ROW, "Finding PRENEED records...");
    bool announced = false;
    for_each_contract_once_picked(
        app, filed_case_id,
        [&](contract_file& contracts, contract_ledger_file&, const contract_entry& entry) {
            // The exchange returns the old value, so the notice is printed for the first contract
            // alone, and not at all when there is none or the user backs out.
            if (!std::exchange(announced, true)) {
                app.print_row(LAST_ROW, "Updating PRENEED records...");
            }
            pn_rekey_contract(app, contracts, entry.position);
        });
    app.clear_row(PROMPT_ROW);
    app.clear_row(LAST_ROW);
}

void delete_contracts(case_program& app, std::uint32_t case_id) {
    bool announced = false;
    // Contracts that the user already deleted in the list window are no longer in the table, so
    // this acts on the remaining ones.
    for_each_contract_once_picked(
        app, case_id,
        [&](contract_file& contracts, contract_ledger_file& ledger, const contract_entry& entry) {
            if (!std::exchange(announced, true)) {
                app.print_row(LAST_ROW, "Deleting Pre-Need records...");
            }
            pn_delete_contract(app, contracts, ledger, entry.position);
        });
}

}  // namespace qv::cases
