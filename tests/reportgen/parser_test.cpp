/*
 * Checks that script text becomes either a report description or the one fault message the
 * operator reads. Text goes through clean_script_text and then parse_report, which looks field
 * names up in a dictionary. Scripts that should succeed are unpacked by a fixture helper, while
 * faulty ones come from a table of scripts and messages. The later tests take cleaning, parameter
 * splitting and script loading on their own, and one swaps in a dictionary whose answer doesn't
 * fit its record.
 */
#include "reportgen/script/parser.h"

#include <gmock/gmock.h>

#include "reportgen/fixture.h"

namespace qv::reportgen {
namespace {

using ::testing::ElementsAre;

class parsing : public ::testing::Test {
protected:
    // Cleaning has to come before parsing: a comment may hold a block opener, as one test below
    // does, and would otherwise reach the parser as script.
    parse_result parse(std::string_view body) {
        return parse_report(clean_script_text(body), dictionary.fields());
    }
    // Unpacks a parse that should succeed. A fault is recorded with its message but doesn't stop
    // the test; the caller goes on with an empty description, whose flow has no items to index.
    report_description parsed(std::string_view body) {
        parse_result result = parse(body);
        if (const auto* const fault = std::get_if<script_fault>(&result)) {
            ADD_FAILURE() << fault->message;
            return {};
        }
        return std::get<report_description>(std::move(result));
    }

    shipped_dictionary dictionary;
};

// Puts a valid width and length in front of a script, so that a test of other commands doesn't
// fail on a missing page setting.
constexpr std::string_view PAGE = "#PAGE_WIDTH=80\n#PAGE_LENGTH=60\n";

TEST_F(parsing, sets_the_page_the_view_and_the_destination) {
    const report_description report = parsed(
        "#style=report\n#CHANNEL=LPT2\n#PAGE_WIDTH=132\n#PAGE_LENGTH=60\n#PGOFF_TOP=2\n"
        "#PGOFF_LEFT=5\n#VIEW(ARDB, 3)\n#FORM{}\n");
    EXPECT_EQ(report.style, office::STYLE_REPORT);
    EXPECT_EQ(report.channel.kind, channel_kind::printer);
    // Ports count from zero, so LPT2 is port 1.
    EXPECT_EQ(report.channel.port, 1);
    EXPECT_EQ(report.page_width, 132);
    EXPECT_EQ(report.page_length, 60);
    EXPECT_EQ(report.top_offset, 2);
    EXPECT_EQ(report.left_offset, 5);
    EXPECT_EQ(report.view.slot, office::FILE_AR);
    EXPECT_EQ(report.view.key_number, 3);
}

TEST_F(parsing, reads_a_field_with_its_size_modifiers_and_a_relative_row) {
    const report_description report = parsed(std::string(PAGE) +
                                             "#FORM{ #FIELD(+1, 5, DATA:., L, [DECEASED])\n"
                                             "#FIELD(3, +2, 12.2, r, [AR_AMOUNT]) }");
    ASSERT_EQ(report.flow.size(), 2U);
    const auto& name = std::get<report_field>(report.flow[0].item);
    // A plus sign makes a position relative: +1 is a move of one row, while the bare 5 is column 5
    // itself.
    EXPECT_TRUE(name.row.relative);
    EXPECT_EQ(name.row.value, 1);
    EXPECT_FALSE(name.column.relative);
    EXPECT_EQ(name.column.value, 5);
    // DATA takes the size from the dictionary entry, here 30 characters, and the character after
    // the colon becomes the fill.
    EXPECT_EQ(name.size, 30);
    EXPECT_EQ(name.fill, '.');
    EXPECT_EQ(std::get<record_field>(name.data), (record_field{office::FILE_CASES, 1, 30, 's'}));
    const auto& amount = std::get<report_field>(report.flow[1].item);
    // 12.2 splits at the point into a width of 12 and 2 decimals, and the lower-case r is stored
    // as R.
    EXPECT_EQ(amount.size, 12);
    EXPECT_EQ(amount.decimals, 2);
    EXPECT_EQ(amount.justification, 'R');
    EXPECT_EQ(std::get<record_field>(amount.data).type, 'f');
}

TEST_F(parsing, measures_the_header_footer_and_groups) {
    const report_description report =
        parsed(std::string(PAGE) +
               "#PAGE_HEADER{ #FIELD(2, 0, 5, L, \"a\") }\n"
               "#PAGE_FOOTER{ #FIELD(+1, 0, 5, L, \"b\") #FIELD(+1, 0, 5, L, \"c\") }\n"
               "#FORM{ #GROUP{ #OPT_CTRL(PERIOD, [DEATH_DATE], YES) #FILTER() #SUMMARY()\n"
               "  #FIELD(+1, 0, 5, L, \"x\") #FIELD(4, 0, 5, L, \"y\") #GROUP{ } } }");
    // A height is the lowest row used plus one: the field on row 2 gives 3. In the footer the
    // relative rows add up from 0, so +1 and +1 also reach row 2.
    EXPECT_EQ(report.header_height, 3);
    EXPECT_EQ(report.footer_height, 3);
    const auto& group = std::get<report_group>(report.flow[0].item);
    // The relative +1 leads to row 1 and the absolute 4 to row 4, which makes 5. The empty inner
    // group adds nothing.
    EXPECT_EQ(group.height, 5);
    // The two fields and the inner group are the members. #OPT_CTRL is kept apart in control, and
    // #FILTER and #SUMMARY aren't counted.
    EXPECT_EQ(group.members.size(), 3U);
    ASSERT_TRUE(group.control.has_value());
    EXPECT_EQ(group.control->name, "PERIOD");
    EXPECT_TRUE(group.control->yes);
}

TEST_F(parsing, takes_the_title_the_options_and_quoted_brackets) {
    // Brackets and braces inside quotes must not end a block, and the #FORM{ in the comment must
    // not open one. Otherwise the title would be cut short or the form would start too early.
    const report_description report = parsed(
        std::string(PAGE) +
        "#PRE_PROMPT{ #TITLE(\"Monthly (all)\") #GETOPT(WHERE, LOCATION) #GETOPT(WHEN, date) }\n"
        "free text // a comment with #FORM{ in it\n"
        "#FORM{ #FIELD(0, 0, 20, C, \"(}\") #FIELD(0, 0, 30, L, #DATE(@DATE, \"%W (%M)\")) }");
    EXPECT_EQ(report.title, "Monthly (all)");
    ASSERT_EQ(report.options.size(), 2U);
    EXPECT_EQ(report.options[1].name, "WHEN");
    EXPECT_EQ(report.options[1].type, option_type::date);
    ASSERT_EQ(report.flow.size(), 2U);
    EXPECT_EQ(std::get<literal_text>(std::get<report_field>(report.flow[0].item).data).characters,
              "(}");
    EXPECT_EQ(std::get<date_call>(std::get<report_field>(report.flow[1].item).data).format,
              "%W (%M)");
}

TEST_F(parsing, refuses_a_faulty_script_with_its_message) {
    // The limit counts rows, not entries. Thirteen names at one row each exceed it, and so do four
    // dates and a location, since a date takes three rows: 4 * 3 + 1 = 13.
    constexpr std::string_view TOO_MANY_OPTIONS =
        "Error: The options take more than the 12 rows of the run window.";
    const auto options = [](int count, std::string_view option) {
        std::string entries;
        for (int entry = 0; entry < count; ++entry) {
            entries += option;
        }
        return entries;
    };
    const std::string deep = std::string(PAGE) + "#FORM{" + repeated(40, '#') + "}";
    std::string nested = std::string(PAGE) + "#FORM{";
    // The loop includes MAX_GROUP_DEPTH and so opens one group more than allowed, 33 for a limit
    // of 32. The braces added below close them and the form, which leaves depth as the fault.
    for (int depth = 0; depth <= MAX_GROUP_DEPTH; ++depth) {
        nested += "#GROUP{";
    }
    nested += std::string(MAX_GROUP_DEPTH + 1, '}') + "}";
    // Some scripts also lack a page setting, as the one with #VIEW(SURV, 3) does. Their messages
    // therefore fix an order too: a command's own fault is reported before a missing width or
    // length.
    const std::pair<std::string, std::string_view> faults[] = {
        {"#PAGE_WIDTH=80\n", "Error: End of block not found."},
        {"#PAGE_WIDTH=80\n#PAGE_LENGTH=60\n#SIZE=3\n#FORM{}", "Error: Unrecognized command."},
        {"#STYLE=LETTER\n#FORM{}", "Error: Unrecognized style!"},
        {"#CHANNEL=PRN\n#FORM{}", "Unrecognized output destination"},
        {"#PAGE_WIDTH=161\n#FORM{}", "Error: Maximum page width is 160 lines."},
        {"#PAGE_LENGTH=61\n#FORM{}", "Error: Maximum page length is 60 lines."},
        {"#PGOFF_TOP=11\n#FORM{}", "Error: Maximum offset from top margin is 10 lines."},
        {"#PGOFF_LEFT=11\n#FORM{}", "Error: Maximum offset from left margin is 10."},
        {"#PAGE_WIDTH=-5\n#FORM{}", "Error: A page setting may not be negative."},
        {"#PAGE_LENGTH=60\n#FORM{}", "Error: The page needs a PAGE_WIDTH of at least 1."},
        {"#PAGE_WIDTH=80\n#PAGE_LENGTH=0\n#FORM{}",
         "Error: The page needs a PAGE_LENGTH of at least 1."},
        {"#VIEW(NAME1)\n#FORM{}", "Error: Paramaters required for set view function."},
        {"#VIEW(FLDRS, 0)\n#FORM{}", "Error: View FLDRS has no file."},
        {"#VIEW(INVTYPDB, 0)\n#FORM{}", "Error: View INVTYPDB has no file."},
        {"#VIEW(SURV, 3)\n#FORM{}", "Error: View SURV has no key 3."},
        {"#PRE_PROMPT{ #TITLE() }", "Error: Paramater retreval failure in title."},
        {"#PRE_PROMPT{ #GETOPT(A, PLACE) }", "Error: Unrecognized option."},
        {"#PRE_PROMPT{ #GETOPT(A) }", "Error: Paramater location failure."},
        {"#PRE_PROMPT{ " + options(13, "#GETOPT(N, NAME) ") + "}", TOO_MANY_OPTIONS},
        {"#PRE_PROMPT{ " + options(4, "#GETOPT(D, DATE) ") + "#GETOPT(L, LOCATION) }",
         TOO_MANY_OPTIONS},
        {"#FORM{ #HEADER{} }", "Error: Invalid function in form."},
        {"#FORM{ #GROUP{ #TOTAL{} } }", "Error: Unrecognized function in group."},
        {"#FORM{ #GROUP{ #OPT_CTRL(A, DEATH_DATE, YES) } }",
         "Error: Control paramater must be a data field."},
        {"#FORM{ #FIELD(0, 0, 5, L) }", "Error: Paramater location failure."},
        {"#FORM{ #FIELD(0, 0, 5, L, [NO_SUCH_FIELD]) }", "Error: Field name not found."},
        {"#FORM{ #FIELD(0, 0, 5, L, @HOUR) }", "Error: Unrecognized Pseudo data."},
        {"#FORM{ #FIELD(0, 0, 5, L, DECEASED) }", "Error: Unrecognized data type."},
        {"#FORM{ #FIELD(0, 0, 5, X, \"a\") }", "Error: Unrecognized justification."},
        {"#FORM{ #FIELD(0, 0, WIDE, L, \"a\") }", "Error: Unrecognized size identifier."},
        {"#FORM{ #FIELD(0, 0, 5;2, L, \"a\") }", "Error: Unrecognized size modifier."},
        {"#FORM{ #FIELD(0, 0, DATA, L, #DATE(@DATE, \"%Y\")) }",
         "Error: Size of function return not known."},
        {"#FORM{ #FIELD(0, 0, 9, L, #DATE(@DATE)) }", "Error: Invalid argument list."},
        {"#FORM{ #FIELD(0, 0, 9, L, #DATE(#NONE(), \"%Y\")) }",
         "Error: Nested functions not allowed."},
        {"#FORM{ #FIELD(0, 0, 5, L, #DATE(#DATE(@DATE, \"x\"), \"y\")) }",
         "Error: Nested functions not allowed."},
        {"#FORM{ #FIELD(-1, 0, 5, L, \"a\") }", "Error: A row or column may not be negative."},
        {"#FORM{ #FIELD(0, 0, 5, L, \"a) }", "Error: End of block not found."},
        {"#FORM{ #FIELD }", "Error: Could not find begining of block."},
        {deep, "Error: Could not find begining of block."},
        {nested, "Error: Groups may lie at most 32 deep."},
    };
    for (const auto& [body, message] : faults) {
        // Bodies that begin with a page, view, style or channel command run as written, and the
        // others get PAGE in front. #PGOFF_TOP and #PRE_PROMPT don't begin with #PAGE, so they
        // belong to the others.
        const std::string text = body.starts_with("#PAGE") || body.starts_with("#VIEW") ||
                                         body.starts_with("#STYLE") || body.starts_with("#CHANNEL")
                                     ? body
                                     : std::string(PAGE) + body;
        const parse_result result = parse(text);
        const auto* const fault = std::get_if<script_fault>(&result);
        // Ends the test at the first script that parses, since the next check reads through this
        // pointer. The script text in the output tells which entry failed.
        ASSERT_NE(fault, nullptr) << text;
        EXPECT_EQ(fault->message, message) << text;
    }
}

// Answers every lookup with the same entry and reports success, so the refusal has to come from
// the parser's own check of where the field lies, not from a failed lookup.
class outside_dictionary : public dictionary {
public:
    btrv_status find(std::string_view, office::dictionary_entry& entry) override {
        entry.file = office::FILE_SURVIVORS + 1;
        entry.offset = 230;
        entry.length = 10;
        entry.type = 's';
        return BTRV_OK;
    }
    std::string path() const override { return "docdata"; }
};

TEST(parsing_with_a_damaged_dictionary, refuses_a_field_outside_its_record) {
    outside_dictionary fields;
    const parse_result result =
        parse_report("#PAGE_WIDTH=9\n#PAGE_LENGTH=9\n#FORM{ #FIELD(0,0,5,L,[X]) }", fields);
    ASSERT_TRUE(std::holds_alternative<script_fault>(result));
    EXPECT_EQ(std::get<script_fault>(result).message, "Error: Field [X] lies outside its record.");
}

TEST(script_text, loses_its_comments_tabs_and_what_follows_ctrl_z) {
    // The tab becomes a blank, a comment goes up to its line end, and the carriage return is
    // dropped while the newline stays. The second comment has no line end and runs to the end of
    // the text.
    EXPECT_EQ(clean_script_text("a\t// x \"y\"\r\nb //last"), "a \nb ");
    // The blank after \x1A also ends the C++ escape, which would otherwise take the b as one more
    // hex digit.
    EXPECT_EQ(clean_script_text("a\x1A b"), "a");
}

TEST(script_text, splits_parameters_at_commas_outside_quotes) {
    const std::string_view text = "(  1, \"a,b\" ,x)";
    EXPECT_EQ(nth_param(text, 0, text.size() - 1, 1), "1");
    // The quotes stay part of the parameter. Blanks in front of it are dropped, but the one before
    // the next comma is kept.
    EXPECT_EQ(nth_param(text, 0, text.size() - 1, 2), "\"a,b\" ");
    EXPECT_EQ(nth_param(text, 0, text.size() - 1, 3), "x");
    EXPECT_EQ(nth_param(text, 0, text.size() - 1, 4), std::nullopt);
}

TEST(loading_a_script, finds_its_file_and_checks_its_header) {
    testing::temporary_home home;
    home.write("MONTHLY.RSF", script_file("#PAGE_WIDTH=1\n"));
    home.write("OTHER.RSF", "not a script\n");
    // A bare name gets its extension added and matches whatever its case. The text that comes back
    // is the body alone, without the header.
    EXPECT_EQ(load_script(home.files(), "monthly").text, "#PAGE_WIDTH=1\n");
    EXPECT_EQ(load_script(home.files(), "C:\\QV\\monthly.rsf").fault, std::nullopt);
    // No MONTHLY.TXT exists either, yet its message is about the extension, so that is checked
    // before the file is looked for. A path that ends in a backslash leaves an empty name.
    const std::pair<std::string_view, std::string_view> faults[] = {
        {"MONTHLY.TXT", "Error: File must have an extension of \".RSF\""},
        {"WEEKLY", "Error: File [WEEKLY.RSF] not found."},
        {"OTHER", "Error: File [OTHER.RSF] is not a \"Tabulet\" script file."},
        {"C:\\QV\\", "Error: Passed argument [] not a filename."},
    };
    for (const auto& [path, message] : faults) {
        EXPECT_EQ(load_script(home.files(), path).fault->message, message) << path;
    }
}

}  // namespace
}  // namespace qv::reportgen
