/*
 * Takes one account from the list through its accounting page and saves the result. read_for_page
 * finds the case, locks it and fills app.current_case and app.case_detail; copies of both are then
 * taken, the page works on the app's records, and write_back_case compares them with the copies to
 * decide what to write. While the page is up, store_sums can put the sums alone into the file. The
 * lock taken by the read has to last until the write-back is done.
 */
#include "ar/list/account_page.h"

#include <algorithm>
#include <string_view>

#include "ar/list/payor_cases.h"
#include "ar/posting/posting.h"
#include "ar/statements/statement_layout.h"
#include "office/files/unit_of_work.h"
#include "reclib/accounts/ar_page.h"
#include "reclib/case_detail.h"

namespace qv::ar {
namespace {

using office::case_record;
using namespace reclib;

constexpr std::string_view PAGE_STATUSES = "RSTB";

// The case as stored now, with the sums of the one in hand.
void store_sums(receivables& app) {
    case_record stored{};
    if (app.case_file.btrv_get(GET_EQUAL, office::CASE_BY_NAME, app.current_case.key, stored) !=
        BTRV_OK) {
        static_cast<void>(app.show_file_error("Can't update sums in", app.case_file));
        return;
    }
    // Only these three members go into the record just read, so anything else changed on the page
    // stays out of the file until write_back_case.
    stored.sums = app.current_case.sums;
    stored.status = app.current_case.status;
    stored.unposted_flag = app.current_case.unposted_flag;
    if (app.case_file.btrv_update(stored, office::CASE_BY_NAME) != BTRV_OK) {
        static_cast<void>(app.show_file_error("Can't update sums in", app.case_file));
    }
}

// Writes a record of the account back; one that another workstation changed meanwhile is
// overwritten with this one.
template <class Record>
void write_back_record(receivables& app, office::record_file<Record>& file, const Record& record,
                       office::key_value key) {
    using step = typename office::record_file<Record>::update_step;
    // The update reports through this variable which step it had reached, and that picks one of
    // the three messages.
    step last = step::update;
    if (file.btrv_update_over_change(record, key, last) != BTRV_OK) {
        static_cast<void>(app.show_file_error(last == step::update ? "error updating record in"
                                              : last == step::find_again
                                                  ? "Error finding original version"
                                                  : "Error updating record in",
                                              file));
    }
}

bool read_for_page(receivables& app, record_position position) {
    case_record found{};
    if (app.case_file.btrv_get_direct(position, found) != BTRV_OK) {
        static_cast<void>(app.show_file_error("error finding record in", app.case_file));
        return false;
    }
    // A payor summary stands for several cases, so found is replaced by the one picked, and the
    // status test and the lock below apply to that case.
    if (found.status == office::STATUS_PAYOR_SUMMARY &&
        !choose_payor_case(app, found.key.funeral_number, found)) {
        return false;
    }
    if (PAGE_STATUSES.find(found.status) == std::string_view::npos || found.status == 0) {
        app.clear_status_rows();
        static_cast<void>(app.show_message(
            "The status of this case must be R, S, T or B to view the A/R screen."));
        return false;
    }
    // The read by position took no lock. This one fetches the case again by its key under a lock,
    // so the page starts from what the file holds now; with NO_WAIT_LOCK a case locked elsewhere
    // gives a status at once instead of a wait.
    const btrv_status status =
        app.case_file.btrv_get(GET_EQUAL + NO_WAIT_LOCK, office::CASE_BY_NAME, found.key, found);
    if (is_in_use(status)) {
        static_cast<void>(
            app.show_message(format("%s is being viewed by another workstation; try again later.",
                                    case_name_first_last(found).c_str())));
        return false;
    }
    if (status != BTRV_OK) {
        static_cast<void>(app.show_file_error("error finding record in", app.case_file));
        return false;
    }
    // Set first because ensure_case_detail is handed only app. The case counts locations from 1
    // and load_location from 0, so location 3 loads number 2.
    app.current_case = found;
    return ensure_case_detail(app) && app.load_location(found.location - 1);
}

}  // namespace

void write_back_case(receivables& app, const case_record& before,
                     const office::case_detail_record& detail_before) {
    app.clear_row(24);
    office::unit_of_work unit(app.files, {office::FILE_CASES, office::FILE_CASE_DETAILS});
    // A record whose bytes equal its copy is not written, so both copies must be taken before the
    // first change to the records in hand.
    if (!std::ranges::equal(bytes_of(app.current_case), bytes_of(before))) {
        app.print_at(24, 1, "Updating funeral record 1", ATTR_TEXT);
        write_back_record(app, app.case_file, app.current_case, app.current_case.key);
    }
    if (!std::ranges::equal(bytes_of(app.case_detail), bytes_of(detail_before))) {
        app.print_at(24, 1, "Updating funeral record 2", ATTR_TEXT);
        write_back_record(app, app.detail_file, app.case_detail, app.case_detail.key);
    }
    if (const btrv_status status = unit.commit(); status != BTRV_OK) {
        app.show_message(
            format("Error updating record in %s - %d", app.case_file.path().c_str(), status));
    }
    app.clear_row(24);
}

void open_account_page(receivables& app, record_position position) {
    if (!read_for_page(app, position)) {
        return;
    }
    const case_record before = app.current_case;
    const office::case_detail_record detail_before = app.case_detail;
    if (visit_ar_page(app, [&app] { store_sums(app); }) == ar_visit::kept) {
        // Posting is given the case and detail in hand, so it runs before the write-back, which
        // then saves its changes together with the user's. The result can be dropped because the
        // comparison finds what changed.
        if (posts_after_page(app)) {
            static_cast<void>(post_current_account(app, false));
        }
        write_back_case(app, before, detail_before);
    }
    app.release_record_locks();
}

}  // namespace qv::ar
