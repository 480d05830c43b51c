/*
 * Checks how a report's period is chosen: the dates that a kind, an index and a year stand for,
 * and the keys of the picker that supplies the index.
 */
#include "reportgen/program/options.h"

#include <gmock/gmock.h>

#include "support/script.h"
#include "support/workstation.h"

namespace qv::reportgen {
namespace {

using namespace qv::testing;
using office::packed_date;

// The index counts from zero, so quarter 1 runs from April to June and month 1 is February. 2000
// has a 29 February and 1900 has none.
TEST(date_option_range, gives_the_first_and_last_day_of_the_period) {
    struct period {
        period_kind kind;
        int index;
        int year;
        packed_date from;
        packed_date to;
    };
    const period periods[] = {
        {period_kind::quarter, 1, 1996, {1, 4, 1996}, {30, 6, 1996}},
        {period_kind::month, 1, 2000, {1, 2, 2000}, {29, 2, 2000}},
        {period_kind::month, 1, 1900, {1, 2, 1900}, {28, 2, 1900}},
        {period_kind::year, 0, 2026, {1, 1, 2026}, {31, 12, 2026}},
        {period_kind::range, 0, 2026, {}, {}},
    };
    for (const period& asked : periods) {
        // A new choice for each case, so that a free range can be seen to leave both dates empty.
        option_choice choice;
        date_option_range(asked.kind, asked.index, asked.year, choice);
        EXPECT_EQ(choice.from, asked.from) << asked.year;
        EXPECT_EQ(choice.to, asked.to) << asked.year;
    }
}

// J goes forward from March to June, not back to January. Seven steps left from June pass January
// and wrap round to November, index 10.
TEST(month_picker, moves_to_the_next_month_of_a_letter_and_stays_without_one) {
    temporary_home home;
    workstation station(home);
    std::optional<int> picked;
    station.run(
        [&](platform::machine& pc) {
            winlib::desktop ui(pc);
            picked = pick_month_or_quarter(ui, 5, 5, period_kind::month);
        },
        "<Down*2>", row_shows(5, "     Which Month: March"), "T",
        row_shows(5, "     Which Month: March"), "J", row_shows(5, "     Which Month: June"),
        "<Left*7>", row_shows(5, "     Which Month: November"), "<Enter>");
    EXPECT_EQ(picked, 10);
}

}  // namespace
}  // namespace qv::reportgen
