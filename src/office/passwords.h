// Who may do what: the three passwords of a location's record, and the master password, which
// an office may set beside them. Every program that asks for a password checks it here.
#pragma once

#include <optional>

#include "office/access_rights.h"
#include "office/files/data_directories.h"
#include "office/records/location_record.h"
#include "platform/base/keys.h"
#include "platform/files/file_system.h"

namespace qv::office {

// Blank-padded; case counts.
using password = text<8>;

// A password as it is being typed. A screen shows one star for each character of length().
class password_entry {
public:
    // Enter ends the entry and Backspace takes a character back; any other key is a character.
    void take(key_code key);

    // After Enter or the eighth character.
    bool is_complete() const { return ended_ || length_ == password::size(); }
    int length() const { return static_cast<int>(length_); }
    const password& value() const { return typed_; }

private:
    password typed_ = password::padded();
    std::size_t length_ = 0;
    bool ended_ = false;
};

// Whether the office asks for passwords at all, which the first one decides.
bool needs_sign_on(const location_record& location);

// LEVEL_OWNER for the master password or the first, LEVEL_STAFF for the second and
// LEVEL_RESTRICTED for the third. Enter alone matches a blank second or third password.
std::optional<access_rights> rights_for_password(const platform::file_system& files,
                                                 const data_directories& directories,
                                                 const location_record& location,
                                                 const password& typed);

// The master password is kept as a hash in the INFO directory. While there is none, nothing
// matches it.
bool has_master_password(const platform::file_system& files, const data_directories& directories);
// A blank one removes it.
platform::dos_error set_master_password(const platform::file_system& files,
                                        const data_directories& directories,
                                        const password& chosen);

}  // namespace qv::office
