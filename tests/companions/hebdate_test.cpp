/*
 * Checks the conversion of civil dates to Hebrew ones, first by calling the calendar directly and
 * then through the hebdate program, which gets its question and returns its answer in one
 * parameter block.
 */
#include "companions/hebdate/hebdate.h"

#include <gmock/gmock.h>

#include "companions/hebdate/hebrew_calendar.h"
#include "office/records/parameter_blocks.h"
#include "support/workstation.h"

namespace qv::companions {
namespace {

using namespace qv::testing;

struct known_day {
    office::packed_date civil;
    std::string hebrew;
};

TEST(hebrew_calendar, names_the_days_of_the_feasts) {
    const std::vector<known_day> days = {
        {{12, 9, 2026}, "1 Tishri 5787"},  // new year
        {{26, 12, 2026}, "16 Tevet 5787"},
        {{21, 2, 2027}, "14 Adar I 5787"},  // a leap year has two
        {{23, 3, 2027}, "14 Adar II 5787"},
        {{3, 3, 2026}, "14 Adar 5786"},
        {{2, 4, 2026}, "15 Nisan 5786"},
        {{23, 9, 1995}, "28 Elul 5755"},
    };
    for (const known_day& day : days) {
        EXPECT_EQ(hebrew_date_text(hebrew_date_of(day.civil), 15), day.hebrew);
    }
    EXPECT_EQ(hebrew_date_text({5787, 8, 29}, 15), "29 Heshvan 5787");
    // "29 Heshvan 5787" has exactly 15 characters, so a width of 14 cuts the month to three
    // letters.
    EXPECT_EQ(hebrew_date_text({5787, 8, 29}, 14), "29 Hes 5787");
}

TEST(hebdate, answers_for_the_day_that_began_at_the_sunset_before_a_death_after_it) {
    const temporary_home home;
    workstation station(home);
    station.install("hebdate", hebdate_main);
    // B asks for a death before sunset and A for one after it. The Hebrew day begins at sunset, so
    // the same civil date gives 16 Tevet and 17 Tevet.
    office::hebdate_block before{{26, 12, 2026}, 'B', {}};
    office::hebdate_block after{{26, 12, 2026}, 'A', {}};
    // A zero date has no answer, and the program reports failure.
    office::hebdate_block undated{};
    station.run([&](platform::machine& pc) {
        EXPECT_TRUE(pc.children.run_with_block("hebdate", before).succeeded());
        EXPECT_TRUE(pc.children.run_with_block("hebdate", after).succeeded());
        EXPECT_FALSE(pc.children.run_with_block("hebdate", undated).succeeded());
    });
    // The answer is filled with blanks to its 15 characters.
    EXPECT_EQ(before.answer.raw(), "16 Tevet 5787  ");
    EXPECT_EQ(after.answer.raw(), "17 Tevet 5787  ");
}

}  // namespace
}  // namespace qv::companions
