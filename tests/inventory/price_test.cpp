/*
 * Checks the arithmetic between cost, price, multiple, markup and margin, without any screen. One
 * test covers the rounding of percentages, another enters one figure at a time and compares the
 * complete set that comes back, and the last covers a cost of zero. A set is written in the order
 * price, multiple, markup, margin.
 */
#include "inventory/price.h"

#include <gmock/gmock.h>

namespace qv::inventory {
namespace {

TEST(price, percentages_round_half_away_from_zero_on_two_decimals_and_stay_in_16_bits) {
    const struct {
        double value;
        int rounded;
    } cases[] = {{2.4999, 2}, {2.5, 3}, {-2.5, -3}, {-0.01, 0}, {99.0 / 0.01, 9900}, {1e12, 32767}};
    for (const auto& [value, rounded] : cases) {
        EXPECT_EQ(round_percent(value), rounded) << value;
    }
}

TEST(price, each_entry_gives_the_other_three) {
    const struct {
        float cost;
        price_input entered;
        price_try given;
        price_try made;
    } cases[] = {
        {100, price_input::cost_and_price, {.price = 150}, {150, 1.5F, 50, 33}},
        {100, price_input::cost_and_price, {.price = 99.99F}, {99.99F, 1.0F, 0, 0}},
        {40, price_input::multiple, {.multiple = 2.5F}, {100, 2.5F, 150, 60}},
        {10, price_input::margin, {.margin = 99}, {1000, 100, 9900, 99}},
        {100, price_input::markup, {.markup = 100}, {200, 2, 100, 50}},
        {100, price_input::margin, {.margin = 50}, {200, 2, 100, 50}},
        {100, price_input::multiple, {.multiple = 1.15F}, {115, 1.15F, 15, 13}},
        {100, price_input::margin, {.margin = 100}, {327.67F * 100 + 100, 328.67F, 32767, 100}},
        {100, price_input::cost_and_price, {.price = 0}, {0, 0, 0, 0}},  // nothing to go on
        {100, price_input::cost_and_price, {.price = 10}, {10, 0.1F, -90, -900}},
    };
    for (const auto& [cost, entered, given, made] : cases) {
        const price_try result = price_formulas(cost, entered, given);
        // Price and multiple are floats and get a tolerance; the percentages are whole numbers and
        // must match exactly.
        EXPECT_NEAR(result.price, made.price, 0.01) << cost << ' ' << static_cast<int>(entered);
        EXPECT_NEAR(result.multiple, made.multiple, 0.001);
        EXPECT_EQ(result.markup, made.markup);
        EXPECT_EQ(result.margin, made.margin);
    }
}

TEST(price, nothing_is_computed_without_a_cost) {
    const price_try given{.price = 5, .multiple = 2, .markup = 3, .margin = 4};
    // Markup and margin cannot be worked out from a cost of 0, so the figures passed in come back
    // as they were.
    const price_try result = price_formulas(0, price_input::markup, given);
    EXPECT_EQ(result.markup, 3);
    EXPECT_EQ(result.price, 5);
}

}  // namespace
}  // namespace qv::inventory
