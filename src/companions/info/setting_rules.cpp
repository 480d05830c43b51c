#include "companions/info/setting_rules.h"

#include <algorithm>
#include <array>

#include "office/passwords.h"
#include "platform/base/strings.h"

namespace qv::companions {
namespace {

bool is_blank(std::string_view characters) {
    return trim(characters).empty();
}

}  // namespace

bool is_statement_form(int form) {
    constexpr std::array FORMS = {10, 20, 40, 50, 55};
    return std::ranges::find(FORMS, form) != FORMS.end();
}

bool is_bookkeeping_method(int method) {
    constexpr int SECOND_METHOD_VARIANTS = 4;  // PA, CH, FE and IN
    switch (method / 100) {
        case 0: return method == 0;
        case 1:
        case 3: return true;
        case 2: return method % 100 <= SECOND_METHOD_VARIANTS;
        default: return false;
    }
}

bool is_reference_date(int choice) {
    return choice >= office::REFERENCE_DEATH_DATE && choice <= office::REFERENCE_DISPOSITION_DATE;
}

bool is_company_id(std::string_view characters) {
    const std::string_view kept = trim_right(characters);
    return std::ranges::all_of(kept, [](char c) { return is_digit(c) || is_letter(c); });
}

bool is_state_code(std::string_view characters) {
    return is_blank(characters) ||
           (characters.size() == 2 &&
            std::ranges::all_of(characters, [](char c) { return c >= 'A' && c <= 'Z'; }));
}

std::optional<setting_fault> location_fault(const office::location_record& location) {
    const auto fault = [&](std::string_view message, const auto& member) {
        return setting_fault{
            format("Location %d: %s", location.number.value(), std::string(message).c_str()),
            bytes_of(member)};
    };
    if (!is_statement_form(location.statement_form.value())) {
        return fault("the statement form must be 10, 20, 40, 50 or 55.", location.statement_form);
    }
    if (!is_reference_date(location.reference_date.value())) {
        return fault("the reference date must be 0, 1 or 2.", location.reference_date);
    }
    if (!is_company_id(location.company_id.view())) {
        return fault("the company ID takes only letters and digits.", location.company_id);
    }
    const bool linked = !is_blank(location.company_id.view());
    if (!is_bookkeeping_method(location.bookkeeping_method.value()) ||
        (linked && location.bookkeeping_method.value() == 0)) {
        return fault(format("bookkeeping method %d is not one of the programs' methods.",
                            location.bookkeeping_method.value()),
                     location.bookkeeping_method);
    }
    if (!is_state_code(location.state_code.view())) {
        return fault("the state is two capital letters.", location.state_code);
    }
    return std::nullopt;
}

std::optional<int> open_password(const office::location_record& location) {
    if (!office::needs_sign_on(location)) {
        return std::nullopt;
    }
    for (int level = 2; level <= 3; ++level) {
        if (location.passwords[level - 1].trimmed().empty()) {
            return level;
        }
    }
    return std::nullopt;
}

}  // namespace qv::companions
