/*
 * Checks the age arithmetic with a table of dates, and the pages of a case by playing keys or by
 * calling the running program directly. With run_case_program the keys and screen checks run in
 * their written order, so a check sees what the key before it brought. With run_piece a test gets
 * the live program and can call one function, while any script that follows answers its screens.
 * Stored records and exit codes are compared once the run is over.
 */
#include "case/checks/ages.h"
#include "case/find/find_case.h"
#include "case/pages/facilities.h"
#include "fixture.h"

namespace qv::cases {
namespace {

// Dates are written day, month, year. The expected text has the years in three places, padded with
// blanks, then months and days, and two more pairs that stay 00 in this table.
struct age_case {
    packed_date born;
    packed_date died;
    std::string expected;
};

// When the day of death comes before the day of birth, the days borrow the length of the month
// before the death: 15 March 1925 to 14 March 2026 gives 14 - 15 + 28 = 27, with 11 months and 100
// years. Where that month is too short to hold the day of birth, the count starts at its end, so
// 31 January to 1 March 2025 is one month and one day.
TEST(ages, count_whole_years_months_and_days) {
    const std::vector<age_case> cases = {
        {{31, 12, 1920}, {1, 1, 1921}, "  0-00-01-00-00"},
        {{31, 1, 2025}, {1, 3, 2025}, "  0-01-01-00-00"},  // the month ends with February
        {{15, 3, 1925}, {14, 3, 2026}, "100-11-27-00-00"},
        {{15, 3, 1925}, {15, 3, 2026}, "101-00-00-00-00"},
        {{29, 2, 2000}, {28, 2, 2001}, "  0-11-30-00-00"},  // 31 January to 28 February
        {{31, 5, 1950}, {15, 7, 2026}, " 76-01-14-00-00"},  // 30 days of June - 31 + 15
        {{30, 1, 2025}, {1, 3, 2025}, "  0-01-01-00-00"},   // not 28 - 30 + 1
        {{20, 12, 1999}, {5, 1, 2000}, "  0-00-16-00-00"},  // 31 for the month before January
    };
    for (const age_case& each : cases) {
        EXPECT_EQ(age_text(age_between(each.born, each.died)), each.expected) << each.expected;
    }
}

class page_one : public case_test {};

// Dates are typed month, day, year. For 010110 the program proposes 2010, and N takes the birth
// back to 1910; from 1 January 1910 to 26 December 2026 is 116 years, 11 months and 25 days, as
// row 12 shows.
TEST_F(page_one, a_date_of_birth_is_never_after_today_and_a_young_one_may_go_back_a_century) {
    run_case_program("<Enter><Enter>DOE, JANE<Enter><Down*9>030127<Enter>",
                     row_shows(9, "Born: 03/01/27"), "<Up><Home>010110<Enter>",
                     shows("Born in 2010? (Y/N) Y"), "N", "<Down*6>122626<Enter>",
                     row_shows(12, "116-11-25-00-00"), "<F3>", "Y");
}

TEST_F(page_one, a_new_case_reads_the_location_as_another_workstation_left_it) {
    run_piece([&](case_program& app) {
        EXPECT_EQ(app.info.location.company_id.trimmed(), "");
        // The change is made while the program is already running, so ACM can reach app.info only
        // if new_case reads the location again.
        office.change_location(
            [](location_record& location) { location.company_id = text<3>::padded("ACM"); });
        app.new_case();
        EXPECT_EQ(app.info.location.company_id.trimmed(), "ACM");
    });
}

// The program installed here replaces the real date calculation and just ends with 3, which the
// message must repeat. After it the cursor is still on row 20, one column past the letter typed.
TEST_F(page_one, an_error_of_the_hebrew_date_program_keeps_the_cursor_on_the_sunset_letter) {
    station.install("hebdate", [](platform::machine&, const platform::arguments&) { return 3; });
    run_case_program("<Enter><Enter>DOE, JANE<Enter><Down*65>", cursor_at({20, 32}), "A<Enter>",
                     shows("Error returned from HEBDATE: 3"), " ", cursor_at({20, 33}), "<F3>",
                     "Y");
}

TEST_F(page_one, the_two_letters_of_the_birth_block_take_any_letter) {
    run_case_program("<Enter><Enter>DOE, JANE<Enter><Down*14>", shows("one letter"),
                     "X<Enter>Z<Enter>", row_shows(11, "C X  R Z"), "<F3>", "Y");
}

// The social security number is not typed by the script, so seeing it on row 16 proves that R
// brought the stored case in.
TEST_F(page_one, the_name_and_funeral_number_of_a_stored_case_recall_it) {
    office.add_case("DOE, JANE", "26-001", [](case_record& head, case_detail_record&) {
        head.ssn = text<11>("123-45-6789");
    });
    run_case_program("26-001<Enter><Enter>DOE, JANE<Enter>", shows("already exists"), "R",
                     row_shows(16, "123-45-6789"), "<F3>");
}

TEST_F(page_one, quitting_writes_back_sums_that_alone_changed) {
    const case_key key = office.add_case("DOE, JANE", "26-001");
    const int code = run_piece([&](case_program& app) {
        load(app, key);
        app.current_case.sums.balance = 125.5;
        quit(app);
        EXPECT_TRUE(app.quitting);
    });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(office.records.all<case_record>().at(0).sums.balance, 125.5);
}

TEST_F(page_one, a_charge_code_keeps_the_digits_that_begin_its_description) {
    // The second code has a blank before it and no price after its text. In both lines the digits
    // after the code belong to the description and must not be read as part of the code.
    office.write("qvcodes.dat", "9010 2 certified copies\t10.00\n 4050  24 hour watch\n");
    run_case_program("<PgDn><PgDn>9010<Enter>", shows("2·certified·copies"), shows("10.00"),
                     "<Down*2>4050<Enter>", shows("24·hour·watch"), "<F3>", "Y");
}

// A price that its field cannot show is neither cut into another number nor stored.
TEST_F(page_one, a_price_too_wide_for_its_field_is_refused) {
    // 1234567.50 needs ten places and the price field has eight, as ····0.00 shows. The
    // description is still taken over while the price stays at zero.
    office.write("qvcodes.dat", "9010 Certified copies\t1234567.50\n");
    run_case_program("<PgDn><PgDn>9010<Enter>", shows("Number too large to be stored exactly"), " ",
                     row_shows(5, "9010 Certified·copies········ ····0.00│"), "<F3>", "Y");
}

TEST_F(page_one, the_facilities_that_page_down_brings_are_right_aligned) {
    for (int number = 1; number < 12; ++number) {
        location_record location{};
        location.number = static_cast<std::int16_t>(number);
        location.address = text<40>(format("Chapel %d", number + 1));
        office.records.insert(location);
    }
    run_piece([&](case_program& app) { EXPECT_EQ(select_facility(app), 10); },
              row_shows(7, " 2: Chapel 2 "), "<PgDn>",
              row_shows(7, format("11: %40s", "Chapel 11")), row_shows(9, "                "),
              "<PgUp>", row_shows(7, " 2: Chapel 2 "), "<PgDn><Down><Enter>");
}

TEST_F(page_one, the_nosology_caption_leaves_the_divider_its_junction) {
    run_case_program("<F7>6", row_shows(1, "╔Nosology Information══╤═"), "<F3>", "<F3>");
}

TEST_F(page_one, a_start_that_fails_says_why_on_a_row_of_its_own) {
    office.remove("sizes.scr");
    const int code = station.run(
        [](platform::machine& pc, const platform::arguments& words) {
            // This leaves text on row 2 before the program starts, the same row its message must
            // take, so the check for the missing name fails if the two are mixed.
            pc.screen.print("\n\nTo execute program: QVNAMES.EXE");
            return case_main(pc, words);
        },
        {"1"}, row_shows(2, "Can't initialize screens or except file."), lacks("QVNAMES.EXE"), " ");
    EXPECT_EQ(code, 1);
}

// The amount has twenty digits and the cell nine places, so nine stars stand in the row and in the
// total. The percentage beside them is still printed.
TEST_F(page_one, a_figure_too_wide_for_its_cell_in_the_totals_fills_it_with_stars) {
    office.add_case("DOE, JANE", "26-001", [](case_record& head, case_detail_record& detail) {
        head.death_date = {26, 12, 2026};
        detail.services[0].code = 4010;
        detail.services[0].amount = -1e19F;
        detail.cash_advances[0].amount = 250;
    });
    run_case_program("<F2>f", "DOE<Enter>", "<Enter>", "<PgDn*4>",
                     row_shows(18, "Services                        ********* 100.00%"),
                     row_shows(20, "TOTAL            *********║"), "<F3>");
}

}  // namespace
}  // namespace qv::cases
