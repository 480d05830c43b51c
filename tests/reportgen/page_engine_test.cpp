/*
 * Runs whole reports from script text to finished pages. A script is cleaned and parsed against
 * the shipped dictionary, run_report then walks the records through a record_walk, and each
 * finished page goes to a page_output. The walks here put each record into the shared buffers at
 * the slot of their file, where the engine reads it, and the outputs collect, count or refuse
 * pages. Expected texts are compared column by column, so blanks at the ends of lines matter.
 */
#include "reportgen/engine/page_engine.h"

#include <gmock/gmock.h>

#include <limits>

#include "office/records/ar_transaction.h"
#include "office/records/case_record.h"
#include "office/records/survivor_record.h"
#include "reportgen/fixture.h"

namespace qv::reportgen {
namespace {

using office::case_record;
using office::packed_date;

// The records of one view, in order, from memory.
class listed_records : public record_walk {
public:
    listed_records(record_buffers& buffers, int slot, std::vector<std::string> records)
        : buffers_(buffers), slot_(slot), records_(std::move(records)) {}

    btrv_status get_first() override { return read(0); }
    btrv_status get_next() override { return read(next_); }

private:
    // Copies the record over the start of the slot's buffer, which must be at least as long. At
    // the end nothing changes, so further calls keep returning the end of the file.
    btrv_status read(std::size_t index) {
        if (index >= records_.size()) {
            return BTRV_END_OF_FILE;
        }
        std::ranges::copy(as_bytes(records_[index]), buffers_[slot_].begin());
        next_ = index + 1;
        return BTRV_OK;
    }

    record_buffers& buffers_;
    int slot_;
    std::vector<std::string> records_;
    std::size_t next_ = 0;
};

class collected_pages : public page_output {
public:
    bool write_page(std::string_view bytes) override {
        // Makes a string of its own from the view, so the page can still be read after the report
        // has ended.
        pages.emplace_back(bytes);
        return true;
    }
    std::string all() const {
        std::string joined;
        for (const std::string& page : pages) {
            joined += page;
        }
        return joined;
    }
    std::vector<std::string> pages;
};

std::string case_bytes(std::string_view name, packed_date died, float paid = 0) {
    case_record record;
    // The texts are padded with blanks to their full length, as the fields of the record expect.
    record.key.name = text<30>::padded(name);
    record.key.funeral_number = text<9>::padded("26-001");
    record.death_date = died;
    record.location = 1;
    record.sums.balance = paid;
    return std::string(as_characters(bytes_of(record)));
}

constexpr platform::local_time STARTED{
    .year = 2026, .month = 3, .day = 9, .weekday = 1, .hour = 12, .minute = 30, .second = 0};

class page_run : public ::testing::Test {
protected:
    page_run() {
        // The buffers need their full record length before any walk copies into them.
        for (int slot = 0; slot < VIEW_FILE_COUNT; ++slot) {
            buffers[slot].resize(office::record_file_catalogue[slot].record_length);
        }
    }

    report_description parsed(std::string_view body) {
        parse_result result = parse_report(clean_script_text(body), dictionary.fields());
        if (const auto* const fault = std::get_if<script_fault>(&result)) {
            // Reports the fault and returns an empty description, so the test fails with the
            // parser's message and does not throw from the get below.
            ADD_FAILURE() << fault->message;
            return {};
        }
        return std::get<report_description>(std::move(result));
    }

    // The text of the pages of a script over the cases.
    std::string pages_of(std::string_view body, std::vector<std::string> cases,
                         channel_kind kind = channel_kind::file, int top_offset = 0) {
        const report_description report = parsed(body);
        listed_records view(buffers, report.view.slot, std::move(cases));
        // The left offset comes from the script, but the top offset is the caller's argument.
        const page_setup setup{kind, top_offset, report.left_offset};
        // The pages are added to those already in output, so a test that calls this twice must
        // clear them in between.
        outcome = run_report(report, setup, buffers, view, output, STARTED);
        return output.all();
    }

    shipped_dictionary dictionary;
    record_buffers buffers;
    collected_pages output;
    run_outcome outcome;
};

// Dates are built day first and print month first, so {2, 1, 2026} shows as 01/02/26, and an empty
// date shows as zeros. DATA gives a field the size of its dictionary entry: the number starts at
// column 31, one after the date, and its nine characters end exactly at the width of 40.
TEST_F(page_run, prints_a_register_with_header_groups_page_breaks_and_footer) {
    const std::string script = R"(
#PAGE_WIDTH=40
#PAGE_LENGTH=7
#VIEW(NAME1, 0)
#PAGE_HEADER{ #FIELD(0, 0, 40, C, "Case Register")
              #FIELD(0, 33, 7, R, @PAGE) }
#PAGE_FOOTER{ #FIELD(+1, 0, 40:-, L, "") }
#FORM{ #GROUP{ #FIELD(+1, 0, 20, L, [DECEASED])
               #FIELD(+0, 22, 8, L, [DEATH_DATE])
               #FIELD(+0, +1, DATA, L, [FUNERAL_NO]) } }
)";
    // The footer takes two rows, so the third record fills the page.
    const std::string expected =
        "              Case Register            1\n"
        "ADAMS, ANN            01/02/26 26-001   \n"
        "BAKER, BOB            11/30/25 26-001   \n"
        "CLARK, CY             00/00/00 26-001   \n"
        "----------------------------------------\n"
        "              Case Register            2\n"
        "DAVIS, DI             12/31/99 26-001   \n"
        "----------------------------------------\n";
    EXPECT_EQ(
        pages_of(script,
                 {case_bytes("ADAMS, ANN", {2, 1, 2026}), case_bytes("BAKER, BOB", {30, 11, 2025}),
                  case_bytes("CLARK, CY", {}), case_bytes("DAVIS, DI", {31, 12, 1999})}),
        expected);
    EXPECT_EQ(outcome.pages, 2);
}

// A field moves the position on by what it showed, not by its size.
TEST_F(page_run, justifies_and_fills_within_the_size) {
    const std::string script = R"(
#PAGE_WIDTH=30
#PAGE_LENGTH=3
#FORM{ #FIELD(0, 0, 5, R, "SEVENTH") #FIELD(+0, +1, 5, L, "SEVENTH") #FIELD(+0, +1, 5, C, "SEVENTH")
       #FIELD(1, 0, 9:*, C, "ab") #FIELD(+0, +1, 6:., R, "xy")
       #FIELD(2, 0, 12.2, R, "1") #FIELD(+0, 26, 10, L, "clipped at the edge") })";
    EXPECT_EQ(pages_of(script, {case_bytes("A", {})}),
              "VENTH SEVEN SEVEN             \n"
              "***....xy                     \n"
              "           1              clip\n");
}

// 1005775.50 needs ten characters and the field has nine, so it prints as stars and not as a
// shortened, wrong amount. A value that is not a number is shown in the same way. The field of
// size 0 only moves on one row, which is where the blank last line comes from.
TEST_F(page_run, fills_an_amount_too_wide_for_its_field_with_stars) {
    const std::string script = R"(
#PAGE_WIDTH=10
#PAGE_LENGTH=4
#VIEW(ARDB, 1)
#FORM{ #GROUP{ #FIELD(+0, 0, 9.2, R, [AR_AMOUNT]) #FIELD(+1, 0, 0, L, "") } }
)";
    const auto transaction = [](float amount) {
        office::ar_transaction line{};
        line.amount = amount;
        return std::string(as_characters(bytes_of(line)));
    };
    EXPECT_EQ(pages_of(script, {transaction(5775.55F), transaction(1005775.5F),
                                transaction(std::numeric_limits<float>::quiet_NaN())}),
              "  5775.55 \n"
              "********* \n"
              "********* \n"
              "          \n");
}

// The group prints nothing without a record, but the page is still made. The rows between header
// and footer come out as blank lines of full width.
TEST_F(page_run, prints_only_header_and_footer_for_an_empty_view) {
    const std::string script = R"(
#PAGE_WIDTH=20
#PAGE_LENGTH=5
#PAGE_HEADER{ #FIELD(0, 0, 20, L, "Survivors") }
#PAGE_FOOTER{ #FIELD(3, 0, 20, L, "End") }
#VIEW(SURV, 0)
#FORM{ #GROUP{ #FIELD(+1, 0, 6, L, [SUR_ID]) } }
)";
    const std::string blank_line = std::string(20, ' ') + "\n";
    EXPECT_EQ(pages_of(script, {}),
              "Survivors           \n" + blank_line + blank_line + "End                 \n");
}

// A title before a group and a closing line after it are the form's, not the records'.
TEST_F(page_run, keeps_the_form_fields_around_the_groups_of_an_empty_view) {
    const std::string script = R"(
#PAGE_WIDTH=20
#PAGE_LENGTH=4
#VIEW(VENDOR, 0)
#FORM{ #FIELD(+1, 0, 20, L, "Vendors on file:")
       #GROUP{ #FIELD(+1, 0, 20, L, [VND_NAME]) }
       #FIELD(+1, 0, 20, L, "-- no more --") }
)";
    EXPECT_EQ(pages_of(script, {}),
              std::string(20, ' ') + "\n" + "Vendors on file:    \n" + "-- no more --       \n");
}

// The header of every page shows the record at hand, the first page's the first record.
TEST_F(page_run, places_the_header_after_the_record_is_read) {
    const std::string script = R"(
#CHANNEL=FILE
#PAGE_WIDTH=30
#PAGE_LENGTH=12
#VIEW(NAME1, 0)
#PAGE_HEADER{ #FIELD(0, 20, 10, L, [DECEASED]) }
#PAGE_FOOTER{ #FIELD(+1, 0, 3, L, "f") #FIELD(+1, 0, 3, L, "g") }
#FORM{ #GROUP{ #FIELD(+1, 5, 10, L, [DECEASED]) #FIELD(+1, 0, 5, L, "x") } }
)";
    // The result is not needed here; the test looks at the pages one by one in output.
    pages_of(script, {case_bytes("DOE", {}), case_bytes("ROE", {}), case_bytes("SMITH", {})});
    // Each record takes two rows, so three of them use rows 1 to 6 of a twelve-row page whose
    // footer needs room as well.
    ASSERT_EQ(output.pages.size(), 2U);
    EXPECT_EQ(split_lines(output.pages[0])[0], std::string(20, ' ') + "DOE       ");
    // The third record reaches the footer: the next page begins while it is still at hand.
    EXPECT_EQ(split_lines(output.pages[1])[0], std::string(20, ' ') + "SMITH     ");
}

// The two offset lines at the top carry no left offset, while every row after them gets two blanks
// in front, blank rows too: four columns make six characters. The page ends after its last used
// row, and the form feed stands in for the remaining ten of the twenty.
TEST_F(page_run, sends_a_printer_crlf_lines_a_form_feed_and_the_top_offset) {
    const std::string script = R"(
#PAGE_WIDTH=4
#PAGE_LENGTH=20
#PGOFF_LEFT=2
#FORM{ #FIELD(0, 0, 4, L, "top") #FIELD(9, 0, 4, L, "tail") })";
    std::string expected = "\r\n\r\n  top \r\n";
    for (int blank = 1; blank < 9; ++blank) {
        expected += "      \r\n";
    }
    expected += "  tail\r\n\f\r";
    EXPECT_EQ(pages_of(script, {case_bytes("A", {})}, channel_kind::printer, 2), expected);
}

TEST_F(page_run, breaks_a_sixty_line_page_where_the_footer_begins) {
    const std::string script = R"(
#PAGE_WIDTH=10
#PAGE_LENGTH=60
#PAGE_FOOTER{ #FIELD(+1, 0, 3, L, "f") #FIELD(+1, 0, 3, L, "g") }
#FORM{ #GROUP{ #FIELD(+1, 0, 5, L, @PAGE) } })";
    // Sixty records are more than one page takes: 53 fit on the first and 7 go to the second.
    std::vector<std::string> cases(60, case_bytes("A", {}));
    const report_description report = parsed(script);
    ASSERT_EQ(report.footer_height, 3);
    listed_records view(buffers, 0, cases);
    // The report is run directly, not through pages_of, because the test needs the parsed footer
    // height as well. The offset and the footer both cost rows: 53 records fit, against 57 in the
    // long walk further down, which has neither.
    outcome = run_report(report, {channel_kind::file, 2, 0}, buffers, view, output, STARTED);
    ASSERT_EQ(outcome.pages, 2);
    const std::vector<std::string_view> lines = split_lines(output.pages[0]);
    // Two blank lines of offset, the empty first row, then records on rows 1 to 53.
    EXPECT_EQ(trim(lines[2 + 53]), "1");
    EXPECT_EQ(trim(lines[2 + 54]), "f");
}

// The first text is cut off at its forty columns, in the middle of the last date. Days, hours and
// seconds below ten get a blank in front, as in " 3/ 9/26" and "12:30: 0 PM". #NONE prints
// nothing.
TEST_F(page_run, writes_dates_and_times_in_words) {
    const std::string script = R"(
#PAGE_WIDTH=40
#PAGE_LENGTH=4
#FORM{ #FIELD(0, 0, 40, L, #DATE([DEATH_DATE], "%W, %M %d, %Y|%y|%w %m|%D/%T/%t")) 
       #FIELD(1, 0, 40, L, #DATE(@DATE, "%w %m %Y")) #FIELD(2, 0, 12, L, @TIME)
       #FIELD(3, 0, 9, L, @DATE) #FIELD(+0, +1, 9, L, #NONE(1)) })";
    EXPECT_EQ(pages_of(script, {case_bytes("A", {4, 7, 1995})}),
              "Tuesday, July  4, 1995|95|Tue Jul|04/07/\n"
              "Mon Mar 2026                            \n"
              "12:30: 0 PM                             \n"
              " 3/ 9/26                                \n");
    // Without this the first row compared below would still be that of the earlier run.
    output.pages.clear();
    // Month 13 has no name, and the date no weekday, so both stay empty while the numbers are
    // still printed. Only the first row depends on the record, hence the forty characters.
    EXPECT_EQ(pages_of(script, {case_bytes("A", {5, 13, 2005})}).substr(0, 40),
              ",   5, 2005| 5| |05/13/13               ");
}

// Hour 0 is written as 12 AM and hour 12 as 12 PM; from 13 on twelve is taken off.
TEST(run_time, reads_noon_as_afternoon_and_midnight_as_twelve) {
    EXPECT_EQ(run_time_text({.hour = 12, .minute = 30}), "12:30: 0 PM");
    EXPECT_EQ(run_time_text({.hour = 13, .minute = 5}), " 1: 5: 0 PM");
    EXPECT_EQ(run_time_text({.hour = 0, .minute = 5, .second = 9}), "12: 5: 9 AM");
    EXPECT_EQ(run_time_text({.hour = 11, .minute = 59}), "11:59: 0 AM");
}

// Counts the pages and keeps none of them.
class counted_pages : public page_output {
public:
    bool write_page(std::string_view bytes) override {
        // Only the largest size is kept, so the test's own memory does not grow with the report.
        largest = std::max(largest, bytes.size());
        pages += 1;
        return true;
    }
    std::size_t largest = 0;
    int pages = 0;
};

// As many records as asked for, each made on the spot.
class endless_cases : public record_walk {
public:
    endless_cases(record_buffers& buffers, int count) : buffers_(buffers), left_(count) {}
    // Does not start over: the count runs down once, so a walk serves a single report.
    btrv_status get_first() override { return get_next(); }
    btrv_status get_next() override {
        if (left_-- <= 0) {
            return BTRV_END_OF_FILE;
        }
        const std::string record = case_bytes(std::to_string(left_), {});
        // Always fills slot 0, so it suits only reports whose view reads that slot.
        std::ranges::copy(as_bytes(record), buffers_[0].begin());
        return BTRV_OK;
    }

private:
    record_buffers& buffers_;
    int left_;
};

TEST_F(page_run, streams_a_long_walk_page_by_page) {
    const report_description report = parsed(
        "#PAGE_WIDTH=30\n#PAGE_LENGTH=60\n#FORM{ #GROUP{ #FIELD(+1, 0, 30, L, [DECEASED]) } }");
    constexpr int RECORDS = 30000;
    constexpr int PER_PAGE = 57;  // on rows 1 to 57, above the footer
    endless_cases view(buffers, RECORDS);
    counted_pages pages;
    outcome = run_report(report, {channel_kind::file, 0, 0}, buffers, view, pages, STARTED);
    EXPECT_EQ(pages.pages, outcome.pages);
    // Rounds up, so that a last page only partly filled is counted: 30000 records at 57 a page
    // make 527 pages.
    EXPECT_EQ(pages.pages, (RECORDS + PER_PAGE - 1) / PER_PAGE);
    // At most sixty rows of thirty columns and a line end each. A page that kept text from the one
    // before it would soon exceed this.
    EXPECT_LE(pages.largest, 60U * 31);
}

class failing_output : public page_output {
public:
    bool write_page(std::string_view) override { return false; }
};

// The run ends at the first refused page, although most of the thousand records have not been
// printed. That page is still counted, so pages is 1 and output_failed tells that it was not
// written.
TEST_F(page_run, stops_at_a_page_that_cannot_be_written) {
    const report_description report = parsed(
        "#PAGE_WIDTH=30\n#PAGE_LENGTH=5\n#FORM{ #GROUP{ #FIELD(+1, 0, 30, L, [DECEASED]) } }");
    endless_cases view(buffers, 1000);
    failing_output broken;
    outcome = run_report(report, {channel_kind::file, 0, 0}, buffers, view, broken, STARTED);
    EXPECT_TRUE(outcome.output_failed);
    EXPECT_EQ(outcome.pages, 1);
}

// The two rows of two columns hold text, so the empty result comes from the kind of channel and
// not from an empty page.
TEST(serial_channel, writes_nothing) {
    EXPECT_EQ(page_bytes("ab  ", 2, {channel_kind::serial, 0, 0}), "");
}

}  // namespace
}  // namespace qv::reportgen
