// What a user may do. The sign-on gives an access level of 1, 2 or 4, which the menu passes to
// each program as its first argument; the programs test its bits.
#pragma once

namespace qv::office {

inline constexpr int LEVEL_OWNER = 1;
inline constexpr int LEVEL_STAFF = 2;
inline constexpr int LEVEL_RESTRICTED = 4;

struct access_rights {
    int level = LEVEL_RESTRICTED;

    // Levels 1 and 3: may also see costs and post to the bookkeeping files.
    constexpr bool is_owner() const { return (level & LEVEL_OWNER) != 0; }
    // Levels 1 to 3.
    constexpr bool has_full_rights() const { return (level & (LEVEL_OWNER | LEVEL_STAFF)) != 0; }
    // As the top row shows it.
    constexpr char digit() const { return is_owner() ? '1' : has_full_rights() ? '2' : '3'; }
};

}  // namespace qv::office
