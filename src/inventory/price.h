// What a category's cost and price imply, and the calculator that finds a price from a
// multiple, a markup or a margin. Percentages are whole numbers.
#pragma once

#include <cstdint>
#include <optional>

#include "inventory/inventory.h"

namespace qv::inventory {

// Rounds half away from zero on the first two decimals: 2.4999 gives 2, -2.5 gives -3. The
// result stays within the 16 bits that a percentage has.
std::int16_t round_percent(double value);

struct price_try {
    float price = 0;
    float multiple = 0;
    std::int16_t markup = 0;
    std::int16_t margin = 0;
};

enum class price_input { cost_and_price, multiple, markup, margin };

// The try that the entered value makes, from `cost` and the values of `given`. A cost of 0
// leaves it as it is.
price_try price_formulas(float cost, price_input entered, const price_try& given);

// Shows multiple, markup and margin on the category form.
void show_markup(winlib::desktop& ui, float price, float cost);

// The price taken from the calculator, if any.
std::optional<float> price_calculator(inventory& program, float cost, float price);

}  // namespace qv::inventory
