#include "office/money.h"

#include <array>
#include <bit>
#include <cmath>
#include <limits>

#include "platform/base/strings.h"

namespace qv::office {

double round_places(double value, int places) {
    const double factor = places == 1 ? 10 : places == 3 ? 1000 : 100;
    const double whole = std::trunc(value * factor + std::copysign(0.5, value));
    return whole == 0 || !std::isfinite(whole) ? 0.0 : whole / factor;
}

case_sums round_sums(const case_sums& sums, int places) {
    using sum_list = std::array<le<double>, sizeof(case_sums) / sizeof(double)>;
    auto list = std::bit_cast<sum_list>(sums);
    for (le<double>& sum : list) {
        sum = round_places(sum, places);
    }
    return std::bit_cast<case_sums>(list);
}

bool float_keeps(double value, int places) {
    if (!(std::abs(value) <= std::numeric_limits<float>::max())) {
        return false;
    }
    const auto narrowed = static_cast<double>(static_cast<float>(value));
    return format("%.*f", places, narrowed) == format("%.*f", places, value);
}

std::string amount_cell(double value, int width, int places) {
    std::string shown = std::isfinite(value) ? format("%#*.*f", width, places, value) : "";
    if (shown.empty() || std::ssize(shown) > width) {
        shown = repeated(width, '*');
    }
    return shown;
}

std::string cents_cell(double amount, int width) {
    return amount_cell(std::isfinite(amount) ? round_cents(amount) : amount, width);
}

}  // namespace qv::office
