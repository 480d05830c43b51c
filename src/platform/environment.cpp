#include "platform/environment.h"

#include <unistd.h>

namespace qv::platform {

environment environment::of_this_process() {
    environment variables;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string_view assignment = *entry;
        if (const std::size_t sign = assignment.find('='); sign != std::string_view::npos) {
            variables.set(assignment.substr(0, sign), assignment.substr(sign + 1));
        }
    }
    return variables;
}

std::optional<std::string> environment::get(std::string_view name) const {
    const auto found = values_.find(name);
    if (found == values_.end()) {
        return std::nullopt;
    }
    return found->second;
}

void environment::set(std::string_view name, std::string_view value) {
    values_[std::string(name)] = value;
}

void environment::unset(std::string_view name) {
    values_.erase(std::string(name));
}

std::vector<std::string> environment::assignments() const {
    std::vector<std::string> all;
    for (const auto& [name, value] : values_) {
        all.push_back(name + '=' + value);
    }
    return all;
}

}  // namespace qv::platform
