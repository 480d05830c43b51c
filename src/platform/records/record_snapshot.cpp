/*
 * Keeps an open read transaction on each file that could be held, keyed by canonical path so that
 * one file reached by two spellings is held once. Copies then run through the held connection, or
 * through a fresh one for a file that is not held.
 */
#include "platform/records/record_snapshot.h"

#include "platform/records/record_schema.h"

namespace qv::platform {
namespace {

namespace fs = std::filesystem;

fs::path canonical_or_empty(const fs::path& file) {
    std::error_code error;
    fs::path canonical = fs::canonical(file, error);
    return error ? fs::path() : canonical;
}

}  // namespace

void record_snapshot::take(const std::vector<fs::path>& files) {
    for (const fs::path& file : files) {
        const fs::path canonical = canonical_or_empty(file);
        if (canonical.empty() || held_.contains(canonical)) {
            continue;
        }
        database& held = held_[canonical];
        // The read transaction stays open, and with it the file's shared lock.
        if (held.open(canonical) != BTRV_OK ||
            held.execute("BEGIN; SELECT count(*) FROM header") != BTRV_OK) {
            // The lookup above has already made the entry, and leaving it would let holds() answer
            // true for a file without a lock.
            held_.erase(canonical);
        }
    }
}

bool record_snapshot::holds(const fs::path& file) const {
    return held_.contains(canonical_or_empty(file));
}

btrv_status record_snapshot::copy(const fs::path& from, const fs::path& to) {
    const auto held = held_.find(canonical_or_empty(from));
    return held == held_.end() ? copy_record_file(from, to) : copy_record_file(held->second, to);
}

}  // namespace qv::platform
