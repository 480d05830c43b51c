// Salted one-way hashes of passwords, by the host's preferred method of crypt(3).
#pragma once

#include <optional>
#include <string>

namespace qv::platform {

// Nothing when the host cannot make one.
std::optional<std::string> hash_password(const std::string& password);

// A damaged or empty hash matches nothing.
bool matches_hash(const std::string& password, const std::string& hash);

}  // namespace qv::platform
