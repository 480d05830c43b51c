/*
 * Edits the stored totals of one account directly in its case record. The record is found by
 * position, read again by key under a lock, and its sums are tied to a table of entry fields that
 * run_screen works on. The fields act on a local copy of the record, so nothing reaches the file
 * until F1 updates it, and F3 simply drops the copy. The lock is held while the window is open and
 * released after either key.
 */
#include "ar/list/sums_window.h"

#include "reclib/entry/run_screen.h"
#include "reclib/toolkit/attributes.h"

namespace qv::ar {
namespace {

using namespace reclib;

constexpr box SUMS_WINDOW{14, 5, 60, 16};
// The literal is split because a hexadecimal escape takes in all hex digits that follow; written
// as one piece, the nines would become part of \xFA. The second piece is as long as the field is
// wide, here 8 characters, 9 in LARGE_AMOUNT and 6 in RATE.
const std::string AMOUNT =
    "%g$^[|\xFA"
    "99999.99";
const std::string LARGE_AMOUNT =
    "%g$^[|\xFA"
    "999999.99";
const std::string RATE =
    "%g$^[|\xFA"
    "99.999";

// The fields refer to the sums passed in, so that record must outlive the table. Start column plus
// prompt length gives the column of the value, and it is kept equal down each side: 17 + 13 and 21
// + 9 both give 30 on the left. The two 9-wide amounts on the right begin at 51 instead of 52, so
// that they end level with the 8-wide ones. A rate begins at 21 and is 6 wide, which puts its "%:
// " at 27.
field_table sums_fields(office::case_sums& sums) {
    // clang-format off
    return {
        { 5, 17, {sums.memorandum_total, 8},   no_check, 0, AMOUNT, "Arrangement: "},
        { 6, 21, {sums.services, 8},           no_check, 0, AMOUNT, "Service: "},
        { 7, 16, {sums.cash_advances, 8},      no_check, 0, AMOUNT, "Cash Advance: "},
        { 8, 18, {sums.allowances, 8},         no_check, 0, AMOUNT, "Allowances: "},
        { 9, 17, {sums.merchandise, 8},        no_check, 0, AMOUNT, "Merchandise: "},
        {10, 15, {sums.merchandise_cost, 8},   no_check, 0, AMOUNT, "Cost of Goods: "},
        {11, 18, {sums.received_at_arrangement, 8}, no_check, 0, AMOUNT, "Prepayment: "},
        {12, 19, {sums.credits, 8},            no_check, 0, AMOUNT, "3rd Party: "},
        {13, 15, {sums.state_tax_rate, 6},     no_check, 0, RATE,   "Tax 1 "},
        {13, 27, {sums.state_tax, 8},          no_check, 0, AMOUNT, "%: "},
        {14, 15, {sums.local_tax_rate, 6},     no_check, 0, RATE,   "Tax 2 "},
        {14, 27, {sums.local_tax, 8},          no_check, 0, AMOUNT, "%: "},
        {15, 18, {sums.state_tax_base, 8},     no_check, 0, AMOUNT, "Tax1 Basis: "},
        {16, 18, {sums.local_tax_base, 8},     no_check, 0, AMOUNT, "Tax2 Basis: "},
        { 5, 43, {sums.tax_cap, 8},            no_check, 0, AMOUNT, "Tax Cap: "},
        { 6, 41, {sums.tax_exemption, 8},      no_check, 0, AMOUNT, "Exemption: "},
        { 7, 40, {sums.account_state_tax, 8},  no_check, 0, AMOUNT, "Addtl Tax1: "},
        { 8, 40, {sums.account_local_tax, 8},  no_check, 0, AMOUNT, "Addtl Tax2: "},
        { 9, 40, {sums.account_charges, 8},    no_check, 0, AMOUNT, "Addtl Chgs: "},
        {10, 40, {sums.account_allowances, 8}, no_check, 0, AMOUNT, "Addtl Crdt: "},
        {11, 45, {sums.apr, 8},                no_check, 0, AMOUNT, "APR %: "},
        {12, 40, {sums.finance_charges, 8},    no_check, 0, AMOUNT, "Total Intr: "},
        {13, 41, {sums.discounts, 8},          no_check, 0, AMOUNT, "Discounts: "},
        {15, 45, {sums.account_credits, 9},    no_check, 0, LARGE_AMOUNT, "Paid: "},
        {16, 42, {sums.balance, 9},            no_check, 0, LARGE_AMOUNT, "Balance: "},
    };
    // clang-format on
}

}  // namespace

void edit_account_sums(receivables& app, record_position position) {
    office::case_record account{};
    btrv_status status = app.case_file.btrv_get_direct(position, account);
    if (status == BTRV_OK) {
        // The position gives the key, and the key gives the locked read that the later update by
        // name builds on. It also refreshes the account, in case it changed between the two reads.
        status = app.case_file.btrv_get(GET_EQUAL + NO_WAIT_LOCK, office::CASE_BY_NAME, account.key,
                                        account);
    }
    // An account that is no longer at its position is passed over without a message; this has to
    // come before the general error test, which would show one.
    if (status == BTRV_POSITION_LOST) {
        return;
    }
    if (is_in_use(status)) {
        static_cast<void>(app.show_message(
            "This account is being viewed by another workstation; try again later."));
        return;
    }
    if (status != BTRV_OK) {
        static_cast<void>(app.show_file_error("error finding record in", app.case_file));
        return;
    }
    {
        const covered_screen behind(app);
        app.draw_window(SUMS_WINDOW);
        // Both keys leave the loop by break, so the screen number is put back below. A return from
        // inside the loop would leave SCREEN_PAGE_1 set for the list.
        const screen_id kept = std::exchange(app.current_screen, SCREEN_PAGE_1);
        const field_table fields = sums_fields(account.sums);
        // Any key other than F1 and F3 that ends run_screen brings the same fields up again, with
        // what has been typed so far.
        for (;;) {
            const key_code key = run_screen(app, fields);
            if (key == KEY_F1) {
                app.print_row(24, "Updating accounting data...");
                // A failed update is only reported; the window closes just as it does after a
                // successful one.
                if (app.case_file.btrv_update(account, office::CASE_BY_NAME) != BTRV_OK) {
                    static_cast<void>(app.show_message(
                        format("Can't update record with sums - %d", int{app.case_file.status()})));
                }
                app.wait_seconds(0.25);
                break;
            }
            if (key == KEY_F3) {
                app.print_row(24, "NOT Updating accounting data...");
                app.wait_seconds(0.5);
                break;
            }
        }
        app.current_screen = kept;
    }
    app.release_record_locks();
}

}  // namespace qv::ar
