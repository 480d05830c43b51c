/*
 * Builds a synthetic office in a home directory: copies the shipped data, creates the record
 * files, writes the settings, then inserts the cases one after another with their dependents. What
 * goes into those records follows from the case number, so other code can work out a case's key
 * without reading the files. The head record is made first, and the detail, to-do, survivor and
 * account records take its key as their link. The first failure ends the work, with its status
 * returned and a path in failed_path.
 */
#include "bench/office/large_office.h"

#include <array>

#include "office/files/file_creation.h"
#include "office/records/ar_transaction.h"
#include "office/records/case_detail_record.h"
#include "office/records/case_record.h"
#include "office/records/survivor_record.h"
#include "office/records/todo_record.h"
#include "office/settings.h"
#include "platform/environment.h"
#include "platform/programs/host_installation.h"

namespace qv::bench {
namespace {

using namespace office;
namespace fs = std::filesystem;

// Order and length matter outside this file: terminal_bench.cpp counts on MILLER at index 12 of 16
// when it picks a case with an account. The entries go to %s through data(), so they must stay
// null-terminated literals.
constexpr std::array<std::string_view, 16> SURNAMES = {
    "ABBOTT", "BAKER", "CARTER", "DAVIES", "EVANS",  "FISHER", "GARCIA", "HUGHES",
    "IRVING", "JONES", "KELLER", "LOPEZ",  "MILLER", "NOVAK",  "OWENS",  "PRICE"};
constexpr std::array<std::string_view, 8> FIRST_NAMES = {"ANNA",  "BRUNO", "CLARA", "DAVID",
                                                         "EDITH", "FRANK", "GRACE", "HENRY"};

// Days stop at 28 so that the date exists in every month. The month moves on every 28 cases, the
// year every 336, and the dates repeat after 2352. Case 400 gives day 1 + 8, month 1 + 2 and year
// 2020 + 1: 9 March 2021.
packed_date date_of(int number) {
    constexpr int FIRST_YEAR = 2020;
    constexpr int YEARS = 7;
    return {.day = static_cast<std::uint8_t>(1 + number % 28),
            .month = static_cast<std::uint8_t>(1 + number / 28 % 12),
            .year = static_cast<std::uint16_t>(FIRST_YEAR + number / 336 % YEARS)};
}

case_record head_of(int number) {
    constexpr double CHARGES = 6480.00;
    case_record head{};
    head.status = number % 3 == 0 ? STATUS_RECEIVABLE : STATUS_AT_NEED;
    head.key = case_key_of(number);
    head.case_date = date_of(number);
    head.death_date = date_of(number);
    head.location = 1;
    head.filing_code = text<6>::padded();
    head.group_name = text<16>::padded();
    head.director_code = text<3>::padded("JD");
    head.payor_number = text<9>::padded();
    // Half the charge is what the two lines of transaction_of leave: 6480 - 3240 = 3240. The
    // amount stands in both functions, so change them together.
    head.sums.balance = head.status == STATUS_RECEIVABLE ? CHARGES / 2 : 0.0;
    head.statement_copies = 1;
    head.reminder_level = 1;
    return head;
}

// The first name is shifted by the sequence, so the two survivors of a case differ: case 12 gets
// MILLER, FRANK and MILLER, GRACE.
survivor_record survivor_of(const case_record& head, int number, int sequence) {
    survivor_record survivor{};
    survivor.name =
        text<35>::padded(format("%s, %s", SURNAMES[number % SURNAMES.size()].data(),
                                FIRST_NAMES[(number + sequence) % FIRST_NAMES.size()].data()));
    survivor.salutation = text<35>::padded();
    survivor.phone = text<15>::padded("555-0100");
    survivor.relationship = text<2>::padded(sequence == 1 ? "SP" : "CH");
    survivor.owner = head.key;
    survivor.deceased_mark = 'N';
    survivor.death_date = head.death_date;
    survivor.sequence = static_cast<std::uint8_t>(sequence);
    survivor.location = head.location;
    return survivor;
}

ar_transaction transaction_of(const case_record& head, int line) {
    constexpr float CHARGE = 6480.00F;
    ar_transaction transaction{};
    transaction.owner = head.key;
    transaction.date = head.case_date;
    const bool charge = line == 0;
    transaction.explanation = text<44>::padded(charge ? "Funeral services" : "Payment received");
    transaction.amount = charge ? CHARGE : -CHARGE / 2;
    transaction.code = static_cast<std::int16_t>(charge ? 4010 : 1160);
    transaction.stock_number = text<4>::padded();
    transaction.posted = UNPOSTED;
    transaction.payor_number = text<9>::padded();
    return transaction;
}

// The files that a first start makes, and the settings it writes.
btrv_status start_office(const platform::file_system& home, const file_table& files,
                         std::string& failed_path) {
    const fs::path shipped = platform::installation_prefix() / platform::DATA_BELOW_PREFIX;
    std::error_code error;
    // Files already in the home are kept. This overload reports through the error code, which
    // names no file, so failed_path gets the shipped directory.
    fs::copy(shipped, home.home(), fs::copy_options::recursive | fs::copy_options::skip_existing,
             error);
    if (error) {
        failed_path = shipped;
        return BTRV_IO_ERROR;
    }
    for (const creation_group& group : creation_groups) {
        for (const file_id id : group.files) {
            if (const creation_result made = create_file(files, id); made.status != BTRV_OK) {
                failed_path = files.path(id);
                return made.status;
            }
        }
    }
    // Its sizes are worked out when a program first needs them.
    constexpr std::string_view SIZES_FILE = "SIZES.SCR";
    // replace_file answers with a DOS code, so a failure here or below becomes BTRV_IO_ERROR and
    // failed_path tells which file it was.
    if (home.replace_file(SIZES_FILE, "") != platform::DOS_OK) {
        failed_path = SIZES_FILE;
        return BTRV_IO_ERROR;
    }
    const data_directories& directories = files.directories();
    const std::string master = directories.path(QVINFO, "master");
    const std::string station = directories.station_path();
    if (home.replace_file(master, as_characters(bytes_of(new_master_record()))) !=
        platform::DOS_OK) {
        failed_path = master;
        return BTRV_IO_ERROR;
    }
    if (home.replace_file(station, as_characters(bytes_of(new_station_file()))) !=
        platform::DOS_OK) {
        failed_path = station;
        return BTRV_IO_ERROR;
    }
    return BTRV_OK;
}

// Inserts the record, or names the file that refused it.
template <class Record>
bool add(record_file<Record>& file, Record record, btrv_status& status, std::string& failed_path) {
    status = file.btrv_insert(record);
    if (status != BTRV_OK) {
        failed_path = file.path();
    }
    return status == BTRV_OK;
}

}  // namespace

// The number keeps the key unique, since the pair of surname and first name repeats after 128
// cases. Case 100 takes surname 100 % 16 = 4 and first name 100 / 16 = 6, which gives "EVANS
// 000100, GRACE" and "0000100".
case_key case_key_of(int number) {
    const std::string_view surname = SURNAMES[number % SURNAMES.size()];
    const std::string_view first = FIRST_NAMES[number / SURNAMES.size() % FIRST_NAMES.size()];
    return {text<30>::padded(format("%s %06d, %s", surname.data(), number, first.data())),
            text<9>::padded(format("%07d", number))};
}

btrv_status generate_office(const platform::file_system& home, int case_count,
                            std::string& failed_path) {
    platform::record_manager manager(home);
    const file_table files(manager, data_directories(platform::environment()));
    btrv_status status = start_office(home, files, failed_path);
    if (status != BTRV_OK) {
        return status;
    }
    record_file<case_record> cases = files.open<case_record>();
    record_file<case_detail_record> details = files.open<case_detail_record>();
    record_file<survivor_record> survivors = files.open<survivor_record>();
    record_file<ar_transaction> account = files.open<ar_transaction>();
    record_file<todo_record> todo = files.open<todo_record>();
    // Cases go in by rising number. record_calls_bench.cpp relies on this when it takes the record
    // at position p for case p - 1.
    for (int number = 0; number < case_count; ++number) {
        const case_record head = head_of(number);
        case_detail_record detail{};
        detail.key = head.key;
        todo_record items{};
        items.owner = head.key;
        items.extra_tasks.fill(text<34>::padded());
        // The chain stops at the first insert that fails, and the loops below are then skipped, so
        // status and failed_path still describe that insert.
        bool added = add(cases, head, status, failed_path) &&
                     add(details, detail, status, failed_path) &&
                     add(todo, items, status, failed_path);
        for (int sequence = 1; added && sequence <= SURVIVORS_PER_CASE; ++sequence) {
            added = add(survivors, survivor_of(head, number, sequence), status, failed_path);
        }
        const int lines = head.status == STATUS_RECEIVABLE ? TRANSACTIONS_PER_CASE : 0;
        for (int line = 0; added && line < lines; ++line) {
            added = add(account, transaction_of(head, line), status, failed_path);
        }
        if (!added) {
            return status;
        }
    }
    return BTRV_OK;
}

}  // namespace qv::bench
