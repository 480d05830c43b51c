// The office's saves, each cut off before every one of its syncs in turn, as a power cut or a
// closed terminal window would cut it: after every cut the office is sound, and it is as it was
// before the save or as it is after it, never anything in between. The program runs for real,
// with a library preloaded that counts its syncs and kills it before the chosen one.
#include <gmock/gmock.h>

#include <fstream>
#include <map>

#include "office/inventory/stock_movements.h"
#include "office/records/ar_transaction.h"
#include "office/records/case_detail_record.h"
#include "office/records/case_record.h"
#include "office/records/preneed.h"
#include "office/records/survivor_record.h"
#include "office/records/todo_record.h"
#include "office/records/transaction_codes.h"
#include "platform/base/strings.h"
#include "platform/programs/host_installation.h"
#include "support/office_integrity.h"
#include "support/terminal_steps.h"
#include "support/test_office.h"

namespace qv::testing {
namespace {

namespace fs = std::filesystem;
using namespace office;

constexpr std::string_view GONE = "[gone]";

// Every record of every file, by file, in the order of its first key. The status notes carry
// the time of day, and stand for themselves only by their number.
using office_state = std::map<int, std::vector<std::string>>;

office_state state_of(const temporary_home& home) {
    const record_station records(home);
    office_state state;
    for (int id = 0; id < FILE_COUNT; ++id) {
        btrv_file file = records.files().open(static_cast<file_id>(id));
        std::string data(MAX_RECORD_LENGTH, '\0');
        std::vector<std::string>& kept = state[id];
        for (btrv_status status =
                 file.btrv_get(GET_FIRST, 0, std::as_writable_bytes(std::span(data)));
             status == BTRV_OK || status == BTRV_DATA_LENGTH;
             status = file.btrv_get(GET_NEXT, 0, std::as_writable_bytes(std::span(data)))) {
            kept.push_back(id == FILE_STATUS ? std::string()
                                             : data.substr(0, file.record_length()));
        }
    }
    return state;
}

// One save: the office before it, the program, the keys up to the last one, and what the screen
// shows once the save is done.
struct save {
    std::function<void(test_office&)> prepare;
    std::string program;  // as the shell starts it
    std::string counted;  // the name of the process whose syncs count: the program or its child
    std::function<void(tmux_session&)> lead_up;
    std::string last_key;
    std::string done;
    std::string closed = {};          // what the screen no longer shows once the save is done
    bool counted_is_a_child = false;  // whose cut ends only it, and closes its window
};

// Which files `left` has as they were before and which as they are after.
std::string differences(const office_state& left, const office_state& before,
                        const office_state& after) {
    std::string as_before = "as before:", as_after = "; as after:", neither = "; neither:";
    for (const auto& [id, records] : left) {
        const std::string name = " " + std::string(record_file_catalogue[id].name);
        if (before.at(id) == after.at(id)) {
            continue;
        }
        (records == before.at(id)  ? as_before
         : records == after.at(id) ? as_after
                                   : neither) += name;
    }
    return as_before + as_after + neither;
}

class cut_at_each_sync : public ::testing::Test {
protected:
    // Runs the save once whole and then cut before each of its syncs. Returns their number.
    int cut_each(const save& action) {
        test_office original;
        action.prepare(original);
        office_state before;  // as the keys before the last have left it
        std::vector<std::string> faults_before;
        office_state after;
        int syncs = 0;
        bool has_come_after = false;
        for (int cut = 0; cut == 0 || cut <= syncs; ++cut) {
            SCOPED_TRACE(format("cut before sync %d of %d", cut, syncs));
            const temporary_home home;
            fs::copy(original.path(), home.path(), fs::copy_options::recursive);
            const int made = run(action, home, cut, before, faults_before);
            if (cut == 0) {
                syncs = made;
                after = state_of(home);
                EXPECT_TRUE(after != before) << "the save changed nothing";
                EXPECT_THAT(integrity_faults(record_station(home)), ::testing::IsEmpty());
                continue;
            }
            const office_state left = state_of(home);
            EXPECT_TRUE(left == before || left == after) << differences(left, before, after);
            // What was filed before the save, such as a new case's survivors, may await it.
            EXPECT_EQ(integrity_faults(record_station(home)),
                      left == before ? faults_before : std::vector<std::string>{});
            // A cut before the first sync keeps nothing; once the save is kept, it stays kept.
            EXPECT_TRUE(cut > 1 || left == before);
            EXPECT_FALSE(has_come_after && left == before && left != after) << "kept, then undone";
            has_come_after = has_come_after || left == after;
        }
        EXPECT_GT(syncs, 0);
        EXPECT_TRUE(has_come_after);
        RecordProperty("syncs", syncs);
        return syncs;
    }

private:
    // With `cut` 0 the save runs to its end; returns the number of syncs it made.
    int run(const save& action, const temporary_home& home, int cut, office_state& before,
            std::vector<std::string>& faults_before) {
        const fs::path count = home.path() / "syncs.count";
        const fs::path cut_file = home.path() / "syncs.cut";
        std::ofstream(cut_file).flush();
        const std::string preloaded =
            "LD_PRELOAD=" +
            (platform::installation_prefix() / "tests/bin/sync_cutter.so").native() +
            " ASAN_OPTIONS=verify_asan_link_order=0 QV_SYNC_COUNT=" + count.native() +
            " QV_SYNC_CUT=" + cut_file.native() + " QV_SYNC_PROGRAM=" + action.counted + " ";
        tmux_session user(
            home, "{ " + preloaded + action.program + "; } 2>/dev/null; printf '\\033[H[gone]'");
        action.lead_up(user);
        const int before_save = syncs_in(count);
        if (cut > 0) {
            std::ofstream(cut_file) << before_save + cut << '\n';
        } else {
            before = state_of(home);
            faults_before = integrity_faults(record_station(home));
        }
        user.types(action.last_key);
        if (cut > 0 && action.counted_is_a_child) {
            user.no_longer_sees(action.closed);
        } else if (cut > 0) {
            user.sees(GONE);
        } else {
            user.sees(action.done);
            if (!action.closed.empty()) {
                user.no_longer_sees(action.closed);
            }
        }
        return syncs_in(count) - before_save;
    }

    static int syncs_in(const fs::path& count) {
        int number = 0;
        std::ifstream(count) >> number;
        return number;
    }
};

// A case on account, whose stored balance is that of its two transactions, with two
// survivors and a to-do list.
void add_account_with_dependents(test_office& office) {
    const case_key key = office.add_case("DOE, JANE", "26-001", [](case_record& head, auto&) {
        head.status = STATUS_RECEIVABLE;
        head.death_date = {1, 12, 2026};
        head.case_date = {1, 12, 2026};
        head.ssn = text<11>::padded("123-45-6789");
        head.ssn_number = 123456789;
        head.sums.balance = 900;
        head.sums.memorandum_total = 1000;
    });
    constexpr std::int16_t PAYMENT_CODE = 1165;
    for (const auto& [amount, code] : {std::pair{1000.0F, std::int16_t{CODE_BALANCE_FORWARD}},
                                       std::pair{-100.0F, PAYMENT_CODE}}) {
        ar_transaction line{};
        line.owner = key;
        line.date = {1, 12, 2026};
        line.amount = amount;
        line.code = code;
        line.explanation =
            text<44>::padded(code == CODE_BALANCE_FORWARD ? "Balance forward" : "Cash");
        office.records.insert(line);
    }
    for (const char* name : {"DOE, JOHN", "DOE, MARY"}) {
        survivor_record survivor{};
        survivor.owner = key;
        survivor.sequence = name[5] == 'J' ? 1 : 2;
        survivor.name = text<35>::padded(name);
        office.records.insert(survivor);
    }
    todo_record list{};
    list.owner = key;
    office.records.insert(list);
}

void find_jane_doe(tmux_session& user) {
    user.sees("Add/Change a record - pg 1").types("<F2>").sees("F(ind), D(elete)").types("f");
    user.types("DOE<Enter>").sees("ARRANGEMENT lookup...").types("<Enter>").sees("DOE, JANE");
}

TEST_F(cut_at_each_sync, a_case_renumbered_with_its_survivors_transactions_and_to_do_list) {
    cut_each({
        .prepare = add_account_with_dependents,
        .program = "QVUSER=0 QVNAMES 1",
        .counted = "QVNAMES",
        .lead_up =
            [](tmux_session& user) {
                find_jane_doe(user);
                go_to_field(user, "funeral number", "<Up>");
                user.types("<Home>26-099").sees("26-099");
            },
        .last_key = "<F1>",
        .done = "LAST, FIRST (deceased)",
    });
}

TEST_F(cut_at_each_sync, a_new_case_with_two_survivors) {
    cut_each({
        .prepare = [](test_office&) {},
        .program = "QVUSER=0 QVNAMES 1",
        .counted = "QVNAMES",
        .lead_up =
            [](tmux_session& user) {
                user.sees("Add/Change a record - pg 1");
                user.types("26-001<Enter><Enter>DOE, JANE<Enter><Down*16>122626<Enter>");
                user.types("<PgDn>").sees("Add/Change a record - pg 2");
                user.types("<PgDn>")
                    .sees("[ Service Costs ]")
                    .types("<PgDn>")
                    .sees("[ Merchandise ]");
                user.types("<PgDn>").sees("TOTAL").types("<PgDn>").sees(
                    "Add/Change a record - pg 5");
                for (const std::string name : {"DOE, JOHN", "DOE, MARY"}) {
                    user.types("<Ins>").sees("Insert a Survivor Record").types(name + "<F1>");
                    user.sees(name);
                }
                user.types("<F1>").sees("Save this arrangement? (Y/N)");
            },
        .last_key = "y",
        .done = "Check SURVIVORS",
    });
}

TEST_F(cut_at_each_sync, a_case_deleted_with_all_that_is_filed_under_it) {
    cut_each({
        .prepare = add_account_with_dependents,
        .program = "QVUSER=0 QVNAMES 1",
        .counted = "QVNAMES",
        .lead_up =
            [](tmux_session& user) {
                user.sees("Add/Change a record - pg 1").types("<F2>").sees("F(ind), D(elete)");
                user.types("d").sees("Enter Deceased's Name:").types("DOE<Enter>");
                user.sees("DOE, JANE").types("<Enter>");
                user.sees("Are you sure you want to delete this case? (Y/N)");
            },
        .last_key = "y",
        .done = "DONE",
    });
}

TEST_F(cut_at_each_sync, a_payment_on_the_accounting_page) {
    cut_each({
        .prepare = add_account_with_dependents,
        .program = "QVUSER=0 QVNAMES 1",
        .counted = "QVNAMES",
        .lead_up =
            [](tmux_session& user) {
                find_jane_doe(user);
                user.types("<F9>").sees("(A/P)").types("a").sees("Balance forward");
                user.no_longer_sees("Updating accounting data...");
                user.types("<Ins>Check<Enter>1165<Enter>-1000").sees("···-10.00");
            },
        .last_key = "<F1>",
        .done = "1165│   -10.00│",
        .closed = "Updating accounting data...",
    });
}

// A contract with two lines in its ledger, filed under the case's social security number.
void add_contract(test_office& office) {
    add_account_with_dependents(office);
    preneed_contract contract{};
    contract.name = text<30>::padded("DOE, JANE");
    contract.case_id = 123456789;
    contract.contract_number = text<9>::padded("PN-0001");
    office.records.insert(contract);
    for (const float amount : {1000.0F, 500.0F}) {
        preneed_transaction line{};
        line.contract_number = contract.contract_number;
        line.date = {1, 12, 2026};
        line.code = 1000;
        line.amount = amount;
        line.explanation = text<44>::padded("Deposit");
        office.records.insert(line);
    }
}

TEST_F(cut_at_each_sync, a_contract_stored_under_a_new_number_with_its_ledger) {
    cut_each({
        .prepare = add_contract,
        .program = "QVUSER=0 QVNAMES 1",
        .counted = "QVNAMES",
        .lead_up =
            [](tmux_session& user) {
                find_jane_doe(user);
                user.types("<F9>").sees("(A/P)").types("P").sees("PN-0001").types("<Enter>");
                user.sees("Pre-Arrangement Manager");
                go_to_field(user, "Contract number");
                user.types("<Home>PN-0002").sees("PN-0002");
            },
        .last_key = "<F1>",
        .done = "Add/Change a record - pg 1",
    });
}

// Category C1, code 4710, "OAK CASKET", with one item, OAK-1, in stock.
void stock_an_oak_casket(test_office& office) {
    const file_table& files = office.records.files();
    category_record category = new_category();
    category.number = text<4>::padded("C1");
    category.gl_code = text<4>::padded("4710");
    category.short_name = text<26>::padded("OAK CASKET");
    category.cost = 1500;
    category.price = 3000;
    ASSERT_TRUE(save_category(files, category, true).ok());
    stock_record item{};
    item.serial_number = text<15>::padded("OAK-1");
    item.quantity = 1;
    item.received_date = {1, 12, 2026};
    item.cost = 1500;
    item.price = 3000;
    ASSERT_TRUE(save_stock(files, stock_mode::new_item, category, item).ok());
}

TEST_F(cut_at_each_sync, a_casket_reserved_from_a_case) {
    cut_each({
        .prepare =
            [](test_office& office) {
                add_account_with_dependents(office);
                stock_an_oak_casket(office);
            },
        .program = "QVUSER=0 QVNAMES 1",
        .counted = "invxfce",
        .lead_up =
            [](tmux_session& user) {
                find_jane_doe(user);
                user.types("<F7>").sees("Select an entry screen").types("4");
                user.sees("Add/Change a record - pg 4");
                go_to_field(user, "Code of the merchandise");
                user.types("4710<Enter><F2>").sees(" Merchandise 4710 ").sees("OAK CASKET");
                user.types("<Enter>").sees(" In Stock ").sees("OAK-1");
            },
        .last_key = "<Enter>",
        .done = "OAK CASKET              ",
        .closed = " In Stock ",
        .counted_is_a_child = true,
    });
}

TEST_F(cut_at_each_sync, stock_received_into_a_category) {
    cut_each({
        .prepare = stock_an_oak_casket,
        .program = "QVINV 4",
        .counted = "QVINV",
        .lead_up =
            [](tmux_session& user) {
                user.sees(" Main Menu ").types("1").sees(" Categories ").sees("OAK CASKET");
                user.types("<Enter>").sees(" Serialized Stock ").sees("OAK-1");
                user.types("<Ins>").sees(" Stock Entry ").types("OAK-2");
            },
        .last_key = "<F1>",
        .done = "OAK-2",
        .closed = " Stock Entry ",
    });
}

}  // namespace
}  // namespace qv::testing
