// A program's environment variables. Changes reach its children and nobody else.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv::platform {

class environment {
public:
    static environment of_this_process();

    std::optional<std::string> get(std::string_view name) const;
    void set(std::string_view name, std::string_view value);
    void unset(std::string_view name);

    // Every variable as NAME=value.
    std::vector<std::string> assignments() const;

private:
    std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace qv::platform
