// Programs killed at random moments while they save: every record file still opens and walks,
// and every save that the program had shown finished is there whole.
#include <gmock/gmock.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <random>

#include "office/records/ar_transaction.h"
#include "office/records/case_detail_record.h"
#include "office/records/case_record.h"
#include "office/records/inventory.h"
#include "office/records/survivor_record.h"
#include "office/records/transaction_codes.h"
#include "platform/base/strings.h"
#include "support/test_office.h"
#include "support/tmux_session.h"
#include "support/whole_files.h"

namespace qv::testing {
namespace {

namespace fs = std::filesystem;
using namespace office;

// Written over the top left corner once the program has ended, after all that it drew. The shell
// says nothing of the kill, which could scroll the screen away.
constexpr std::string_view GONE = "[gone]";

// The semicolon lets the mark appear however the command ends. ESC [H only moves the cursor home,
// so the last screen stays readable but for the six cells under the mark. Braces, unlike
// parentheses, keep the command a direct child of the pane's shell, which program_of relies on.
std::string marking_its_end(const std::string& command) {
    return "{ " + command + "; } 2>/dev/null; printf '\\033[H[gone]'";
}

// The same moments in every run, so that a failure can be repeated.
class killed_while_saving : public ::testing::Test {
protected:
    // The program that the pane's shell runs, found before the moment counts.
    static pid_t program_of(const tmux_session& user) {
        // pane_pid is the shell's process id, and Linux lists the children of that process under
        // /proc. The first one is taken, so call this once the program has shown a screen.
        const std::string shell = user.tmux({"display-message", "-p", "#{pane_pid}"});
        const int id = leading_int(shell);
        int program = 0;
        std::ifstream(format("/proc/%d/task/%d/children", id, id)) >> program;
        return program;
    }

    // Types the last key of a save and kills the program somewhere within the next `most`
    // microseconds. Returns the screen that it left: what that shows had happened before.
    std::string kill_while(tmux_session& user, std::string_view last_key, int most) {
        const pid_t program = program_of(user);
        user.types(last_key);
        // Both bounds are included: a draw of 0 sends the kill straight after the key.
        usleep(std::uniform_int_distribution(0, most)(moments));
        ::kill(program, SIGKILL);
        // The shell writes its mark after the program's last output, so once the mark is seen the
        // screen holds all that the program drew.
        return user.sees(GONE).screen();
    }

    // One home serves all rounds of a test, so what an early round saved has to outlast the later
    // kills.
    test_office office;
    // GoogleTest makes a new object for each test, so the delays of one test do not depend on
    // which others ran before it.
    std::mt19937 moments{12};
};

// Builds the key from the texts that the test typed, padded to the widths of the key's fields, so
// that the records can be looked up without reading the screen.
case_key key_of(std::string_view name, std::string_view funeral_number) {
    return {text<30>::padded(name), text<9>::padded(funeral_number)};
}

std::vector<std::string> survivors_of(const test_office& office, const case_key& owner) {
    std::vector<std::string> names;
    for (const survivor_record& survivor : office.records.all<survivor_record>(0, owner)) {
        // A record of sequence 0 under the same owner is left out, so the list holds only the
        // names of numbered survivors.
        if (survivor.sequence != 0) {
            names.emplace_back(survivor.name.trimmed());
        }
    }
    return names;
}

// Types a case with a survivor on a fresh page 1 and asks to save it.
void type_case(tmux_session& user, std::string_view name, std::string_view number) {
    // These keys go by position, not by field name: a field added to page 1 or moved there changes
    // where the date lands.
    user.types(std::string(number) + "<Enter><Enter>" + std::string(name) +
               "<Enter><Down*16>122626<Enter>");
    // A text of each page is awaited before the next PgDn, so that the keys do not run ahead of
    // the screens.
    user.types("<PgDn>")
        .sees("Add/Change a record - pg 2")
        .types("<PgDn>")
        .sees("[ Service Costs ]");
    user.types("<PgDn>").sees("[ Merchandise ]").types("<PgDn>").sees("TOTAL");
    user.types("<PgDn>").sees("Add/Change a record - pg 5").types("<Ins>");
    user.sees("Insert a Survivor Record").types("DOE, JOHN<F1>").sees("DOE, JOHN");
    // The first F1 stored the survivor and this one asks about the whole case. The question is
    // left open, so that the caller's "y" is the key that starts the save.
    user.types("<F1>").sees("Save this arrangement? (Y/N)");
}

// Each round saves one case undisturbed and is killed during the save of a second in the same
// session. Only cases whose save was seen to finish are looked up at the end.
TEST_F(killed_while_saving, a_case_and_its_survivor_are_there_once_the_save_has_shown_done) {
    static constexpr int ROUNDS = 6;
    std::vector<case_key> finished;
    for (int round = 0; round < ROUNDS; ++round) {
        SCOPED_TRACE(round);
        tmux_session user(office, marking_its_end("QVUSER=0 QVNAMES 1"));
        user.sees("Add/Change a record - pg 1");
        const std::string done_name = format("DONE, CASE%d", round);
        // Even numbers go to the case saved in full and odd ones to the case cut short: round 2
        // types 26-004 and 26-005, so no two cases share a key.
        const std::string done_number = format("26-%03d", 2 * round);
        type_case(user, done_name, done_number);
        // The "n" turns down the survivor check, and the empty page 1 that follows is what
        // type_case needs for the next case.
        user.types("y").sees("Check SURVIVORS").types("n").sees("LAST, FIRST (deceased)");
        finished.push_back(key_of(done_name, done_number));

        const std::string cut_name = format("CUT, CASE%d", round);
        const std::string cut_number = format("26-%03d", 2 * round + 1);
        type_case(user, cut_name, cut_number);
        // The survivor question comes up after the save. If the last screen shows it, the case
        // must be on file; if not, the case may be there or not, and nothing is claimed of it.
        if (kill_while(user, "y", 5000).find("Check SURVIVORS") != std::string::npos) {
            finished.push_back(key_of(cut_name, cut_number));
        }
        // Checked in every round, before another session opens the files, so that a failure points
        // to the kill that caused it.
        expect_record_files_whole(office);
    }
    // Looked up only now, so that the case finished in round 0 has been through all six kills.
    for (const case_key& key : finished) {
        SCOPED_TRACE(key.name.trimmed());
        // Exactly one record each: a save that was filed twice fails here as well as one that was
        // lost.
        EXPECT_EQ(office.records.all<case_record>(0, key).size(), 1U);
        EXPECT_EQ(office.records.all<case_detail_record>(0, key).size(), 1U);
        EXPECT_THAT(survivors_of(office, key), ::testing::ElementsAre("DOE, JOHN"));
    }
}

TEST_F(killed_while_saving, a_backup_cut_short_says_so_and_a_finished_one_restores_whole) {
    office.add_case("DOE, JANE", "26-001");
    // The last round is let finish.
    static constexpr int ROUNDS = 4;
    for (int round = 0; round < ROUNDS; ++round) {
        SCOPED_TRACE(round);
        tmux_session user(office, marking_its_end("QVBACKER"));
        user.sees("Continue with QVBACKER? (Y/N): Y").types("y").sees("Backup Selection List");
        user.types("<Enter>").sees("in 1 sets.");
        // Two processes have to be killed: the shell's own child, whose id is taken here, and
        // BACKUP, which is signalled by its name.
        const pid_t menu = program_of(user);
        user.types("x").sees("Strike any key when drive A: is ready...").types("x");
        if (round + 1 == ROUNDS) {
            user.sees("Set 1 is finished");
        } else {
            usleep(std::uniform_int_distribution(0, 300'000)(moments));
            // BACKUP goes first. The shell writes its mark once its own child has ended, so
            // killing that child first could bring up the mark while BACKUP was still copying.
            user.signal("BACKUP", SIGKILL);
            ::kill(menu, SIGKILL);
            user.sees(GONE);
        }
        expect_record_files_whole(office);
    }
    int complete = 0;
    const fs::path drive = office.path() / "a";
    for (const fs::directory_entry& folder : fs::directory_iterator(drive)) {
        SCOPED_TRACE(folder.path().filename().native());
        // A folder whose name still ends this way is a backup that was cut short, and is not
        // restored. Every other folder counts as finished and has to pass the checks below.
        if (folder.path().native().ends_with("-incomplete")) {
            continue;
        }
        ++complete;
        const temporary_home restored;
        fs::copy(folder.path() / "c", restored.path() / "c",
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        expect_record_files_whole(restored);
        EXPECT_EQ(record_station(restored).all<case_record>().size(), 1U);
    }
    // The last round accounts for one. A killed round may have finished its copy before the signal
    // came, so there can be more.
    EXPECT_GE(complete, 1);
}

// A case of 1000.00 whose account is open, with its balance forward.
case_key add_account(const test_office& office) {
    const case_key key =
        office.add_case("DOE, JANE", "26-001", [](case_record& head, case_detail_record&) {
            head.status = STATUS_RECEIVABLE;
            head.death_date = {1, 12, 2026};
            head.case_date = {1, 12, 2026};
            // The balance starts equal to the sum of the transactions, which is the one entry of
            // 1000 inserted below. The comparison in each round of the payment test builds on
            // this.
            head.sums.balance = 1000;
            head.sums.memorandum_total = 1000;
        });
    ar_transaction forward{};
    forward.owner = key;
    forward.date = {1, 12, 2026};
    forward.explanation = text<44>::padded("Balance forward");
    forward.amount = 1000;
    forward.code = CODE_BALANCE_FORWARD;
    office.records.insert(forward);
    return key;
}

TEST_F(killed_while_saving, a_payment_shown_in_the_account_is_filed_and_in_its_balance) {
    const case_key key = add_account(office);
    // Every payment of 10.00 is filed together with the case's sums, whenever the kill comes.
    const auto balance_is_that_of_the_transactions = [&] {
        // With two payments filed, the transactions give 1000.00 - 10.00 - 10.00 = 980.00, and the
        // case's own balance must say the same. The tolerance allows for rounding in the doubles.
        double sum = 0;
        for (const ar_transaction& line : office.records.all<ar_transaction>(AR_BY_CASE, key)) {
            sum += line.amount;
        }
        EXPECT_NEAR(office.records.all<case_record>(0, key).at(0).sums.balance, sum, 0.001);
    };
    static constexpr int ROUNDS = 4;
    // One pass more than ROUNDS: the last only opens the account and compares the balance, so that
    // the fourth kill is judged too.
    for (int round = 0; round <= ROUNDS; ++round) {
        SCOPED_TRACE(round);
        tmux_session user(office, marking_its_end("QVUSER=0 QVNAMES 1"));
        user.sees("Add/Change a record - pg 1").types("<F2>f").types("DOE<Enter>");
        user.types("<Enter>").sees("DOE, JANE").types("<F9>").sees("(A/P)").types("a");
        // The records are read once this message has gone, when the program is no longer working
        // on the account.
        user.sees("Balance forward").no_longer_sees("Updating accounting data...");
        balance_is_that_of_the_transactions();
        if (round == ROUNDS) {
            break;
        }
        // The last two digits are cents, so -1000 is listed as -10.00. This payment is filed
        // undisturbed; the next one is cut.
        user.types("<Ins>Check<Enter>1165<Enter>-1000<F1>").sees("1165│   -10.00");
        user.no_longer_sees("Updating accounting data...");
        // The dots belong to the entry field, while a listed row has spaces there. Waiting for
        // them shows that the amount has been taken in before the F1 that the kill follows.
        user.types("<Ins>Check<Enter>1165<Enter>-1000").sees("···-10.00");
        const std::string left = kill_while(user, "<F1>", 4000);
        std::size_t shown = 0;
        constexpr std::string_view LISTED = "1165│   -10.00│";
        for (std::size_t at = left.find(LISTED); at != std::string::npos;
             at = left.find(LISTED, at + 1)) {
            ++shown;
        }
        expect_record_files_whole(office);
        // The 1 is the balance forward: three payments on the screen call for at least four
        // transactions. There may be more, as a payment can be filed and not yet drawn.
        EXPECT_GE(office.records.all<ar_transaction>(AR_BY_CASE, key).size(), shown + 1);
    }
}

TEST_F(killed_while_saving, stock_shown_in_its_list_is_filed_and_counted_on_hand) {
    static constexpr int ROUNDS = 4;
    // The extra pass at the end compares the count after the last kill and enters no stock.
    for (int round = 0; round <= ROUNDS; ++round) {
        SCOPED_TRACE(round);
        tmux_session user(office, marking_its_end("QVINV 1"));
        user.sees(" Main Menu ").types("1").sees(" Categories ");
        // The category is entered once; later rounds find it on file.
        if (round == 0) {
            user.types("<Ins>").sees(" Category Entry ").types("C1<Enter><Enter>4710<Enter>");
            // The second price is twice the first, hence the markup of 100% awaited next.
            user.sees("Style:").types("OAK CASKET<Enter><Enter><Enter>1500<Enter>3000<Enter>");
            user.sees("Markup      100%").types("<F1>");
        }
        user.sees("OAK CASKET").types("<Enter>").sees(" Serialized Stock ");
        // Read before this round's entry, for two uses: the category's stored count must agree
        // with it, however the previous kill fell, and it is the base for the count after this
        // round's kill.
        const std::vector<stock_record> stock = office.records.all<stock_record>();
        EXPECT_EQ(office.records.all<category_record>().at(0).on_hand,
                  static_cast<std::int32_t>(stock.size()));
        if (round == ROUNDS) {
            break;
        }
        user.types("<Ins>").sees(" Stock Entry ").types(format("OAK-%d", round));
        const std::string left = kill_while(user, "<F1>", 60000);
        expect_record_files_whole(office);
        // The entry window shows the serial number too: it is listed once the window is gone.
        if (left.find(" Stock Entry ") == std::string::npos &&
            left.find(format("OAK-%d", round)) != std::string::npos) {
            // One entry was made since the stock was read, so the count grows by exactly one. When
            // the number was not listed either outcome is accepted, and the next pass compares the
            // count on hand.
            EXPECT_EQ(office.records.all<stock_record>().size(), stock.size() + 1);
        }
    }
}

}  // namespace
}  // namespace qv::testing
