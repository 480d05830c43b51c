/*
 * Hashes passwords and checks them with crypt, taking method and salt for a check from the stored
 * hash itself.
 */
#include "platform/password_hash.h"

#include <crypt.h>

#include <array>
#include <memory>

namespace qv::platform {
namespace {

// `setting` names the method and the salt; a finished hash serves as one.
std::optional<std::string> hash_with(const std::string& password, const char* setting) {
    // On the heap because crypt_data is large; make_unique also zeroes it, as crypt_rn needs
    // before first use.
    const auto workspace = std::make_unique<crypt_data>();
    const char* hash = crypt_rn(password.c_str(), setting, workspace.get(), sizeof(crypt_data));
    return hash != nullptr ? std::optional<std::string>(hash) : std::nullopt;
}

}  // namespace

std::optional<std::string> hash_password(const std::string& password) {
    std::array<char, CRYPT_GENSALT_OUTPUT_SIZE> setting{};
    if (crypt_gensalt_rn(nullptr, 0, nullptr, 0, setting.data(), setting.size()) == nullptr) {
        return std::nullopt;
    }
    return hash_with(password, setting.data());
}

bool matches_hash(const std::string& password, const std::string& hash) {
    // A failed hash is an empty optional, which equals no string, so it never matches.
    return hash_with(password, hash.c_str()) == hash;
}

}  // namespace qv::platform
