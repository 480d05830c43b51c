/*
 * Runs the windows that open over a case page: nosology, the veteran's service and further
 * dispositions. Their field tables are bound to the case buffers themselves, so what is typed is
 * in the case at once and nothing is copied back when a window closes. The field checks at the end
 * open the windows as the user moves through a page field, then mark the page with a "+" if
 * something was entered. run_window_stack does the paging for the veteran and disposition windows;
 * nosology is a single window. Window and fields must be shifted by the same number of steps to
 * stay aligned.
 */
#include "case/subscreens/subscreens.h"

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "case/checks/field_checks.h"
#include "case/help_topics.h"
#include "case/notecards/notecard_lookups.h"
#include "office/texts.h"
#include "reclib/entry/field_slots.h"
#include "reclib/entry/run_screen.h"

namespace qv::cases {

using namespace office;
using namespace reclib;

namespace {

// Boxes are given as left, top, right, bottom, whereas field tables and print_at take the row
// first and then the column.
constexpr box NOSOLOGY_BOX = {11, 1, 67, 20};
constexpr box VETERAN_WINDOW = {3, 4, 69, 18};
constexpr box ENLISTMENT_WINDOW = {3, 6, 70, 12};
constexpr box DISPOSITION_WINDOW = {15, 4, 60, 13};
// Each further window lies this much lower and further right than the one it covers.
constexpr int STACK_STEP = 2;
constexpr int VET_CODE_TEXT_COLUMN = 56;
// Indexed by the digit of the code, '0' to '6'. The texts are padded to 12 characters, the width
// check_vet_code blanks.
constexpr std::array<std::string_view, 7> VET_CODE_TEXTS = {
    "Funeral Home", "Spouse      ", "Payor       ", "Informant   ",
    "Other Name  ", "-blank-     ", "Cemetery    ",
};

// One step is two rows and two columns: ENLISTMENT_WINDOW, {3, 6, 70, 12}, becomes {5, 8, 72, 14}
// after one step and {7, 10, 74, 16} after two.
box moved(const box& area, int steps) {
    const int by = STACK_STEP * steps;
    return {area.left + by, area.top + by, area.right + by, area.bottom + by};
}

// Works on its own copy of the table. The positions shift, while the entries stay bound to the
// same data.
field_table moved(field_table fields, int steps) {
    for (field_def& field : fields) {
        field.row += STACK_STEP * steps;
        field.column += STACK_STEP * steps;
    }
    return fields;
}

// The paging hint goes on the row below the box's bottom coordinate, and the last window of a
// stack offers no PgDn.
void draw_stacked_window(case_program& app, const box& area, std::string_view title, bool last) {
    app.draw_window(area);
    app.draw_frame_caption(area.top, area.left, title);
    app.print_at(area.bottom + 1, area.right - 12, last ? "PgUp     " : "PgUp PgDn", ATTR_TEXT);
}

// Guards the index into VET_CODE_TEXTS: '6' - '0' is 6, the last of its seven entries.
bool is_vet_code(char code) {
    return code >= '0' && code <= '6';
}

// A code outside the range prints nothing and leaves the old text standing, so a caller that
// changes a code must blank the place first.
void show_vet_code(case_program& app, int row, char code) {
    if (is_vet_code(code)) {
        app.print_at(row, VET_CODE_TEXT_COLUMN, VET_CODE_TEXTS[code - '0'], ATTR_TEXT);
    }
}

// The texts beside the seven codes, when the veteran's window opens.
void show_vet_codes(case_program& app) {
    const text<7>& codes = app.case_detail.veteran.information_codes;
    // Rows 5 to 11, the same rows on which veteran_fields puts the seven code fields.
    for (int code = 0; code < 7; ++code) {
        show_vet_code(app, 5 + code, codes[code]);
    }
}

field_result check_vet_code(case_program& app, const field_visit& visit) {
    // The blank test comes first because front() needs at least one character. A blank code
    // becomes '\0', which is accepted and shows no text.
    const char code = visit.field.is_blank() ? '\0' : visit.field.text().front();
    if (code != '\0' && !is_vet_code(code)) {
        app.refuse(PROMPT_ROW, "Vet Info Code must be between 0 and 6.", 2.0);
        return field_result::stay;
    }
    // Blanks the old text before the new one is shown, so clearing a code also clears its word.
    // The row comes from the field itself, which lets one check serve all seven.
    app.put_chars_attr(visit.field.def().row, VET_CODE_TEXT_COLUMN, ' ', ATTR_TEXT, 12);
    show_vet_code(app, visit.field.def().row, code);
    return field_result::accept;
}

field_result check_no_or_s(case_program& app, const field_visit& visit) {
    // Moving up is let through unchecked, so a wrong letter does not trap the user in the field.
    if (visit.way == direction::up || visit.field.is_blank()) {
        return field_result::accept;
    }
    const char letter = visit.field.text().front();
    if (letter == 'N' || letter == 'S') {
        return field_result::accept;
    }
    app.refuse(PROMPT_ROW, "Please enter 'N' or 'S' here.", 1.0);
    return field_result::stay;
}

field_table nosology_fields(case_program& app) {
    // The fields write into this block, with one exception: nosology_date belongs to the case
    // record in app.current_case.
    nosology_block& n = app.case_detail.nosology;
    const auto yes_no = with(app, check_yes_no);
    const auto time = with(app, check_time_suffix);
    field_table fields = {
        {2, 15, n.pronounced_date, no_check, TOPIC_DATE},
        {3, 19, n.pronounced_time, time, TOPIC_TEXT},
        {4, 13, app.current_case.nosology_date, no_check, TOPIC_DATE},
        {5, 15, n.attended_from, no_check, TOPIC_DATE},
        {6, 15, n.attended_to, no_check, TOPIC_DATE},
        {7, 16, n.last_seen_alive, no_check, TOPIC_DATE},
        {8, 13, n.coroner_notified_date, no_check, TOPIC_DATE},
        {9, 19, n.coroner_notified_time, time, TOPIC_TEXT},
        {11, 13, n.coroner_case_number, no_check, TOPIC_TEXT},
        {12, 15, n.filed_date, no_check, TOPIC_DATE},
        {13, 16, n.operation_date, no_check, TOPIC_DATE},
    };
    // Four causes on rows 15 to 18, each with its interval on the same row at column 57.
    for (int line = 0; line < 4; ++line) {
        fields.push_back({15 + line, 13, n.causes[line], no_check, TOPIC_TEXT});
        fields.push_back({15 + line, 57, n.intervals[line], no_check, TOPIC_TEXT});
    }
    fields.push_back({19, 13, n.other_conditions, no_check, TOPIC_TEXT});
    // The order here fixes the place on the screen, three answers to a row. Moving an entry puts
    // it under another caption.
    const std::array<char*, 12> answers = {
        &n.autopsy_findings_used, &n.tobacco,   &n.contagious,  &n.biopsy,
        &n.injury_at_work,        &n.pacemaker, &n.operation,   &n.alcohol,
        &n.radioactive_implant,   &n.pregnant,  &n.organ_donor, &n.hospice_care,
    };
    constexpr std::array<int, 3> ANSWER_COLUMNS = {36, 47, 59};
    // Entry 4, injury_at_work, lands on row 2 + 4 / 3 = 3 in column ANSWER_COLUMNS[1] = 47. The
    // twelve answers fill rows 2 to 5.
    for (std::size_t answer = 0; answer < answers.size(); ++answer) {
        fields.push_back({2 + static_cast<int>(answer / 3), ANSWER_COLUMNS[answer % 3],
                          *answers[answer], yes_no, TOPIC_YES_NO});
    }
    const field_table rest = {
        {7, 36, n.injury_date, no_check, TOPIC_DATE},
        {7, 57, n.injury_time, time, TOPIC_TEXT},
        {8, 36, n.injury_description, no_check, TOPIC_TEXT},
        {9, 36, n.injury_address, no_check, TOPIC_TEXT},
        {10, 36, n.manner_of_death, no_check, TOPIC_TEXT},
        {10, 47, n.injury_place, no_check, TOPIC_TEXT},
        {11, 36, n.traffic_injury, yes_no, TOPIC_YES_NO},
        {11, 47, n.traffic_role, no_check, TOPIC_TEXT},
        {13, 36, n.attending_doctor.name,
         lookup_card(app, n.attending_doctor, card_kind::certifier), TOPIC_TEXT},
    };
    fields.insert(fields.end(), rest.begin(), rest.end());
    return fields;
}

// Draws the divider at column 34 first and the cross rules after it, because the rules replace
// some of its cells with junctions.
void draw_nosology_frame(case_program& app) {
    app.put_chars_attr(1, 34, U'╤'_cp, ATTR_FRAME);
    for (int row = 2; row <= 13; ++row) {
        app.put_chars_attr(row, 34, U'│'_cp, ATTR_FRAME);
    }
    // Puts a junction at both ends and fills between them: from column 11 to 34 that is 22 dashes,
    // in columns 12 to 33.
    const auto rule = [&](int row, int left, int right, char from, char to) {
        app.put_chars_attr(row, left, from, ATTR_FRAME);
        app.put_chars_attr(row, left + 1, U'─'_cp, ATTR_FRAME, right - left - 1);
        app.put_chars_attr(row, right, to, ATTR_FRAME);
    };
    rule(10, 11, 34, U'╟'_cp, U'┤'_cp);
    rule(6, 34, 67, U'├'_cp, U'╢'_cp);
    rule(12, 34, 67, U'├'_cp, U'╢'_cp);
    rule(14, 11, 67, U'╟'_cp, U'╢'_cp);
    // The rule on row 14 has just run across column 34, so the foot of the divider must be set
    // after it.
    app.put_chars_attr(14, 34, U'┴'_cp, ATTR_FRAME);
    // These are the rows of the three time fields: pronounced, coroner notified and injury.
    for (const auto& [row, column] : {std::pair{3, 31}, std::pair{9, 31}, std::pair{7, 65}}) {
        app.print_at(row, column, "M", ATTR_TEXT);
    }
}

field_table veteran_fields(case_program& app) {
    veteran_block& v = app.case_detail.veteran;
    // The first enlistment is entered in the veteran's own window; the further ones get windows of
    // their own through enlistment_fields.
    enlistment_block& e = v.enlistments[0];
    field_table fields = {
        {5, 4, e.component, no_check, TOPIC_TEXT},
        {5, 17, e.branch, no_check, TOPIC_TEXT},
        {5, 27, e.war, no_check, TOPIC_TEXT},
        {5, 34, {e.years_served, 2}, no_check, TOPIC_NUMBER},
        {6, 4, e.service_number, no_check, TOPIC_TEXT},
        {6, 24, e.rank, no_check, TOPIC_TEXT},
        {7, 4, e.organization, no_check, TOPIC_TEXT},
        {8, 4, e.entered_place, no_check, TOPIC_TEXT},
        {9, 4, e.separated_place, no_check, TOPIC_TEXT},
        {10, 4, e.discharge_kind, no_check, TOPIC_TEXT},
        {10, 17, e.decorations, no_check, TOPIC_TEXT},
        {13, 10, v.regional_office, no_check, TOPIC_TEXT},
        {14, 6, v.drew_benefits, with(app, check_yes_no), TOPIC_YES_NO},
        {14, 22, {v.claim_number, 8}, no_check, TOPIC_NUMBER},
        {15, 6, v.flag_recipient, no_check, TOPIC_TEXT},
    };
    for (int code = 0; code < 7; ++code) {
        fields.push_back({5 + code, 43, v.information_codes[code], with(app, check_vet_code),
                          TOPIC_VETERAN_CODE});
    }
    // discharge_papers_seen belongs to the first enlistment, the other fields here to the veteran
    // as a whole.
    const field_table rest = {
        {13, 47, v.service_connection, with(app, check_no_or_s), TOPIC_TEXT},
        {14, 57, v.marker_kind, no_check, TOPIC_TEXT},
        {15, 59, v.religious_emblem, no_check, TOPIC_TEXT},
        {17, 5, v.served_as, no_check, TOPIC_TEXT},
        {17, 51, e.discharge_papers_seen, with(app, check_yes_no), TOPIC_YES_NO},
    };
    fields.insert(fields.end(), rest.begin(), rest.end());
    return fields;
}

void run_nosology(case_program& app) {
    // Must come before the drawing, so that the page is held as it was. Being declared first, it
    // is also destroyed last, after the loaded screen.
    const covered_screen covered(app);
    app.draw_double_box(NOSOLOGY_BOX, ATTR_FRAME);
    app.clear_window({12, 2, 66, 19});
    draw_nosology_frame(app);
    // Bare, without the marks and blanks of other captions, which would cover the junction of
    // the divider at column 34.
    app.print_at(NOSOLOGY_BOX.top, 12, "Nosology Information", ATTR_CAPTION);
    const loaded_screen screen(app, SCREEN_NOSOLOGY, nosology_fields(app));
    // There is no further window to page to, so whichever key ends the screen closes it.
    static_cast<void>(screen.run());
}

// A window of the stack: key that ended it.
key_code run_stacked(case_program& app, screen_id screen, field_table fields,
                     const screen_options& options = {}) {
    // The screen is loaded anew for each run. Coming back to a window loses nothing, since its
    // fields are bound to the case buffers.
    const loaded_screen loaded(app, screen, std::move(fields));
    return loaded.run(options);
}

// A stack of windows whose first is drawn: `run` runs window `index` to the key that ended it.
// PgDn covers it with the next, which `open` draws, up to window `last`; PgUp, F3 or F1 closes
// the top window, or leaves from the first.
void run_window_stack(case_program& app, int last, std::string_view full,
                      const std::function<key_code(int)>& run,
                      const std::function<void(int)>& open) {
    // `index` always equals windows.size(): the first window's cover belongs to the caller, and
    // the vector holds one for each window above it.
    int index = 0;
    std::vector<std::unique_ptr<covered_screen>> windows;
    for (;;) {
        const key_code key = run(index);
        // One key closes one window. From the third window it takes three of these keys to get
        // back to the page.
        if (key == KEY_PGUP || key == KEY_F3 || key == KEY_F1) {
            if (index == 0) {
                return;
            }
            --index;
            windows.pop_back();
        } else if (key == KEY_PGDN) {
            // At the last window the message is shown and the same window runs again. Other keys
            // that end a screen also come back to run(index).
            if (index == last) {
                app.show_message(full);
                continue;
            }
            ++index;
            // The cover is made before open() draws, so that it holds the screen without the new
            // window.
            windows.push_back(std::make_unique<covered_screen>(app));
            open(index);
        }
    }
}

}  // namespace

// `steps` must match the shift of the window drawn beneath. With one step the first row of fields
// moves from 7 to 9, as the window's top moves from 6 to 8.
field_table enlistment_fields(enlistment_block& e, int steps) {
    return moved(
        {
            {7, 4, e.branch, no_check, TOPIC_TEXT},
            {7, 14, e.war, no_check, TOPIC_TEXT},
            {7, 21, {e.years_served, 2}, no_check, TOPIC_NUMBER},
            {8, 4, e.service_number, no_check, TOPIC_TEXT},
            {7, 29, e.component, no_check, TOPIC_TEXT},
            {9, 4, e.organization, no_check, TOPIC_TEXT},
            {10, 4, e.entered_place, no_check, TOPIC_TEXT},
            {11, 4, e.separated_place, no_check, TOPIC_TEXT},
            {8, 25, e.rank, no_check, TOPIC_TEXT},
            {9, 31, e.decorations, no_check, TOPIC_TEXT},
            {12, 4, e.discharge_kind, no_check, TOPIC_TEXT},
            {10, 40, e.entered_date, no_check, TOPIC_DATE},
            {11, 40, e.separated_date, no_check, TOPIC_DATE},
        },
        steps);
}

// The cemetery lookup is given the whole cemetery block, not just the name the field shows.
field_table disposition_fields(case_program& app, disposition_block& block, int steps) {
    return moved(
        {
            {5, 16, block.service_description, no_check, TOPIC_TEXT},
            {6, 16, block.service_date, no_check, TOPIC_DATE},
            {6, 33, block.service_time, with(app, check_time_suffix), TOPIC_TEXT},
            {7, 16, block.cemetery.name, lookup_card(app, block.cemetery, card_kind::cemetery),
             TOPIC_TEXT},
            {8, 16, block.disposition_date, no_check, TOPIC_DATE},
            {8, 38, block.method, no_check, TOPIC_TEXT},
            {9, 16, block.permit_number, no_check, TOPIC_TEXT},
            {10, 16, block.grave_location, no_check, TOPIC_TEXT},
            {11, 16, block.remarks, no_check, TOPIC_TEXT},
        },
        steps);
}

// Gives the table without opening the window. Its entries refer to the case in `app`, so they see
// whatever that holds when they are used.
field_table nosology_table(case_program& app) {
    return nosology_fields(app);
}

field_table veteran_table(case_program& app) {
    return veteran_fields(app);
}

void run_veteran_screens(case_program& app) {
    veteran_block& veteran = app.case_detail.veteran;
    // A case without a first code takes over all seven of the location's codes. A first code that
    // is there, even a blank, keeps the case's own.
    if (veteran.information_codes[0] == '\0') {
        veteran.information_codes = text<7>(app.info.location.veteran_codes.view());
    }
    const covered_screen covered(app);
    // run_window_stack expects its first window to be drawn already; its `open` is called from
    // window 1 on.
    draw_stacked_window(app, VETERAN_WINDOW, "Veteran's Information", false);
    // The texts beside the codes are not fields, so they are put up when the screen starts, and
    // again on a return from a further enlistment.
    const screen_options main_options{.on_start = [&app](field_slots&) { show_vet_codes(app); }};
    run_window_stack(
        app, 2, "Can't add more than two additional veteran enlisment screens.",
        [&](int index) {
            // The index picks both the enlistment and the shift: window 2 edits enlistments[2],
            // four rows and four columns from the base position.
            return index == 0 ? run_stacked(app, SCREEN_VETERAN, veteran_fields(app), main_options)
                              : run_stacked(app, SCREEN_ENLISTMENT,
                                            enlistment_fields(veteran.enlistments[index], index));
        },
        [&app](int index) {
            draw_stacked_window(app, moved(ENLISTMENT_WINDOW, index),
                                index == 1 ? "Additional Veteran Information - 1"
                                           : "Additional Veteran Information - 2",
                                index == 2);
        });
}

void run_nosology_window(case_program& app) {
    run_nosology(app);
}

void run_disposition_screens(case_program& app) {
    const covered_screen covered(app);
    // Shifts are one ahead of the index here: additional_dispositions[0] is shown one step from
    // the base position, additional_dispositions[1] two steps.
    draw_stacked_window(app, moved(DISPOSITION_WINDOW, 1), "Additional Disposition Information - 1",
                        false);
    run_window_stack(
        app, 1, "Can't add more than two additional dispositions.",
        [&app](int index) {
            return run_stacked(
                app, SCREEN_DISPOSITION,
                disposition_fields(app, app.case_detail.additional_dispositions[index], index + 1));
        },
        [&app](int index) {
            draw_stacked_window(app, moved(DISPOSITION_WINDOW, index + 1),
                                "Additional Disposition Information - 2", true);
        });
}

field_result open_veteran_windows(case_program& app, const field_visit& visit) {
    const char served = app.case_detail.veteran.who_served;
    // Going forward opens the windows if the deceased or the spouse served. Any way of leaving
    // other than up or forward opens them whoever served.
    if (visit.way == direction::up || (visit.way == direction::forward &&
                                       served != VETERAN_DECEASED && served != VETERAN_SPOUSE)) {
        return field_result::accept;
    }
    run_veteran_screens(app);
    // `branch` is a single character, so it is wrapped in a view of length 1 for is_blank. The
    // first enlistment's branch alone decides about the mark.
    const bool has_data =
        !is_blank(std::string_view(&app.case_detail.veteran.enlistments[0].branch, 1));
    if (has_data) {
        app.print_at(5, 77, "+", ATTR_HINT);
    }
    return field_result::accept;
}

field_result offer_nosology(case_program& app, const field_visit& visit) {
    if (visit.way == direction::up) {
        return field_result::accept;
    }
    // This stands in for the page field's own yes/no check, so that check runs first; the offer is
    // not made while the answer is unacceptable.
    if (check_yes_no(app, visit) != field_result::accept) {
        return field_result::stay;
    }
    app.clear_row(MESSAGE_ROW);
    app.print_row(MESSAGE_ROW, "Do you want to review nosology information? (Y/N) N");
    // The default N is the 51st character of the question, and the cursor is put back on it.
    app.goto_rc(MESSAGE_ROW, 51);
    if (app.ask_yes_no(asking::default_no) != answer::yes) {
        app.clear_row(MESSAGE_ROW);
        return field_result::accept;
    }
    app.clear_row(MESSAGE_ROW);
    run_nosology(app);
    // The first cause line stands for the whole window: other entries without it bring no mark.
    if (!is_blank(app.case_detail.nosology.causes[0])) {
        app.print_at(9, 77, "+", ATTR_HINT);
    }
    return field_result::accept;
}

field_result offer_dispositions(case_program& app, const field_visit& visit) {
    if (visit.way == direction::up) {
        return field_result::accept;
    }
    app.clear_row(MESSAGE_ROW);
    app.print_row(MESSAGE_ROW, "Enter/Review additional disposition information? (Y/N) N");
    // The N is the 56th character of this longer question.
    app.goto_rc(MESSAGE_ROW, 56);
    const answer given = app.ask_yes_no(asking::default_no);
    app.clear_row(MESSAGE_ROW);
    if (given != answer::yes) {
        return field_result::accept;
    }
    run_disposition_screens(app);
    const auto& more = app.case_detail.additional_dispositions;
    // Redraws the empty brackets first, which takes away an old mark if the dates have since been
    // cleared. The "+" goes in column 29, between them.
    app.print_at(16, 28, "[ ]", ATTR_FRAME);
    // A further disposition counts by its date; one with other entries but no date brings no mark.
    if (!more[0].disposition_date.is_zero() || !more[1].disposition_date.is_zero()) {
        app.print_at(16, 29, "+", ATTR_HINT);
    }
    return field_result::accept;
}

}  // namespace qv::cases
