#include "office/passwords.h"

#include "office/texts.h"
#include "platform/password_hash.h"

namespace qv::office {
namespace {

std::string master_password_path(const data_directories& directories) {
    return directories.path(QVINFO, "master.pwd");
}

bool is_master_password(const platform::file_system& files, const data_directories& directories,
                        const password& typed) {
    const platform::dos_result<std::string> hash =
        files.read_file(master_password_path(directories));
    return hash && platform::matches_hash(typed.str(), *hash);
}

}  // namespace

void password_entry::take(key_code key) {
    if (key == KEY_ENTER) {
        ended_ = true;
    } else if (key == KEY_BACKSPACE) {
        if (length_ > 0) {
            typed_[--length_] = ' ';
        }
    } else if (!is_complete()) {
        typed_[length_++] = static_cast<char>(key);
    }
}

bool needs_sign_on(const location_record& location) {
    return !is_blank(location.passwords.front());
}

std::optional<access_rights> rights_for_password(const platform::file_system& files,
                                                 const data_directories& directories,
                                                 const location_record& location,
                                                 const password& typed) {
    const auto& [first, second, third] = location.passwords;
    if (typed == first || is_master_password(files, directories, typed)) {
        return access_rights{LEVEL_OWNER};
    }
    if (typed == second) {
        return access_rights{LEVEL_STAFF};
    }
    if (typed == third) {
        return access_rights{LEVEL_RESTRICTED};
    }
    return std::nullopt;
}

bool has_master_password(const platform::file_system& files, const data_directories& directories) {
    return files.exists(master_password_path(directories));
}

platform::dos_error set_master_password(const platform::file_system& files,
                                        const data_directories& directories,
                                        const password& chosen) {
    const std::string path = master_password_path(directories);
    if (chosen.trimmed().empty()) {
        return files.exists(path) ? files.remove(path) : platform::DOS_OK;
    }
    const std::optional<std::string> hash = platform::hash_password(chosen.str());
    return hash ? files.replace_file(path, *hash) : platform::DOS_GENERAL_FAILURE;
}

}  // namespace qv::office
