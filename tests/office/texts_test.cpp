/*
 * Checks the small text helpers: blank fields, digits pulled out of a number, templates, code
 * tables and the order of names. Each is called directly with literals and shares no state with
 * the others.
 */
#include "office/texts.h"

#include <gmock/gmock.h>

#include "office/names.h"

namespace qv::office {
namespace {

TEST(texts, an_empty_field_is_blank_whatever_its_separators) {
    EXPECT_TRUE(is_blank("  /  /  "));
    EXPECT_TRUE(is_blank(" - : "));
    EXPECT_TRUE(is_blank(text<9>{}));
    EXPECT_FALSE(is_blank("1/"));
}

TEST(texts, a_social_security_number_is_the_digits_of_eleven_characters) {
    // The input has thirteen characters; the first eleven are 123-45-6789, so the trailing 12 is
    // left out.
    EXPECT_EQ(digits_to_long("123-45-678912"), 123456789);
    EXPECT_EQ(digits_to_long("   -  -    "), 0);
}

TEST(texts, a_template_takes_amount_date_and_rate_for_doubled_marks_only) {
    EXPECT_EQ(expand_template("On $$ from \x7F\x7F at %%", 1000, {1, 3, 2026}, 18),
              "On $1000.00 from March 1, 2026 at 18.00%");
    // A single $ or % is ordinary text. Marks pair from the left, so $$$ becomes the amount
    // followed by one $.
    EXPECT_EQ(expand_template("$5 \x7F%s $$$", 2.5, {}, 0), "$5 %s $2.50$");
}

TEST(names, codes_are_compared_exactly) {
    EXPECT_EQ(title_text('6'), "Mr. & Mrs.");
    EXPECT_EQ(suffix_text('8'), "PhD");
    // An unknown code gives an empty text, and so does "fa", since case is not folded.
    EXPECT_EQ(suffix_text('9'), "");
    EXPECT_EQ(relationship_text("FN"), "Fiance");
    EXPECT_EQ(relationship_text("fa"), "");
}

TEST(names, the_first_name_is_printed_first) {
    // The name is cut at the slash before the comma is looked for, so "ACME/DOE, JANE" is just
    // ACME. Without a comma the text comes back as stored, trailing blanks included; with an empty
    // first name the joining space remains.
    const struct {
        std::string_view stored, printed;
    } cases[] = {
        {"DOE, JANE      ", "JANE DOE"}, {"SMITH, JOHN/HUSBAND", "JOHN SMITH"},
        {"DOE,JANE", "JANE DOE"},        {"DOE,", " DOE"},
        {"FR. BROWN  ", "FR. BROWN  "},  {"ACME/DOE, JANE", "ACME"},
    };
    for (const auto& [stored, printed] : cases) {
        EXPECT_EQ(name_first_last(stored), printed);
    }
}

}  // namespace
}  // namespace qv::office
