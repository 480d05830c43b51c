// Record files held still together: each is copied as it stood at the one moment when all of them
// were taken, between any two units of work, while other workstations go on using them.
//
// The read locks are taken in the order given, as units of work take their write locks, so that
// neither waits on the other in a circle; a unit that comes meanwhile waits for the snapshot's end.
#pragma once

#include <filesystem>
#include <map>
#include <vector>

#include "platform/records/database.h"

namespace qv::platform {

class record_snapshot {
public:
    // A file that cannot be held is left out, and copied on its own.
    void take(const std::vector<std::filesystem::path>& files);

    // Closing any other descriptor of a held file would give up its lock (such is POSIX), so a
    // caller asks this in place of looking into the file.
    bool holds(const std::filesystem::path& file) const;

    // As copy_record_file does, from the moment of take() for a file held.
    btrv_status copy(const std::filesystem::path& from, const std::filesystem::path& to);

private:
    std::map<std::filesystem::path, database> held_;  // by canonical path
};

}  // namespace qv::platform
