/*
 * Builds, for each entry page, the table that sets out its fields: row, column, the member that
 * holds the value, the procedure run for it and its help topic. The values belong to
 * app.current_case and app.case_detail, so a table is made on the live case. A field's number is
 * its position in the table and not its place on the screen, so the order of rows matters. Pages 1
 * and 2 are written out row by row; pages 3 and 4 are generated from the arrays of charge lines,
 * three fields to a line.
 */
#include "case/pages/page_fields.h"

#include "case/checks/charge_code.h"
#include "case/checks/field_checks.h"
#include "case/folders/folder_tabs.h"
#include "case/help_topics.h"
#include "case/merchandise/merchandise.h"
#include "case/notecards/notecard_lookups.h"
#include "case/subscreens/subscreens.h"

namespace qv::cases {

using namespace reclib;
using office::case_detail_record;
using office::case_record;

namespace {

// The vital statistics of the deceased.
field_table page1_left_column(case_program& app) {
    // A reference and not a copy, since the rows are built on the record's own members and are
    // used after this function has returned. Some fields share a place: county and township both
    // stand at row 7, column 2, and again at row 14, column 2. A number after a member, as in
    // {c.education_years, 2}, is the width of the field.
    case_record& c = app.current_case;
    // clang-format off
    return {
        {1, 1, c.key.funeral_number, with(app, check_funeral_number), TOPIC_TEXT},
        {1, 69, c.status, with(app, check_status), TOPIC_STATUS},
        {2, 25, c.key.name, with(app, check_case_name), TOPIC_TEXT},
        {4, 13, c.residence.resident_since, no_check, TOPIC_TEXT},
        {5, 2, c.residence.street, no_check, TOPIC_TEXT},
        {6, 2, c.residence.city_state, no_check, TOPIC_TEXT},
        {6, 30, c.residence.place_kind, no_check, TOPIC_PLACE_KIND},
        {7, 2, c.residence.county, no_check, TOPIC_TEXT},
        {7, 2, c.residence.township, no_check, TOPIC_TEXT},
        {7, 21, c.residence.zip, no_check, TOPIC_TEXT},
        {8, 2, c.residence.inside_city_limits, with(app, check_yes_no), TOPIC_YES_NO},
        {8, 10, c.residence.on_farm, with(app, check_yes_no), TOPIC_YES_NO},
        {8, 18, {c.residence.years_in_county, 2}, no_check, TOPIC_NUMBER},
        {9, 7, field_data::past_date(c.birth_date), with(app, check_birth_date), TOPIC_DATE},
        {9, 16, c.birthplace.country, no_check, TOPIC_TEXT},
        {10, 2, c.birthplace.city_state, no_check, TOPIC_TEXT},
        {10, 30, c.birthplace.place_kind, no_check, TOPIC_PLACE_KIND},
        {11, 2, c.birthplace.county, no_check, TOPIC_TEXT},
        {11, 22, c.us_citizen, no_check, TOPIC_TEXT},
        {11, 27, c.birth_record_seen, no_check, TOPIC_TEXT},
        {12, 7, c.death_date, with(app, check_death_date), TOPIC_DATE},
        {12, 16, c.age_at_death, no_check, TOPIC_TEXT},
        {13, 2, c.death_place.city_state, no_check, TOPIC_TEXT},
        {13, 30, c.death_place.place_kind, no_check, TOPIC_PLACE_KIND},
        {14, 2, c.death_place.county, no_check, TOPIC_TEXT},
        {14, 2, c.death_place.township, no_check, TOPIC_TEXT},
        {14, 21, c.died_inside_city_limits, with(app, check_yes_no), TOPIC_YES_NO},
        {16, 1, c.marital_status, no_check, TOPIC_MARITAL_STATUS},
        {16, 6, c.sex, no_check, TOPIC_SEX},
        {16, 10, c.ssn, with(app, check_ssn), TOPIC_TEXT},
        {16, 22, c.race, no_check, TOPIC_TEXT},
        {17, 1, {c.education_years, 2}, no_check, TOPIC_NUMBER},
        {17, 8, c.hispanic_origin, with(app, check_yes_no), TOPIC_YES_NO},
        {17, 15, c.ancestry, no_check, TOPIC_TEXT},
        {18, 1, c.occupation, no_check, TOPIC_TEXT},
        {19, 1, c.industry, no_check, TOPIC_TEXT},
        {19, 29, {c.years_in_industry, 2}, no_check, TOPIC_NUMBER},
        {20, 1, c.employer, no_check, TOPIC_TEXT},
        {20, 29, {c.years_with_employer, 2}, no_check, TOPIC_NUMBER},
    };
    // clang-format on
}

// Where and how death came, who told of it, the parents, and the Hebrew date.
field_table page1_right_column(case_program& app) {
    // The parents, the religion and the Hebrew date are kept in the case record, the rest of this
    // column in the detail record. Several procedures hang on the last field of a block: the
    // informant's suffix offers the copy, and each parent's deceased field runs the transfer. A
    // row added to such a block belongs before that field. Sunset likewise precedes the Hebrew
    // date, because the fetch hangs on it.
    case_record& c = app.current_case;
    case_detail_record& d = app.case_detail;
    // clang-format off
    return {
        {4, 32, d.veteran.who_served, no_check, TOPIC_TEXT},
        {4, 40, d.veteran.enlistments[0].entered_date, no_check, TOPIC_DATE},
        {4, 59, d.veteran.enlistments[0].separated_date, with(app, open_veteran_windows), TOPIC_DATE},
        {6, 32, d.hospital.name, lookup_card(app, d.hospital, card_kind::hospital), TOPIC_TEXT},
        {6, 63, d.patient_status, no_check, TOPIC_TEXT},
        {6, 71, d.facility_kind, no_check, TOPIC_TEXT},
        {7, 32, d.certifier.name, lookup_card(app, d.certifier, card_kind::certifier), TOPIC_TEXT},
        {7, 63, d.coroner_notified, with(app, check_yes_no), TOPIC_YES_NO},
        {7, 73, d.certifier_kind, no_check, TOPIC_TEXT},
        {8, 32, d.pronounced_by, no_check, TOPIC_TEXT},
        {8, 50, d.death_time, with(app, check_time_suffix), TOPIC_TEXT},
        {8, 61, d.autopsy, with(app, check_yes_no), TOPIC_YES_NO},
        {8, 69, d.cause_certified, with(app, offer_nosology), TOPIC_YES_NO},
        {10, 32, d.informant.name, no_check, TOPIC_TEXT},
        {11, 32, d.informant.address.line_1, no_check, TOPIC_TEXT},
        {11, 32, d.informant.address.line_2, no_check, TOPIC_TEXT},
        {12, 32, d.informant.address.city_line, no_check, TOPIC_TEXT},
        {13, 32, d.informant.salutation, no_check, TOPIC_TEXT},
        {11, 63, d.informant.relationship, no_check, TOPIC_RELATIONSHIP},
        {12, 63, d.informant.phone, no_check, TOPIC_TEXT},
        {13, 63, d.informant.title_code, no_check, TOPIC_TITLE},
        {13, 71, d.informant.suffix_code, with(app, offer_informant_copy), TOPIC_SUFFIX},
        {15, 32, c.father.name, no_check, TOPIC_TEXT},
        {15, 63, c.father.ssn, no_check, TOPIC_TEXT},
        {16, 32, c.father.birthplace, no_check, TOPIC_TEXT},
        {16, 63, field_data::past_date(c.father.birth_date), no_check, TOPIC_DATE},
        {16, 73, c.father.deceased, with(app, transfer_father), TOPIC_YES_NO},
        {17, 32, c.mother.name, no_check, TOPIC_TEXT},
        {17, 63, c.mother.ssn, no_check, TOPIC_TEXT},
        {18, 32, c.mother.birthplace, no_check, TOPIC_TEXT},
        {18, 63, field_data::past_date(c.mother.birth_date), no_check, TOPIC_DATE},
        {18, 73, c.mother.deceased, with(app, transfer_mother), TOPIC_YES_NO},
        {20, 32, c.sunset, with(app, fetch_hebrew_date), TOPIC_TEXT},
        {20, 34, c.hebrew_death_date, no_check, TOPIC_TEXT},
        {20, 50, c.religion, no_check, TOPIC_TEXT},
        {20, 63, c.congregation, no_check, TOPIC_TEXT},
    };
    // clang-format on
}

}  // namespace

// Joins the two columns into one run, left first. The left has 39 fields, so counted from 0 the
// right begins at 39, and a row added on the left shifts every number on the right.
field_table page1_fields(case_program& app) {
    field_table fields = page1_left_column(app);
    std::ranges::move(page1_right_column(app), std::back_inserter(fields));
    return fields;
}

field_table page2_fields(case_program& app) {
    // The order runs down the left half, then to the folder and the two payers on the right. It
    // departs from the screen in places: the payor number on row 12 comes after the phone on row
    // 14.
    case_record& c = app.current_case;
    // One lookup_director serves both director fields and has only the visit to tell them apart,
    // whereas lookup_card is bound to one notecard_ref for each field. The casket texts are held
    // to columns 1 to 21, which leaves a blank before the model at 23.
    case_detail_record& d = app.case_detail;
    // clang-format off
    return {
        {4, 1, d.funeral.service_description, no_check, TOPIC_TEXT},
        {5, 1, c.case_type, no_check, TOPIC_CASE_TYPE},
        {5, 8, {c.location, 2}, with(app, check_location), TOPIC_LOCATION},
        {5, 15, c.group_name, with(app, lookup_group), TOPIC_TEXT},
        {6, 1, d.funeral.service_date, no_check, TOPIC_DATE},
        {6, 10, d.funeral.service_time, with(app, check_time_suffix), TOPIC_TEXT},
        {6, 16, c.director_code, with(app, lookup_director), TOPIC_TEXT},
        {6, 25, d.second_director_code, with(app, lookup_director), TOPIC_TEXT},
        {7, 1, d.funeral_place, no_check, TOPIC_TEXT},
        {8, 1, d.funeral_address, no_check, TOPIC_TEXT},
        {9, 1, d.clergy[0].name, lookup_card(app, d.clergy[0], card_kind::clergy), TOPIC_TEXT},
        {10, 1, d.clergy[1].name, lookup_card(app, d.clergy[1], card_kind::clergy), TOPIC_TEXT},
        {12, 1, d.funeral.cemetery.name, lookup_card(app, d.funeral.cemetery, card_kind::cemetery), TOPIC_TEXT},
        {13, 1, d.funeral.disposition_date, no_check, TOPIC_DATE},
        {13, 10, d.funeral.method, no_check, TOPIC_TEXT},
        {13, 18, d.funeral.permit_number, no_check, TOPIC_TEXT},
        {14, 1, d.funeral.grave_location, no_check, TOPIC_TEXT},
        {15, 1, d.funeral.remarks, with(app, offer_dispositions), TOPIC_TEXT},
        {17, 1, {d.casket.description, 21}, no_check, TOPIC_TEXT},
        {17, 23, d.casket.model, no_check, TOPIC_TEXT},
        {18, 1, {d.casket.details, 21}, no_check, TOPIC_TEXT},
        {18, 23, d.casket.manufacturer_code, no_check, TOPIC_TEXT},
        {19, 1, d.urn.description, no_check, TOPIC_TEXT},
        {19, 23, d.urn.model, no_check, TOPIC_TEXT},
        {20, 1, d.vault.description, no_check, TOPIC_TEXT},
        {20, 23, d.vault.model, no_check, TOPIC_TEXT},
        {5, 33, folder_field(app), no_check, TOPIC_TEXT},
        {10, 32, d.bill_to.name, no_check, TOPIC_TEXT},
        {11, 32, d.bill_to.address.line_1, no_check, TOPIC_TEXT},
        {12, 32, d.bill_to.address.line_2, no_check, TOPIC_TEXT},
        {13, 32, d.bill_to.address.city_line, no_check, TOPIC_TEXT},
        {11, 63, d.bill_to.relationship, no_check, TOPIC_TEXT},
        {14, 32, d.bill_to.salutation, no_check, TOPIC_TEXT},
        {14, 63, d.bill_to.phone, no_check, TOPIC_TEXT},
        {12, 63, c.payor_number, with(app, check_payor_number), TOPIC_TEXT},
        {13, 63, {c.statement_copies, 2}, no_check, TOPIC_NUMBER},
        {10, 72, d.bill_to.title_code, no_check, TOPIC_TITLE},
        {10, 76, d.bill_to.suffix_code, no_check, TOPIC_SUFFIX},
        {16, 32, d.second_bill_to.name, no_check, TOPIC_TEXT},
        {17, 32, d.second_bill_to.address.line_1, no_check, TOPIC_TEXT},
        {18, 32, d.second_bill_to.address.line_2, no_check, TOPIC_TEXT},
        {19, 32, d.second_bill_to.address.city_line, no_check, TOPIC_TEXT},
        {17, 63, d.second_bill_to.relationship, no_check, TOPIC_TEXT},
        {20, 32, d.second_bill_to.salutation, no_check, TOPIC_TEXT},
        {20, 63, d.second_bill_to.phone, no_check, TOPIC_TEXT},
        {16, 73, d.second_bill_to.title_code, no_check, TOPIC_TITLE},
        {16, 76, d.second_bill_to.suffix_code, no_check, TOPIC_SUFFIX},
    };
    // clang-format on
}

namespace {

// Half of a page's lines go down its left half, the rest down its right half.
struct line_place {
    int row;
    int column;
};

// Fills the left half from top to bottom before the right. With 18 lines from row 5, index 8 lands
// on row 13, column 1, and index 9 on row 5, column 41. The count has to be even and at least 2:
// with 9 lines per_half is 4, and index 8 would fall on the cell of index 4.
line_place place_of_line(int first_row, int index, int count) {
    const int per_half = count / 2;
    return {first_row + index % per_half, index < per_half ? 1 : 41};
}

// Appends code, description and amount for each line, the three that FIELDS_PER_LINE counts. Being
// a template, it takes a section of any length whose lines have these three members. The procedure
// in describe goes on the description field; page 3 leaves it at no_check.
template <class Line, std::size_t N>
void add_lines(case_program& app, field_table& fields, std::span<Line, N> lines, int first_row,
               const field_proc& describe = no_check) {
    for (int index = 0; index < std::ssize(lines); ++index) {
        // By reference, so that the fields are built on the record's own line and not on a copy
        // that ends with the loop pass.
        Line& line = lines[index];
        const line_place place = place_of_line(first_row, index, static_cast<int>(lines.size()));
        // The code takes 4 columns and leaves one blank before the description at + 5. Every
        // section uses the same procedure here.
        fields.push_back({place.row,
                          place.column,
                          {line.code, 4},
                          with(app, fill_charge_line),
                          TOPIC_CHARGE_CODE});
        // The description has 25 columns before the amount begins at + 30, so a
        // LINE_DESCRIPTION_WIDTH above that would run into it.
        fields.push_back({place.row,
                          place.column + 5,
                          {line.description, office::LINE_DESCRIPTION_WIDTH},
                          describe,
                          TOPIC_TEXT});
        // In the right half the amount starts at 41 + 30 = 71, and its 8 columns end at 78, the
        // last one inside the frame.
        fields.push_back({place.row, place.column + 30, {line.amount, 8}, no_check, TOPIC_NUMBER});
    }
}

}  // namespace

field_table page3_fields(case_program& app) {
    field_table fields;
    // The services take rows 5 to 13 in both halves and the allowances rows 16 to 19, under the
    // section rules that draw_page3_frame puts on rows 4 and 15. These first rows and those rules
    // have to move together.
    add_lines(app, fields, std::span(app.case_detail.services), 5);
    add_lines(app, fields, std::span(app.case_detail.allowances), 16);
    return fields;
}

field_table page4_fields(case_program& app) {
    field_table fields;
    // The cash advances must come first: 10 lines of 3 fields take the numbers 0 to 29, which
    // makes 30 the first merchandise field. FIRST_MERCHANDISE_FIELD has to follow any change to
    // their count or order.
    add_lines(app, fields, std::span(app.case_detail.cash_advances), 5,
              with(app, edit_cash_advance_vendor));
    // Row 12 is the first under the Merchandise rule on row 11, and five lines to a half end on
    // row 16.
    add_lines(app, fields, std::span(app.case_detail.merchandise), 12,
              with(app, edit_merchandise_link));
    return fields;
}

field_table page_fields(case_program& app, screen_id page) {
    switch (page) {
        case SCREEN_PAGE_1: return page1_fields(app);
        case SCREEN_PAGE_2: return page2_fields(app);
        case SCREEN_PAGE_3: return page3_fields(app);
        // Any id but the first three gets the table of page 4, page 5 included, whereas
        // draw_page_frame falls back to page 5.
        default: return page4_fields(app);
    }
}

}  // namespace qv::cases
