/*
 * Fills a test office with linked records of many kinds, on top of what the small office holds.
 * The cards for people, places and payors go in first, then the cases with their transactions, and
 * then the survivors, preneed contracts and merchandise that refer to people on those cases or
 * stand beside them. Links are made by repeated values such as a name with a funeral number, a
 * payor number or a contract number, so a value changed in one place has to be changed wherever it
 * is repeated.
 */
#include "support/busy_office.h"

#include "office/inventory/stock_movements.h"
#include "office/records/ar_transaction.h"
#include "office/records/inventory.h"
#include "office/records/notecards.h"
#include "office/records/preneed.h"
#include "office/records/survivor_record.h"
#include "office/records/transaction_codes.h"
#include "support/small_office.h"

namespace qv::testing {
namespace {

using namespace office;

// The fields run day, month, year. The day is fixed, so the records do not depend on when the
// tests run.
constexpr packed_date WEEK_DAY{14, 12, 2026};

// The second address line stays blank and the town is the same for everyone. Callers that need
// just the address pass an empty phone and take the address member of the result.
contact_block contact(std::string_view street, std::string_view phone) {
    return {
        {text<30>::padded(street), text<30>::padded(), text<30>::padded("SPRINGFIELD, IL 62701")},
        text<12>::padded(phone)};
}

// The text fills the first of four note lines and the others are padded blanks.
notecard_notes notes(std::string_view first) {
    return {text<30>::padded(first), text<30>::padded(), text<30>::padded(), text<30>::padded()};
}

// These cards have to exist before add_accounts runs, which reads back a hospital card for its id
// and refers to the payors by number.
void add_cards(const test_office& office) {
    director_record director{};
    director.code = text<3>::padded("RJB");
    director.name = text<30>::padded("BELL, ROBERT J");
    director.contact = contact("9 ELM STREET", "217-555-0101");
    director.director_license = text<10>::padded("FD-1234");
    director.notes = notes("Works Saturdays.");
    office.records.insert(director);
    for (const char* name : {"GREEN, PASTOR ANN", "O'HARA, FATHER"}) {
        clergy_record clergy{};
        clergy.name = text<30>::padded(name);
        clergy.church = text<40>::padded("ST. MARK'S");
        clergy.denomination = text<16>::padded("LUTHERAN");
        clergy.office = contact("2 CHURCH ROAD", "217-555-0102");
        office.records.insert(clergy);
    }
    doctor_record doctor{};
    doctor.name = text<30>::padded("KILDARE, JAMES");
    doctor.office = contact("1 HOSPITAL DRIVE", "217-555-0103");
    doctor.license = text<16>::padded("MD-55");
    office.records.insert(doctor);
    cemetery_record cemetery{};
    cemetery.name = text<30>::padded("OAK HILL CEMETERY");
    cemetery.county = text<16>::padded("SANGAMON");
    cemetery.caretaker_name = text<30>::padded("DIGGS, DAN");
    cemetery.grounds = contact("100 CEMETERY LANE", "217-555-0104");
    cemetery.notes = notes("Gate closes at dusk.");
    office.records.insert(cemetery);
    hospital_record hospital{};
    hospital.name = text<30>::padded("MERCY GENERAL");
    hospital.contact = contact("1 HOSPITAL DRIVE", "217-555-0105");
    hospital.county = text<16>::padded("SANGAMON");
    office.records.insert(hospital);
    group_record group{};
    group.name = text<16>::padded("VFW POST 755");
    group.description = text<40>::padded("Veterans of Foreign Wars");
    office.records.insert(group);
    vendor_record vendor{};
    vendor.number = text<9>::padded("V10");
    vendor.name = text<30>::padded("DAILY HERALD");
    vendor.contact_name = text<30>::padded("OBITUARY DESK");
    vendor.contact = contact("5 PRESS ROW", "217-555-0106");
    office.records.insert(vendor);
    // The cases in add_accounts repeat these two numbers to name the payor that owes their
    // balance.
    for (const auto& [number, name] :
         {std::pair{"P100", "COUNTY WELFARE"}, std::pair{"P200", "VETERANS OFFICE"}}) {
        payor_record payor{};
        payor.number = text<9>::padded(number);
        payor.name = text<30>::padded(name);
        payor.contact_name = text<30>::padded("CLAIMS");
        payor.billing = contact("1 COURTHOUSE SQUARE", "217-555-0107");
        office.records.insert(payor);
    }
}

// Amounts are signed: a charge is positive, and a payment or a write-off is negative. The line
// counts as posted unless the caller says otherwise.
void add_transaction(const test_office& office, const case_key& owner, int code, float amount,
                     std::string_view explanation, std::int16_t posted = POSTED) {
    ar_transaction line{};
    line.owner = owner;
    line.date = WEEK_DAY;
    line.explanation = text<44>::padded(explanation);
    line.amount = amount;
    line.code = static_cast<std::int16_t>(code);
    line.posted = posted;
    office.records.insert(line);
}

// A case whose stored balance is the sum of the transactions given, each a code and an amount.
case_key add_account(const test_office& office, std::string_view name,
                     std::string_view funeral_number, char status,
                     const std::vector<std::pair<int, float>>& lines,
                     std::string_view payor_number = "") {
    // The sum is needed before the case is added, because the balance is written with the case and
    // not worked out from its transactions later. For 6100, -1500 and -250 it is 4350.
    float balance = 0;
    for (const auto& line : lines) {
        balance += line.second;
    }
    const case_key key =
        office.add_case(name, funeral_number, [&](case_record& head, case_detail_record& detail) {
            head.status = status;
            head.case_date = WEEK_DAY;
            head.death_date = WEEK_DAY;
            head.payor_number = text<9>::padded(payor_number);
            // A payor number also turns the case into trade work. Without one, the case type stays
            // as add_case left it.
            if (!payor_number.empty()) {
                head.case_type = text<2>(CASE_TYPE_TRADE_WORK);
            }
            head.sums.balance = balance;
            // The first line is taken as the memorandum total, so the balance forward has to head
            // the list. Albert Able's case gets a total of 6100 beside a balance of 4350, and a
            // case without lines gets 0 for both.
            head.sums.memorandum_total = lines.empty() ? 0 : lines.front().second;
            detail.bill_to.name = text<30>::padded("FAMILY OF " + std::string(name));
        });
    // The transactions follow the case, because each needs the key that add_case returned.
    for (const auto& [code, amount] : lines) {
        add_transaction(office, key, code, amount,
                        code == CODE_BALANCE_FORWARD ? "Balance forward from memorandum of charges."
                                                     : "Payment, thank you");
    }
    return key;
}

// The cases cover the states that an account can be left in here: partly paid, settled at 3800 -
// 3800 = 0, written off at 900 - 900 = 0, without transactions, and owed by a payor. Payor P100
// has two cases, with balances of 1200 and 800 - 100 = 700, and P200 has one of 450.
void add_accounts(const test_office& office) {
    add_account(office, "ABLE, ALBERT", "26-010", STATUS_RECEIVABLE,
                {{CODE_BALANCE_FORWARD, 6100.00F}, {1160, -1500.00F}, {1160, -250.00F}});
    add_account(office, "BAKER, BETTY", "26-011", STATUS_SETTLED,
                {{CODE_BALANCE_FORWARD, 3800.00F}, {1160, -3800.00F}});
    add_account(office, "CRANE, CYRUS", "25-090", STATUS_BAD_DEBT,
                {{CODE_BALANCE_FORWARD, 900.00F}, {CODE_BAD_DEBT, -900.00F}});
    add_account(office, "DUNN, DORA", "26-012", STATUS_RECEIVABLE, {});
    add_account(office, "EVANS, EDNA", "26-013", STATUS_PAYOR_RECEIVABLE,
                {{CODE_BALANCE_FORWARD, 1200.00F}}, "P100");
    add_account(office, "FOX, FRANK", "26-014", STATUS_PAYOR_RECEIVABLE,
                {{CODE_BALANCE_FORWARD, 800.00F}, {1160, -100.00F}}, "P100");
    add_account(office, "GRAY, GRACE", "26-015", STATUS_PAYOR_RECEIVABLE,
                {{CODE_BALANCE_FORWARD, 450.00F}}, "P200");
    // The summary account that the receivables program keeps for a payor: no transactions of
    // its own, the sums of the payor's cases.
    office.add_case("COUNTY WELFARE", "P100", [](case_record& head, case_detail_record& detail) {
        head.status = STATUS_PAYOR_SUMMARY;
        head.reminder_level = 2;
        detail.bill_to.name = text<30>::padded("COUNTY WELFARE");
    });
    // Both models have an empty funeral number, so the name alone tells their keys apart.
    for (const char* name : {"MODEL, BURIAL", "MODEL, CREMATION"}) {
        office.add_case(name, "",
                        [](case_record& head, case_detail_record&) { head.status = STATUS_MODEL; });
    }
    // Its hospital card was renamed since, so that the case program asks which name is right.
    const hospital_record hospital = office.records.all<hospital_record>().at(0);
    office.add_case("HILL, HARRY", "26-016", [&](case_record& head, case_detail_record& detail) {
        head.death_date = {12, 12, 2026};
        head.case_date = WEEK_DAY;
        // The name is typed here while the id comes from the card, which is what lets the two
        // disagree.
        detail.hospital = {text<30>::padded("MERCY HOSPITAL"), hospital.id};
    });
}

// A name written as "MARRIED, FIRST/MAIDEN" gives two records, and a name without a slash gives
// one. The owner must be the key of an existing case, as nothing here checks it.
void add_survivor(const test_office& office, const case_key& owner, std::string_view name,
                  std::uint8_t sequence, char deceased = 'N') {
    survivor_record survivor{};
    survivor.owner = owner;
    survivor.name = text<35>::padded(name);
    survivor.relationship = text<2>("DA");
    survivor.address = contact("12 MAPLE AVENUE", "").address;
    survivor.deceased_mark = deceased;
    survivor.death_date = WEEK_DAY;
    survivor.sequence = sequence;
    survivor.location = 1;
    office.records.insert(survivor);
    const std::size_t slash = name.find('/');
    if (slash == std::string_view::npos) {
        return;
    }
    // Filed a second time as "MAIDEN, MARRIED NAME", unlisted, so that it is found by either.
    std::string maiden(name.substr(slash + 1));
    // "ABLE, ALICE/BROWN" becomes "BROWN, ABLE, ALICE", the part after the slash first.
    maiden += ", " + std::string(name.substr(0, slash));
    // The name is widened before the mark is set, because index 29 lies beyond the end of a short
    // name: "BROWN, ABLE, ALICE" has just 18 characters. The mark replaces whatever stands there,
    // so the joined name should stay within 29 characters. The cut to 35 below keeps the mark.
    maiden.resize(39, ' ');
    maiden[29] = '<';
    survivor.name = text<35>::padded(maiden.substr(0, 35));
    // The special sequence takes the place of a position in the list, so the companion does not
    // appear as one more survivor.
    survivor.sequence = MAIDEN_COMPANION_SEQUENCE;
    // The same record is inserted again, so its id is cleared to keep the companion from carrying
    // the id of the first.
    survivor.id = 0;
    office.records.insert(survivor);
}

void add_survivors(const test_office& office) {
    // The key is built by hand and has to repeat the name and number given in add_accounts,
    // padding included, or the survivors would belong to no case.
    const case_key able{text<30>::padded("ABLE, ALBERT"), text<9>::padded("26-010")};
    add_survivor(office, able, "ABLE, ALICE/BROWN", 1);
    add_survivor(office, able, "ABLE, ARTHUR", 2);
    add_survivor(office, able, "CARTER, AMY/ABLE", 4);  // a gap where one was deleted
    add_survivor(office, able, "ABLE, ALBERT JR", 5, 'D');
    const case_key hill{text<30>::padded("HILL, HARRY"), text<9>::padded("26-016")};
    // Twenty survivors make a long list. The two-digit number keeps the order by name the same as
    // the order by sequence, with 02 before 10.
    for (int number = 1; number <= 20; ++number) {
        add_survivor(office, hill, format("HILL, CHILD %02d", number),
                     static_cast<std::uint8_t>(number));
    }
}

void add_contracts(const test_office& office) {
    // This case has no funeral number. Its contracts are tied to it by the social security number
    // instead, which is stored once as text with dashes and once as an integer; the integer is
    // what each contract repeats as its case_id.
    office.add_case("QUINN, QUENTIN", "", [](case_record& head, case_detail_record&) {
        head.status = STATUS_PRENEED;
        head.ssn = text<11>("987-65-4321");
        head.ssn_number = 987654321;
    });
    // Two contracts for one person, so that a lookup by person finds more than one.
    for (const char* number : {"PN-010", "PN-011"}) {
        preneed_contract contract{};
        contract.name = text<30>::padded("QUINN, QUENTIN");
        contract.case_id = 987654321;
        contract.contract_number = text<9>::padded(number);
        contract.date = {1, 3, 2025};
        contract.value = 7500;
        contract.interest_tax = 'F';
        office.records.insert(contract);
        // Each contract gets a payment, interest and another payment, which come to 2000 + 42.17 +
        // 500 = 2542.17.
        for (const auto& [code, amount] :
             {std::pair{1160, 2000.0F}, std::pair{CODE_PRENEED_INTEREST, 42.17F},
              std::pair{1160, 500.0F}}) {
            preneed_transaction line{};
            // The number is copied from the contract, so the lines of the two contracts stay
            // apart.
            line.contract_number = contract.contract_number;
            line.date = {1, 6, 2025};
            line.code = static_cast<std::int16_t>(code);
            line.amount = amount;
            line.explanation = text<44>::padded(code == 1160 ? "Payment" : "Interest");
            office.records.insert(line);
        }
    }
}

// An urn category with an item on order and one needed for a case, beside the small office's.
void add_merchandise(const test_office& office) {
    const file_table& files = office.records.files();
    // The maker and the finish come before the category, which takes the maker's code and shares
    // the finish's ledger code.
    manufacturer_record maker{};
    maker.code = text<3>::padded("ACM");
    maker.company_name = text<30>::padded("ACME URN COMPANY");
    maker.contact_name = text<30>::padded("SALES");
    maker.address = contact("40 FOUNDRY ROAD", "").address;
    office.records.insert(maker);
    attribute_record finish{};
    finish.attribute_index = 0;
    finish.gl_code = text<4>::padded("4740");
    finish.code = text<3>::padded("BRZ");
    finish.description = text<15>::padded("BRONZE");
    office.records.insert(finish);

    category_record urn = new_category();
    urn.number = text<4>::padded("U1");
    urn.gl_code = text<4>::padded("4740");
    urn.manufacturer_code = maker.code;
    urn.short_name = text<26>::padded("BRONZE URN");
    urn.cost = 250;
    urn.price = 600;
    urn.minimum = 1;
    // A failed ASSERT leaves this function but not the caller, so a later step here never works on
    // a category that was not saved. It also requires the function to return void.
    ASSERT_TRUE(save_category(files, urn, true).ok());
    // The first urn is in stock under its own serial number, at the category's cost and price.
    stock_record item{};
    item.serial_number = text<15>::padded("URN-0001");
    item.location = 1;
    item.quantity = 1;
    item.received_date = WEEK_DAY;
    item.cost = 250;
    item.price = 600;
    ASSERT_TRUE(save_stock(files, stock_mode::new_item, urn, item).ok());
    sale_record order{};
    // The urn on order has a blank serial number, since no particular piece is named yet.
    order.item.serial_number = text<15>::padded();
    order.item.location = 1;
    order.item.quantity = 1;
    order.item.cost = 250;
    order.location = 1;
    ASSERT_TRUE(save_order(files, urn, order, false, WEEK_DAY).ok());
    // The third urn is wanted for a case but is not in stock, so its serial number is blank too.
    // The buyer's name and account repeat those of Albert Able's case.
    sale_record needed{};
    needed.item.serial_number = text<15>::padded();
    needed.item.location = 1;
    needed.item.quantity = 1;
    needed.buyer_name = text<30>::padded("ABLE, ALBERT");
    needed.buyer_account = text<9>::padded("26-010");
    needed.service_type = text<2>::padded("Y");
    needed.location = 1;
    needed.reserved_date = WEEK_DAY;
    ASSERT_TRUE(save_sale(files, sale_kind::out_of_stock, urn, needed).ok());
}

// A report of the office's own that uses every command of a report script, its options and each
// kind of field.
constexpr std::string_view EVERY_COMMAND_REPORT = R"(<QVRRSF> Cases of a period, every command
#STYLE=FORM
#CHANNEL=SCREEN
#PAGE_WIDTH=132
#PAGE_LENGTH=40
#PGOFF_TOP=2
#PGOFF_LEFT=3
#VIEW(NAME1, 0)
#PRE_PROMPT{
    #TITLE("Cases of a Period")
    #GETOPT(Location, LOCATION)
    #GETOPT(Period, DATE)
    #GETOPT(Group, GROUP)
    #GETOPT(Name, NAME)
    #GETOPT(Number, FUNR)
    #GETOPT(Status, STATUS)
}
#PAGE_HEADER{
    #FIELD(0, 0, 8, L, @DATE)
    #FIELD(0, 10, 12, L, @TIME)
    #FIELD(0, 0, 132, C, "CASES OF A PERIOD")
    #FIELD(0, 120, 5, R, @PAGE)
    #FIELD(+1, 0, 132:=, L, "")
}
#PAGE_FOOTER{
    #FIELD(+1, 0, 40, L, #DATE(@DATE, "%W, %M %d, %Y"))
    #FIELD(+1, 0, 20, R, "continued")
}
#FORM{
    #GROUP{
        #OPT_CTRL(Status, [STATUS], YES)
        #FILTER()
        #FIELD(+1, 0, DATA:., L, [DECEASED])
        #FIELD(+0, 32, DATA+2, C, [FUNERAL_NO])
        #FIELD(+0, 45, 8, L, [DEATH_DATE])
        #FIELD(+0, 55, 30, L, #DATE([DEATH_DATE], "%w %D %m %y %t %T %d"))
        #FIELD(+0, 90, 12.2:*, R, [SSN_NUMBER])
        #FIELD(+0, 116, 3, R, [STMT_COPIES])
        #GROUP{
            #FIELD(+1, 4, 16, L, [GROUP_NAME])
            #FIELD(+0, 22, 4, R, [LOCATION])
        }
        #SUMMARY()
    }
}
)";

}  // namespace

// The order matters: the cards come before the accounts, which read a hospital card, and the
// accounts come before the survivors and the sale, which name their cases. The merchandise is
// last, so a failed check in it skips none of the other records.
void fill_busy_office(const test_office& office) {
    office.write("every.rsf", std::string(EVERY_COMMAND_REPORT));
    fill_small_office(office);
    add_cards(office);
    add_accounts(office);
    add_survivors(office);
    add_contracts(office);
    add_merchandise(office);
}

}  // namespace qv::testing
