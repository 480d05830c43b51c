/*
 * Pins down how amounts are rounded and how they are laid out in cells of a fixed width. The
 * rounding tests compare numbers, the cell tests whole strings, so padding and overflow are
 * checked together. NaN separates the two: rounding turns it into 0, while a cell shows stars.
 */
#include "office/money.h"

#include <gmock/gmock.h>

#include <cmath>

namespace qv::office {
namespace {

TEST(money, halves_round_away_from_zero) {
    // 2.125, 1.25 and 0.0625 are exact in binary, so these are true halves and show the direction
    // of rounding. Zero places gives the same 2.13 as two places.
    const struct {
        double value;
        int places;
        double rounded;
    } cases[] = {
        {2.125, 2, 2.13},   {-2.125, 2, -2.13}, {1.25, 1, 1.3},
        {0.0625, 3, 0.063}, {2.125, 0, 2.13},   {9876543210.126, 2, 9876543210.13},
        {NAN, 2, 0},
    };
    for (const auto& [value, places, rounded] : cases) {
        EXPECT_EQ(round_places(value, places), rounded) << value;
    }
}

TEST(money, nothing_rounds_to_a_negative_zero) {
    // 0.0 and -0.0 compare equal, so only the sign bit can tell them apart.
    EXPECT_FALSE(std::signbit(round_cents(-0.004)));
    EXPECT_FALSE(std::signbit(round_cents(-0.0)));
}

TEST(money, an_amount_that_does_not_fit_its_cell_fills_it_with_stars) {
    // The minus sign uses up width too: -10000.00 needs nine characters and overflows a cell of
    // eight, while 99999.99 just fits.
    const struct {
        double value;
        int width;
        std::string shown;
    } cases[] = {
        {5775.55, 9, "  5775.55"},    {999999.99, 9, "999999.99"}, {1000000.00, 9, "*********"},
        {1005775.55, 9, "*********"}, {-99999.99, 9, "-99999.99"}, {99999.99, 8, "99999.99"},
        {100000.00, 8, "********"},   {-10000.00, 8, "********"},  {-1e19, 9, "*********"},
        {NAN, 9, "*********"},        {INFINITY, 8, "********"},
    };
    for (const auto& [value, width, shown] : cases) {
        EXPECT_EQ(amount_cell(value, width), shown) << value;
    }
    EXPECT_EQ(cents_cell(2.125, 7), "   2.13");  // half away from zero, as every total is
    EXPECT_EQ(cents_cell(NAN, 7), "*******");    // not the 0.00 that rounding makes of it
}

}  // namespace
}  // namespace qv::office
