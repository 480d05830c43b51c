// A disk under the bookkeeping files that fails on cue: the nth write or commit from now, or
// every read for a while.
#pragma once

#include "ar/bookkeeping/bk_file.h"
#include "platform/files/dos_error.h"

namespace qv::bookkeeping {

class failing_disk : public host_disk {
public:
    using host_disk::host_disk;

    // Counts writes and commits alike, from 1; 0 fails none.
    int fail_at = 0;
    platform::dos_error failure = platform::DOS_DISK_FULL;
    // How many reads to refuse as another workstation's lock does.
    int refused_reads = 0;

    int writes = 0;  // writes and commits so far
    int reads = 0;

    platform::dos_error read(const platform::file& file, std::int64_t offset,
                             byte_span bytes) override {
        ++reads;
        if (refused_reads > 0) {
            --refused_reads;
            return platform::DOS_ACCESS_DENIED;
        }
        return host_disk::read(file, offset, bytes);
    }
    platform::dos_error write(platform::file& file, std::int64_t offset,
                              const_byte_span bytes) override {
        return fails() ? failure : host_disk::write(file, offset, bytes);
    }
    platform::dos_error commit(platform::file& file) override {
        return fails() ? failure : host_disk::commit(file);
    }

private:
    bool fails() { return ++writes == fail_at; }
};

}  // namespace qv::bookkeeping
