/*
 * Stores a fixed set of linked cases in an office's record files, by plain inserts and, for
 * categories, stock and sales, by the program's own save functions. Records that others refer to
 * go in first: the doctor and the pastor before the case that names their ids, and each case
 * before the survivors, folder or reservation that carry its key. The reservation takes the first
 * stock record in the file, so the office should have no stock beforehand.
 */
#include "support/small_office.h"

#include "office/files/folder_file.h"
#include "office/inventory/stock_movements.h"
#include "office/records/ar_transaction.h"
#include "office/records/folder_record.h"
#include "office/records/notecards.h"
#include "office/records/preneed.h"
#include "office/records/survivor_record.h"
#include "office/records/todo_record.h"

namespace qv::testing {
namespace {

using namespace office;

constexpr packed_date CASE_DAY{1, 11, 2026};

// `sequence` numbers the survivors within one case, so the second survivor of the same owner gets
// 2.
void add_survivor(const test_office& office, const case_key& owner, std::string_view name,
                  std::uint8_t sequence) {
    survivor_record survivor{};
    survivor.owner = owner;
    survivor.name = text<35>::padded(name);
    survivor.relationship = text<2>("SO");
    survivor.deceased_mark = 'N';
    survivor.sequence = sequence;
    office.records.insert(survivor);
}

// The contract is tied to its case by number, not by case key: `case_id` has to equal the
// `ssn_number` of the preneed case. The two payments come to 1250 of a value of 5000, which leaves
// 3750.
void add_contract(const test_office& office, std::string_view name, std::uint32_t case_id) {
    preneed_contract contract{};
    contract.name = text<30>::padded(name);
    contract.case_id = case_id;
    contract.contract_number = text<9>::padded("PN-001");
    contract.date = CASE_DAY;
    contract.value = 5000;
    office.records.insert(contract);
    for (const float amount : {1000.0F, 250.0F}) {
        preneed_transaction line{};
        line.contract_number = contract.contract_number;
        line.date = CASE_DAY;
        line.code = 1160;  // a payment
        line.amount = amount;
        line.explanation = text<44>::padded("Payment");
        office.records.insert(line);
    }
}

// A casket of two serial-numbered items, one of them reserved for `buyer`, and a vault of five.
void add_merchandise(const test_office& office, const case_key& buyer) {
    const file_table& files = office.records.files();
    category_record casket = new_category();
    casket.number = text<4>::padded("C1");
    casket.short_name = text<26>::padded("OAK CASKET");
    casket.price = 2400;
    // A failed assertion returns from this function only; fill_small_office() goes on, and the
    // test counts as failed.
    ASSERT_TRUE(save_category(files, casket, true).ok());
    for (const char* serial : {"OAK-0001", "OAK-0002"}) {
        stock_record item{};
        item.serial_number = text<15>::padded(serial);
        item.location = 1;
        item.quantity = 1;
        item.received_date = CASE_DAY;
        item.cost = 1200;
        item.price = 2400;
        ASSERT_TRUE(save_stock(files, stock_mode::new_item, casket, item).ok());
    }
    // Read back so that the reservation holds an item as the file stores it. At this point just
    // the two caskets are in stock; once the vaults are added, the first record could be of the
    // wrong category.
    std::vector<stock_record> items = office.records.all<stock_record>();
    ASSERT_FALSE(items.empty());
    sale_record reservation{};
    reservation.item = items.front();
    reservation.buyer_name = buyer.name;
    reservation.buyer_account = buyer.funeral_number;
    reservation.service_type = text<2>::padded("Y");  // for a funeral case
    reservation.location = 1;
    reservation.reserved_date = CASE_DAY;
    ASSERT_TRUE(save_sale(files, sale_kind::from_stock, casket, reservation).ok());

    category_record vault = new_category();
    vault.number = text<4>::padded("V1");
    vault.short_name = text<26>::padded("CONCRETE VAULT");
    vault.tracking = TRACKING_QUANTITY;
    vault.minimum = 2;
    ASSERT_TRUE(save_category(files, vault, true).ok());
    // Five vaults share one record under the common group serial, where each casket has a record
    // of its own. Five is above the minimum of 2 set in the category.
    stock_record group{};
    group.serial_number = QUANTITY_GROUP_SERIAL;
    group.location = 1;
    group.quantity = 5;
    group.received_date = CASE_DAY;
    group.cost = 300;
    ASSERT_TRUE(save_stock(files, stock_mode::new_item, vault, group).ok());
}

}  // namespace

// The case's balance and its one ledger line both come from `amount`, so they start out equal.
// `fill` runs after the defaults and may override them, but a filler that changes `sums.balance`
// leaves the ledger line as it was.
case_key add_open_account(const test_office& office, std::string_view name,
                          std::string_view funeral_number, float amount,
                          const test_office::case_filler& fill) {
    const case_key key =
        office.add_case(name, funeral_number, [&](case_record& head, case_detail_record& detail) {
            head.status = STATUS_RECEIVABLE;
            head.case_date = CASE_DAY;
            head.death_date = CASE_DAY;
            head.sums.balance = amount;
            head.sums.memorandum_total = amount;
            detail.bill_to.name = text<30>::padded("FAMILY OF " + std::string(name));
            if (fill) {
                fill(head, detail);
            }
        });
    ar_transaction forward{};
    forward.owner = key;
    forward.date = CASE_DAY;
    forward.explanation = text<44>::padded("Balance forward from memorandum of charges.");
    forward.amount = amount;
    forward.code = CODE_BALANCE_FORWARD;
    forward.posted = POSTED;
    office.records.insert(forward);
    return key;
}

void fill_small_office(const test_office& office) {
    doctor_record doctor{};
    doctor.name = text<30>::padded("WELBY, MARCUS");
    // Keep the record that insert() returns: its id goes into the first case below.
    doctor = office.records.insert(doctor);
    clergy_record pastor{};
    pastor.name = text<30>::padded("BROWN, FATHER");
    pastor = office.records.insert(pastor);

    const case_key doe = add_open_account(
        office, "DOE, JANE", "26-001", 4200.00F, [&](case_record&, case_detail_record& detail) {
            detail.nosology.attending_doctor = {doctor.name, doctor.id};
            detail.clergy[0] = {pastor.name, pastor.id};
            // Mark 3 goes with the note stored below under `folder_index` 3; the two numbers have
            // to change together.
            detail.folder_marks[3] = 1;
        });
    add_survivor(office, doe, "DOE, JOHN", 1);
    add_survivor(office, doe, "DOE, MARY", 2);
    todo_record todo{};
    todo.owner = doe;
    todo.needed.fill(1);
    office.records.insert(todo);
    folder_file folders(office.records.files().open(FILE_FOLDERS));
    EXPECT_EQ(folders.btrv_insert({.folder_index = 3, .owner = doe}, "Flowers from the lodge."),
              BTRV_OK);

    const case_key roe = add_open_account(office, "ROE, RICHARD", "26-002", 950.00F);
    add_survivor(office, roe, "ROE, ANN", 1);
    add_merchandise(office, roe);

    // The funeral number is empty here, so the link to the contract below rests on `ssn_number`.
    // It has the same digits as the text in `ssn`.
    office.add_case("POE, EDGAR", "", [](case_record& head, case_detail_record&) {
        head.status = STATUS_PRENEED;
        head.ssn = text<11>("123-45-6789");
        head.ssn_number = 123456789;
    });
    add_contract(office, "POE, EDGAR", 123456789);
    office.add_case("MOE, MARTHA", "26-003", [](case_record& head, case_detail_record&) {
        head.death_date = {3, 12, 2026};
    });
}

}  // namespace qv::testing
