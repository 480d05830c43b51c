/*
 * Looks up what a terminal can do through the terminfo library. load() accepts a type only if it
 * has the cup sequence, and each query makes its own entry current first, since the library reads
 * from one global terminal.
 */
#include "platform/terminal/terminfo.h"

#include <term.h>
#include <unistd.h>

#include <cstdint>

namespace qv::platform {
namespace {

const char* raw_sequence(const char* name) {
    const char* found = tigetstr(name);
    // For a name that is not a string capability tigetstr() returns -1 as a pointer; here it
    // becomes null, like a capability that is absent.
    return reinterpret_cast<std::intptr_t>(found) == -1 ? nullptr : found;
}

// Delays such as $<5> are for terminals that no longer exist.
std::string without_delays(const char* raw) {
    std::string bytes = raw == nullptr ? "" : raw;
    for (std::size_t start = 0; (start = bytes.find("$<")) != std::string::npos;) {
        // In "ab$<5>c" start is 2 and the '>' is at 5, so four characters go and "abc" is left.
        bytes.erase(start, bytes.find('>', start) + 1 - start);
    }
    return bytes;
}

}  // namespace

terminfo::terminfo(term* entry) : entry_(entry, del_curterm) {}

std::optional<terminfo> terminfo::load(const std::string& type) {
    int reason = 0;
    if (setupterm(type.c_str(), STDOUT_FILENO, &reason) != 0) {
        return std::nullopt;
    }
    // The entry takes over the terminal that setupterm() made, and del_curterm() frees it with the
    // last copy.
    terminfo entry(cur_term);
    if (entry.sequence("cup").empty()) {
        return std::nullopt;
    }
    return entry;
}

bool terminfo::flag(const char* name) const {
    set_curterm(entry_.get());
    return tigetflag(name) > 0;
}

int terminfo::number(const char* name) const {
    set_curterm(entry_.get());
    return tigetnum(name);
}

std::string terminfo::sequence(const char* name) const {
    set_curterm(entry_.get());
    return without_delays(raw_sequence(name));
}

std::string terminfo::sequence(const char* name, int first, int second) const {
    set_curterm(entry_.get());
    const char* pattern = raw_sequence(name);
    return pattern == nullptr ? "" : without_delays(tiparm(pattern, first, second));
}

}  // namespace qv::platform
