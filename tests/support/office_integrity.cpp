/*
 * Reads an office's record files and lists where they contradict each other. The keys and numbers
 * of all cases are gathered first; each check then walks its files and looks up what the records
 * point at. A check adds a line for a fault and goes on, so one call reports the faults of all
 * files together. The checks share nothing but the case index and the list of faults, so their
 * order decides only the order of the lines.
 */
#include "support/office_integrity.h"

#include <cmath>
#include <map>
#include <set>

#include "office/files/folder_file.h"
#include "office/money.h"
#include "office/records/ar_transaction.h"
#include "office/records/case_detail_record.h"
#include "office/records/case_record.h"
#include "office/records/folder_record.h"
#include "office/records/inventory.h"
#include "office/records/preneed.h"
#include "office/records/survivor_record.h"
#include "office/records/todo_record.h"
#include "platform/base/strings.h"

namespace qv::testing {
namespace {

using namespace office;

// For the wording of faults only. Lookups compare the keys themselves, their bytes or str(), not
// this trimmed form.
template <std::size_t N>
std::string plain(const text<N>& field) {
    return std::string(field.trimmed());
}

std::string named(const case_key& key) {
    return format("%s/%s", plain(key.name).c_str(), plain(key.funeral_number).c_str());
}

// The cases of the office, and where a record may point at them.
struct case_index {
    // One pass over the cases fills both members, since records point at a case in two ways: most
    // by its key, contracts by its number. The index is a snapshot and does not see cases added
    // after it was made.
    explicit case_index(const record_station& records) {
        for (const case_record& head : records.all<case_record>()) {
            keys.push_back(head.key);
            ssn_numbers.insert(head.ssn_number);
        }
    }

    // Compares whole keys, name and funeral number together, so a record whose owner has the right
    // name and another number counts as having no case.
    bool has(const case_key& key) const { return std::ranges::find(keys, key) != keys.end(); }

    std::vector<case_key> keys;
    std::set<std::int32_t> ssn_numbers;
};

// Serves any record type whose `owner` is a case key. `kind` opens the line of the fault, as in
// "survivor of DOE, JANE/123 without its case".
template <class Record>
void check_owners(const record_station& records, const case_index& cases, const char* kind,
                  std::vector<std::string>& faults) {
    for (const Record& record : records.all<Record>()) {
        if (!cases.has(record.owner)) {
            faults.push_back(
                format("%s of %s without its case", kind, named(record.owner).c_str()));
        }
    }
}

// Apart from check_owners because a detail record has no `owner`: its own key is that of its case.
void check_details(const record_station& records, const case_index& cases,
                   std::vector<std::string>& faults) {
    for (const case_detail_record& detail : records.all<case_detail_record>()) {
        if (!cases.has(detail.key)) {
            faults.push_back("case details of " + named(detail.key) + " without their case");
        }
    }
}

// The folders file holds texts of many lengths, so it is walked with calls of its own.
void check_folders(const record_station& records, const case_index& cases,
                   std::vector<std::string>& faults) {
    folder_file folders(records.files().open(FILE_FOLDERS));
    std::string body;
    // GET_NEXT goes on from where the call before it stood, so both calls must go through the same
    // folder_file. Any status but BTRV_OK ends the walk, the end of the file among them.
    for (btrv_status status = folders.btrv_get(GET_FIRST, {}, body); status == BTRV_OK;
         status = folders.btrv_get(GET_NEXT, {}, body)) {
        // The owner and the index are taken from the key of the current record; the body is read
        // but not looked at.
        const auto folder = from_bytes<folder_record>(folders.key());
        if (!cases.has(folder.owner)) {
            faults.push_back(format("folder %d of %s without its case",
                                    static_cast<int>(folder.folder_index),
                                    named(folder.owner).c_str()));
        }
    }
}

void check_contracts(const record_station& records, const case_index& cases,
                     std::vector<std::string>& faults) {
    // Must be complete before the transactions are walked, or a line could be reported whose
    // contract merely comes later in the file.
    std::set<std::string> numbers;
    for (const preneed_contract& contract : records.all<preneed_contract>()) {
        numbers.insert(contract.contract_number.str());
        // A contract names its case by number and not by key, hence the set and not has().
        if (!cases.ssn_numbers.contains(static_cast<std::int32_t>(contract.case_id))) {
            faults.push_back(format("contract %s of %s without its case",
                                    plain(contract.contract_number).c_str(),
                                    plain(contract.name).c_str()));
        }
    }
    for (const preneed_transaction& line : records.all<preneed_transaction>()) {
        if (!numbers.contains(line.contract_number.str())) {
            faults.push_back(format("contract transaction %d without its contract %s",
                                    static_cast<int>(line.id),
                                    plain(line.contract_number).c_str()));
        }
    }
}

void check_merchandise(const record_station& records, const case_index& cases,
                       std::vector<std::string>& faults) {
    std::map<int, long> stock_of;  // by category id
    for (const category_record& category : records.all<category_record>()) {
        // Entering each category with 0 does two jobs: contains() then tells whether a category
        // exists, and a category without stock is held to 0 on hand.
        stock_of[category.id] = 0;
    }
    for (const stock_record& item : records.all<stock_record>()) {
        if (!stock_of.contains(item.category_id)) {
            faults.push_back(format("stock item %d without its category %d",
                                    static_cast<int>(item.id), static_cast<int>(item.category_id)));
        } else {
            // Only for a category that is known. The [] of a map would add a missing one, and a
            // later sale in that category would then pass unnoticed.
            stock_of[item.category_id] += item.quantity;
        }
    }
    for (const sale_record& sale : records.all<sale_record>()) {
        if (!stock_of.contains(sale.item.category_id)) {
            faults.push_back(format("sale %d without its category %d", static_cast<int>(sale.id),
                                    static_cast<int>(sale.item.category_id)));
        }
        // The inventory program also reserves for buyers that are no case; "Y" says it is one.
        const bool for_a_case = sale.service_type.trimmed() == "Y";
        // A reservation stands while it has a reserved date and no sold date. Once the item is
        // sold, its buyer is no longer looked up.
        if (for_a_case && !sale.reserved_date.is_zero() && sale.sold_date.is_zero() &&
            !cases.has({sale.buyer_name, sale.buyer_account})) {
            faults.push_back(format("reservation %d without its case %s/%s",
                                    static_cast<int>(sale.id), plain(sale.buyer_name).c_str(),
                                    plain(sale.buyer_account).c_str()));
        }
    }
    for (const category_record& category : records.all<category_record>()) {
        // Both walks are done by now. With two items of quantity 2 and 3 in stock, the category
        // must have 5 on hand.
        if (category.on_hand != stock_of[category.id]) {
            faults.push_back(format("category %s has %d on hand and %ld in stock",
                                    plain(category.number).c_str(),
                                    static_cast<int>(category.on_hand), stock_of[category.id]));
        }
    }
}

void check_balances(const record_station& records, std::vector<std::string>& faults) {
    // The bytes serve as the map's key, so two owners share a sum only if their keys are the same
    // byte for byte.
    std::map<std::string, double> sums;  // by the owner's bytes
    for (const ar_transaction& line : records.all<ar_transaction>()) {
        // Each amount is rounded before it is added, so that fractions of a cent do not pile up
        // over many lines.
        sums[std::string(as_characters(bytes_of(line.owner)))] += round_cents(line.amount);
    }
    constexpr double HALF_A_CENT = 0.005;
    for (const case_record& account : records.all<case_record>()) {
        if (account.status == STATUS_PAYOR_SUMMARY) {
            continue;  // it holds its payor's cases' sums, as they were when it was made
        }
        const double stored = account.sums.balance;
        // An account without transactions gets a sum of 0 here, so its stored balance must be 0
        // too.
        const double summed = sums[std::string(as_characters(bytes_of(account.key)))];
        // Sums of doubles are seldom exact, so less than half a cent apart counts as equal: 100.00
        // against 100.004 passes, against 100.01 it is a fault.
        if (std::abs(stored - summed) >= HALF_A_CENT) {
            faults.push_back(format("the balance of %s is %.2f and its transactions sum to %.2f",
                                    named(account.key).c_str(), stored, summed));
        }
    }
}

}  // namespace

// The index must come first, as nearly every check reads it. `set_by_hand` leaves out the balances
// alone; all other rules still hold for such a run.
std::vector<std::string> integrity_faults(const record_station& records, balances kept) {
    const case_index cases(records);
    std::vector<std::string> faults;
    check_details(records, cases, faults);
    check_owners<survivor_record>(records, cases, "survivor", faults);
    check_owners<ar_transaction>(records, cases, "transaction", faults);
    check_owners<todo_record>(records, cases, "to-do list", faults);
    check_folders(records, cases, faults);
    check_contracts(records, cases, faults);
    check_merchandise(records, cases, faults);
    if (kept == balances::summed) {
        check_balances(records, faults);
    }
    return faults;
}

}  // namespace qv::testing
