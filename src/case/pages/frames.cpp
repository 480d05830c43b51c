/*
 * Draws the fixed background of the five case pages and, over the foot of page 4, the money
 * totals. Characters are overwritten in place, so a page is built up in order: frame, full rules,
 * column rule, then side rules, crossings and captions, each replacing cells of the step before.
 * The marks and headings come from app.current_case and app.case_detail, which must hold the case
 * by then. The totals also load the case's location and look for account transactions, since both
 * go into the tax settings.
 */
#include "case/pages/frames.h"

#include "case/folders/folder_tabs.h"
#include "office/accounting/memorandum.h"
#include "office/dates.h"
#include "office/files/catalogue.h"
#include "office/money.h"
#include "office/records/ar_transaction.h"
#include "office/texts.h"

namespace qv::cases {

using namespace office;
using namespace reclib;

namespace {

constexpr std::string_view VERSION = "07.00";
// Pages 1 and 2 split here, which leaves columns 1 to 30 on the left and 32 to 78 on the right.
// The field tables place their fields by the same split, so the two have to change together.
constexpr int DIVIDER_COLUMN = 31;
constexpr int LAST_INNER_COLUMN = 78;

// Both ends are included: from 1 to 78 draws 78 characters.
void rule_across(case_program& app, int row, int from, int to) {
    app.put_chars_attr(row, from, U'─'_cp, ATTR_FRAME, to - from + 1);
}

// A rule over the whole width, joined to the frame.
void full_rule(case_program& app, int row) {
    app.put_chars_attr(row, 0, U'╟'_cp, ATTR_FRAME);
    rule_across(app, row, 1, LAST_INNER_COLUMN);
    app.put_chars_attr(row, LAST_INNER_COLUMN + 1, U'╢'_cp, ATTR_FRAME);
}

// Ends in a junction on the divider, so it has to follow column_rule, whose plain bar would
// otherwise replace the junction.
void left_rule(case_program& app, int row) {
    app.put_chars_attr(row, 0, U'╟'_cp, ATTR_FRAME);
    rule_across(app, row, 1, DIVIDER_COLUMN - 1);
    app.put_chars_attr(row, DIVIDER_COLUMN, U'┤'_cp, ATTR_FRAME);
}

// Writes the divider cell too, so a left and a right rule on the same row would keep only the
// later junction.
void right_rule(case_program& app, int row) {
    app.put_chars_attr(row, DIVIDER_COLUMN, U'├'_cp, ATTR_FRAME);
    rule_across(app, row, DIVIDER_COLUMN + 1, LAST_INNER_COLUMN);
    app.put_chars_attr(row, LAST_INNER_COLUMN + 1, U'╢'_cp, ATTR_FRAME);
}

// A vertical rule from under a full rule down to the frame's bottom line.
void column_rule(case_program& app, int column, int top, int bottom) {
    // The top junction lies on the rule at top - 1, which has to be drawn first. For rows 4 to 20
    // the junctions are on rows 3 and 21.
    app.put_chars_attr(top - 1, column, U'┬'_cp, ATTR_FRAME);
    for (int row = top; row <= bottom; ++row) {
        app.put_chars_attr(row, column, U'│'_cp, ATTR_FRAME);
    }
    app.put_chars_attr(bottom + 1, column, U'╧'_cp, ATTR_FRAME);
}

void draw_mark(case_program& app, int row, int column, bool is_set) {
    app.print_at(row, column, "[ ]", ATTR_FRAME);
    if (is_set) {
        app.print_at(row, column + 1, "+", ATTR_HINT);
    }
}

// Pages 2 to 5 name the case on their first two rows.
void draw_case_heading(case_program& app, int preneed_column, bool ruled = true) {
    const case_record& current = app.current_case;
    app.print_at(1, 1, "Funeral # ", ATTR_BRIGHT);
    app.print_at(1, 11, current.key.funeral_number.view(), ATTR_TEXT);
    app.print_at(1, 69, "Status: ", ATTR_BRIGHT);
    app.print_at(1, 77, std::string(1, current.status), ATTR_TEXT);
    app.print_at(2, 25, current.key.name.view(), ATTR_TEXT);
    if (current.preneed_flag != 0) {
        app.print_at(1, preneed_column, "*", ATTR_TEXT);
    }
    // Pages 3 and 4 pass false, because their row 3 holds the column headings and their first rule
    // is on row 4.
    if (ruled) {
        full_rule(app, 3);
    }
}

void draw_page1_frame(case_program& app) {
    app.draw_frame("Add/Change a record - pg 1", VERSION);
    full_rule(app, 3);
    column_rule(app, DIVIDER_COLUMN, 4, 20);
    left_rule(app, 15);
    for (const int row : {5, 9, 14, 19}) {
        right_rule(app, row);
    }
    // The box around the name spans columns 24 to 55, 1 + 30 + 1 characters, with the name itself
    // at column 25. Its sides end in the rule of row 3, so it is drawn after full_rule.
    app.print_at(1, 24, std::string("┌"_cp) + repeated(30, U'─'_cp) + std::string("┐"_cp),
                 ATTR_FRAME);
    app.print_at(2, 24, "│"_cp, ATTR_FRAME);
    app.print_at(2, 55, "│"_cp, ATTR_FRAME);
    app.print_at(3, 24, "┴"_cp, ATTR_FRAME);
    app.print_at(3, 55, "┴"_cp, ATTR_FRAME);
    app.print_at(4, 1, "Residence:", ATTR_BRIGHT);
    app.print_at(9, 1, "Born:", ATTR_BRIGHT);
    app.print_at(12, 1, "Died:", ATTR_BRIGHT);
    const case_detail_record& detail = app.case_detail;
    // A first branch of either a space or a zero byte counts as no service, so a blanked and a
    // zeroed record both leave the mark empty. Later enlistments are not looked at.
    draw_mark(app, 5, 76,
              detail.veteran.enlistments[0].branch != ' ' &&
                  detail.veteran.enlistments[0].branch != '\0');
    draw_mark(app, 9, 76, !is_blank(detail.nosology.causes[0]));
    const case_record& current = app.current_case;
    if (current.preneed_flag != 0) {
        app.print_at(1, 78, "*", ATTR_TEXT);
        app.print_at(2, 61, "P/N Date: ", ATTR_TEXT);
        app.print_at(2, 71, date_to_text(current.preneed_date), ATTR_BRIGHT);
    }
}

void draw_page2_frame(case_program& app) {
    app.draw_frame("Add/Change a record - pg 2", VERSION);
    draw_case_heading(app, 78);
    column_rule(app, DIVIDER_COLUMN, 4, 20);
    left_rule(app, 11);
    left_rule(app, 16);
    right_rule(app, 9);
    right_rule(app, 15);
    const case_detail_record& detail = app.case_detail;
    // The mark goes by the two dates alone, and either one is enough to set it.
    draw_mark(app, 16, 28,
              !detail.additional_dispositions[0].disposition_date.is_zero() ||
                  !detail.additional_dispositions[1].disposition_date.is_zero());
    draw_folder_tabs(app);
}

// Pages 3 and 4: two halves of lines under column headings, in sections with a caption.
void draw_lines_frame(case_program& app, std::initializer_list<int> section_rows) {
    draw_case_heading(app, 78, /*ruled=*/false);
    for (const int column : {1, 41}) {
        app.print_at(3, column, "Code Description", ATTR_HINT);
        app.print_at(3, column + 32, "Amount", ATTR_HINT);
    }
    for (const int row : section_rows) {
        full_rule(app, row);
    }
    column_rule(app, 39, 5, 20);
    for (const int row : section_rows) {
        // column_rule has just put a plain bar through the lower section rule, so the crossings
        // can only be drawn after it.
        app.put_chars_attr(row, 39, U'┼'_cp, ATTR_FRAME);
    }
}

void draw_page3_frame(case_program& app) {
    app.draw_frame("Add/Change a record - pg 3", VERSION);
    draw_lines_frame(app, {4, 15});
    // The captions go last. This one has 17 characters, columns 31 to 47, and so covers the
    // crossing at column 39.
    app.print_at(4, 31, "[ Service Costs ]", ATTR_BRIGHT);
    app.print_at(15, 33, "[ Allowances ]", ATTR_BRIGHT);
}

void draw_page4_frame(case_program& app) {
    app.draw_frame("Add/Change a record - pg 4", VERSION);
    draw_lines_frame(app, {4, 11});
    app.print_at(4, 31, "[ Cash Advances ]", ATTR_BRIGHT);
    app.print_at(11, 32, "[ Merchandise ]", ATTR_BRIGHT);
}

void draw_page5_frame(case_program& app) {
    app.draw_frame("Add/Change a record - pg 5", VERSION);
    draw_case_heading(app, 79);
    app.print_at(3, 1, " Survivor ", ATTR_HINT);
    app.print_at(3, 37, " City, State ZIP ", ATTR_HINT);
    app.print_at(3, 66, " Rel D O PS M", ATTR_HINT);
}

double share(double part, double whole) {
    // A whole of 0 gives 0 percent instead of a division by zero; 250 of 1000 gives 25.
    return whole == 0 ? 0 : part / whole * 100;
}

}  // namespace

std::optional<bool> has_ar_transactions(case_program& app, const case_key& owner) {
    std::optional<bool> found;
    app.with_file<ar_transaction>([&](record_file<ar_transaction>& file) {
        // Runs only if the file opens, so found otherwise stays empty. One matching record is
        // enough for true, and any status but BTRV_OK gives false.
        found = file.btrv_locate(GET_FIRST + WITHIN_RUN, AR_BY_CASE, owner) == BTRV_OK;
    });
    return found;
}

bool has_transactions(case_program& app) {
    return has_ar_transactions(app, app.dependents_key()).value_or(true);
}

void draw_page_frame(case_program& app, screen_id page) {
    switch (page) {
        case SCREEN_PAGE_1: return draw_page1_frame(app);
        case SCREEN_PAGE_2: return draw_page2_frame(app);
        case SCREEN_PAGE_3: return draw_page3_frame(app);
        case SCREEN_PAGE_4: return draw_page4_frame(app);
        // Any id other than the first four pages draws page 5.
        default: return draw_page5_frame(app);
    }
}

void show_case_totals(case_program& app) {
    const int location = app.current_case.location;
    if (location < 1) {
        app.show_message(format("Location %d invalid.", location));
    }
    // A location below 1 is reported, but the totals go on with the first one. Case locations
    // count from 1 and load_location from 0, so 3 loads 2, while 0 and -1 both load 0.
    if (!app.load_location(std::max(location - 1, 0))) {
        app.show_message(
            format("Error finding location number %d for totals.", std::max(location, 1)));
        return;
    }
    const location_record& place = app.info.location;
    const case_sums t = memorandum_totals(
        app.case_detail, tax_settings_for(app.current_case, place, has_transactions(app)));
    app.clear_window({0, 17, 79, 24});
    // Each figure in its cell, and a share as a percent in six places.
    const auto cell = [](double amount, int width = 9) { return amount_cell(amount, width); };
    const auto percent = [](double part, double whole) {
        return amount_cell(share(part, whole), 6);
    };
    app.print_at(18, 1,
                 format("Services                        %s %s%%", cell(t.services).c_str(),
                        percent(t.services, t.memorandum_total).c_str()),
                 ATTR_BRIGHT);
    // The owner's line fits cost and margin into the gap of the other line: 12 + 9 + 2 + 6 + 3 =
    // 32 characters stand before the amount in both, so the columns agree. The margin is a share
    // of the selling amount: 3000 sold at a cost of 1200 gives 60%.
    if (app.access_level.is_owner()) {
        app.print_at(
            19, 1,
            format("Merchandise %s [%s%%] %s %s%%", cell(t.merchandise_cost).c_str(),
                   percent(t.merchandise - t.merchandise_cost, t.merchandise).c_str(),
                   cell(t.merchandise).c_str(), percent(t.merchandise, t.memorandum_total).c_str()),
            ATTR_BRIGHT);
    } else {
        app.print_at(19, 1,
                     format("Merchandise                     %s %s%%", cell(t.merchandise).c_str(),
                            percent(t.merchandise, t.memorandum_total).c_str()),
                     ATTR_BRIGHT);
    }
    app.print_at(20, 1,
                 format("Cash Advances                   %s %s%%", cell(t.cash_advances).c_str(),
                        percent(t.cash_advances, t.memorandum_total).c_str()),
                 ATTR_BRIGHT);
    app.print_at(18, 53, format("Credits          %s", cell(t.discounts).c_str()), ATTR_BRIGHT);
    // This figure goes into the blank stretch of the Credits line, columns 61 to 69, ahead of the
    // discounts that begin at 70. Printed before that line, it would be wiped out by the blanks.
    if (t.credits != 0) {
        app.print_at(18, 61, cell(t.credits + t.received_at_arrangement), ATTR_HINT);
    }
    app.print_at(19, 53, format("Tax              %s", cell(t.state_tax + t.local_tax).c_str()),
                 ATTR_BRIGHT);
    app.print_at(20, 53, format("TOTAL            %s", cell(t.memorandum_total).c_str()),
                 ATTR_BRIGHT);
    app.draw_double_box({0, 17, 79, 21}, ATTR_FRAME);
    // For this state the tax is also broken down into rate, taxed base and tax; elsewhere the sum
    // on row 19 is the only tax shown.
    if (place.state_code.raw() == "TN") {
        const auto tax_line = [&](int row, const std::string& rate_text, double base, double tax) {
            app.print_at(row, 1, rate_text, ATTR_BRIGHT);
            app.print_at(row, 27, "$ " + cell(base, 8), ATTR_TEXT);
            app.print_at(row, 37, " for tax of ", ATTR_BRIGHT);
            app.print_at(row, 49, '$' + cell(tax, 7), ATTR_TEXT);
        };
        tax_line(MESSAGE_ROW,
                 format("State tax rate: %s%% on ", amount_cell(t.state_tax_rate, 5).c_str()),
                 t.state_tax_base, t.state_tax);
        tax_line(PROMPT_ROW,
                 format("Local tax rate: %s%% on ", amount_cell(t.local_tax_rate, 5).c_str()),
                 t.local_tax_base, t.local_tax);
    }
    app.print_at(LAST_ROW, 2, "Press PgUp for last page, PgDn for next page, Return to stay put.",
                 ATTR_BRIGHT);
}

}  // namespace qv::cases
