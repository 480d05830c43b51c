// Sixteen workstations at once on one office, each adding cases and payments: nothing that a
// workstation finished is lost, every balance stays the sum of its transactions, and no screen
// shows an error; the notice that another workstation has the case is the only refusal.
#include <gmock/gmock.h>

#include <thread>

#include "ar/ar_main.h"
#include "case/case_main.h"
#include "office/records/ar_transaction.h"
#include "platform/base/strings.h"
#include "stress/suite_programs.h"
#include "support/office_integrity.h"
#include "support/small_office.h"

namespace qv::stress {
namespace {

using namespace qv::office;
using namespace qv::testing;

constexpr int STATIONS = 16;
constexpr int CASES_EACH = 2;
constexpr int PAYMENTS_EACH = 2;
constexpr int MOST_ATTEMPTS = 300;  // at a payment whose case another workstation has
const std::vector<std::string> ACCOUNTS = {"ABLE, ANN", "BAKER, BEN", "CHASE, CORA", "DALE, DAN"};

// What both programs say of a case that another workstation has.
constexpr std::string_view IN_USE_NOTICE = "being viewed by another work";
// Words of the messages with which a program reports a failed call.
constexpr std::string_view ERROR_WORDS[] = {"rror",   "Can't", "can't", "annot",         "ailed",
                                            "ailure", "ocked", "Sorry", "Record Manager"};

// What one workstation did, and what its screens said.
struct station_log {
    std::vector<case_key> cases_saved;
    std::vector<std::pair<std::string, std::string>> payments_made;  // account, explanation
    int refusals = 0;
    std::vector<std::string> errors_shown;
    std::vector<std::string> unfinished;  // the last screen of each case or payment not made
};

class busy_station {
public:
    busy_station(const test_office& office, int user) : station_(office, user), user_(user) {
        install_companions(station_);
    }

    void add_case(int number) {
        const std::string name = format("STATION %02d, CASE %d", user_, number);
        const std::string funeral_number = format("S%02d-%d", user_, number);
        const int exit_code = station_.run(
            cases::case_main, {"1"}, funeral_number + "<Enter><Enter>" + name + "<Enter>",
            "<Down*16>122626<Enter>", "<F1>", "Y", "N", shows("LAST, FIRST"), "<F3>");
        take_messages();
        if (exit_code == 0 && station_.terminal.steps_left() == 0) {
            log.cases_saved.push_back({text<30>::padded(name), text<9>::padded(funeral_number)});
        } else {
            log.unfinished.push_back(station_.screen().all());
        }
    }

    // False when another workstation had the case. A payment is filed as soon as the page lists
    // it. Leaving the case in the case program then asks whether to drop the changed unposted
    // flag; the receivables program keeps the page with F1.
    bool pay(const std::string& account, const std::string& explanation) {
        const std::string line = "<Ins>" + explanation + "<Enter>1160<Enter>-1000<F1>";
        const std::string start = account.substr(0, 4) + "<Enter>";
        bool refused = false;
        bool listed = false;
        const screen_check in_use = [&](const screen_text& screen) {
            if (screen.contains(std::string(IN_USE_NOTICE))) {
                refused = true;
                station_.terminal.hang_up();
            }
        };
        const screen_check filed = [&](const screen_text& screen) {
            listed = screen.contains(explanation);
        };
        static_cast<void>(user_ % 2 == 0
                              ? station_.run(cases::case_main, {"1"}, "<F2>", "F", start, "<Enter>",
                                             in_use, "<F9>", "A", line, filed, "<F3>", "<F3>", "Y")
                              : station_.run(ar::ar_main, {"1"}, "N", start, "<F9>", in_use, line,
                                             filed, "<F1>", "<F3>", "<F3>"));
        take_messages();
        if (refused) {
            ++log.refusals;
            return false;
        }
        if (listed) {
            log.payments_made.emplace_back(account, explanation);
        } else {
            log.unfinished.push_back(station_.screen().all());
        }
        return true;
    }

    void work() {
        station_.may_end_early = true;
        for (int number = 1; number <= CASES_EACH; ++number) {
            add_case(number);
        }
        for (int number = 1; number <= PAYMENTS_EACH; ++number) {
            const std::string& account = ACCOUNTS[(user_ + number) % ACCOUNTS.size()];
            const std::string explanation = format("STATION %02d PAYMENT %d", user_, number);
            for (int attempt = 0; attempt < MOST_ATTEMPTS && !pay(account, explanation);
                 ++attempt) {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        }
    }

    station_log log;

private:
    void take_messages() {
        for (const std::string& row : station_.terminal.rows_shown()) {
            if (row.find(IN_USE_NOTICE) == std::string::npos &&
                std::ranges::any_of(ERROR_WORDS, [&](std::string_view word) {
                    return row.find(word) != std::string::npos;
                })) {
                log.errors_shown.push_back(row);
            }
        }
    }

    workstation station_;
    int user_;
};

TEST(workstations, sixteen_adding_cases_and_payments_at_once_lose_nothing_and_show_no_error) {
    const test_office office;
    std::vector<case_key> accounts;
    for (std::size_t index = 0; index < ACCOUNTS.size(); ++index) {
        accounts.push_back(
            add_open_account(office, ACCOUNTS[index], format("26-%03zu", index + 1), 1000.00F));
    }
    std::vector<std::unique_ptr<busy_station>> stations;
    for (int user = 0; user < STATIONS; ++user) {
        office.add_station(user);
        stations.push_back(std::make_unique<busy_station>(office, user));
    }
    std::vector<std::thread> threads;
    for (const auto& station : stations) {
        threads.emplace_back([&station] { station->work(); });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }

    const std::vector<case_record> stored = office.records.all<case_record>();
    const std::vector<ar_transaction> lines = office.records.all<ar_transaction>();
    for (int user = 0; user < STATIONS; ++user) {
        SCOPED_TRACE(format("workstation %d", user));
        const station_log& log = stations[user]->log;
        EXPECT_THAT(log.errors_shown, ::testing::IsEmpty());
        EXPECT_THAT(log.unfinished, ::testing::IsEmpty());
        EXPECT_EQ(std::ssize(log.cases_saved), CASES_EACH);
        EXPECT_EQ(std::ssize(log.payments_made), PAYMENTS_EACH);
        for (const case_key& key : log.cases_saved) {
            EXPECT_EQ(std::ranges::count(stored, key, &case_record::key), 1) << key.name.trimmed();
        }
        for (const auto& [account, explanation] : log.payments_made) {
            EXPECT_EQ(std::ranges::count_if(lines,
                                            [&](const ar_transaction& line) {
                                                return line.explanation.trimmed() == explanation &&
                                                       line.owner.name.trimmed() == account;
                                            }),
                      1)
                << explanation;
        }
    }
    EXPECT_THAT(integrity_faults(office.records), ::testing::IsEmpty());
    int refusals = 0;
    for (const auto& station : stations) {
        refusals += station->log.refusals;
    }
    RecordProperty("refusals", refusals);
}

}  // namespace
}  // namespace qv::stress
