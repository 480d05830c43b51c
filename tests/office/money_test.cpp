#include "office/money.h"

#include <gmock/gmock.h>

#include <cmath>

namespace qv::office {
namespace {

TEST(money, halves_round_away_from_zero) {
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
    EXPECT_FALSE(std::signbit(round_cents(-0.004)));
    EXPECT_FALSE(std::signbit(round_cents(-0.0)));
}

}  // namespace
}  // namespace qv::office
