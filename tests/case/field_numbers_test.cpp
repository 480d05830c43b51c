/*
 * Pins selected field numbers of pages 1, 2 and 4 to the record members behind them, by building
 * each page's table on a freshly started program and looking up single entries.
 */
#include "case/pages/page_fields.h"
#include "case/survivors/survivor_page.h"
#include "fixture.h"

namespace qv::cases {
namespace {

using reclib::field_table;

// The numbers by which the checks and other programs know the fields.
TEST_F(case_test, pages_number_their_fields_down_the_left_column_then_the_right) {
    // A number is a position in the table, so a field inserted ahead of the death date would push
    // it from 20 to 21 and fail here. Anything that uses these numbers would have to change along
    // with the page.
    run_piece([&](case_program& app) {
        const field_table page1 = page1_fields(app);
        const case_record& c = app.current_case;
        const case_detail_record& d = app.case_detail;
        EXPECT_TRUE(page1[2].data.is(bytes_of(c.key.name)));
        EXPECT_TRUE(page1[13].data.is(bytes_of(c.birth_date)));
        EXPECT_TRUE(page1[20].data.is(bytes_of(c.death_date)));
        EXPECT_TRUE(page1[29].data.is(bytes_of(c.ssn)));
        EXPECT_TRUE(page1[41].data.is(bytes_of(d.veteran.enlistments[0].separated_date)));
        EXPECT_TRUE(page1[60].data.is(bytes_of(d.informant.suffix_code)));
        EXPECT_TRUE(page1[72].data.is(bytes_of(c.hebrew_death_date)));
        const field_table page2 = page2_fields(app);
        EXPECT_TRUE(page2[2].data.is(bytes_of(c.location)));
        EXPECT_TRUE(page2[17].data.is(bytes_of(d.funeral.remarks)));
        EXPECT_TRUE(page2[33].data.is(bytes_of(d.bill_to.phone)));
        EXPECT_TRUE(page2[34].data.is(bytes_of(c.payor_number)));
        const field_table page4 = page4_fields(app);
        EXPECT_TRUE(
            page4[FIRST_MERCHANDISE_FIELD + 1].data.is(bytes_of(d.merchandise[0].description)));
    });
}

}  // namespace
}  // namespace qv::cases
