// One entry of the terminal database. Capabilities go by their short names.
#pragma once

#include <memory>
#include <optional>
#include <string>

struct term;

namespace qv::platform {

class terminfo {
public:
    // Nothing when the type is unknown or cannot place its cursor.
    static std::optional<terminfo> load(const std::string& type);

    bool flag(const char* name) const;
    // Negative when the terminal lacks it.
    int number(const char* name) const;
    // Empty when the terminal lacks it.
    std::string sequence(const char* name) const;
    std::string sequence(const char* name, int first, int second = 0) const;

private:
    explicit terminfo(term* entry);

    std::shared_ptr<term> entry_;
};

}  // namespace qv::platform
