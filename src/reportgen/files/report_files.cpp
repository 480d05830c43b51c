/*
 * Sets up and opens what a run reads, with a buffer for each file slot. The constructor prepares
 * buffers and file objects; open_report_files must then succeed before dictionary look-ups.
 */
#include "reportgen/files/report_files.h"

#include "office/records/dictionary_entry.h"

namespace qv::reportgen {

// The entry itself is the buffer that the Get fills, through a key of 16 characters.
btrv_status docdata_dictionary::find(std::string_view name, office::dictionary_entry& entry) {
    const text<16> key(name);
    return file_.btrv_get(GET_EQUAL, office::DICTIONARY_BY_NAME, key, writable_bytes_of(entry));
}

report_files::report_files(const office::file_table& files)
    : dictionary_(office::btrv_file(
          files.manager(), files.directories().path(office::QVDATA, office::DICTIONARY_NAME),
          sizeof(office::dictionary_entry))) {
    for (int slot = 0; slot < VIEW_FILE_COUNT; ++slot) {
        // Slots outside the view get a buffer too, but no file, so file() must not be called for
        // them.
        records_[slot].resize(office::record_file_catalogue[slot].record_length);
        if (view_has_file(slot)) {
            files_[slot] = files.file(static_cast<office::file_id>(slot));
        }
    }
}

std::optional<open_failure> report_files::open_report_files() {
    // Stops at the first failure; files opened before it are not closed here.
    for (std::optional<office::btrv_file>& file : files_) {
        if (file && file->btrv_open(OPEN_READ_ONLY) != BTRV_OK) {
            return open_failure{file->path(), file->status()};
        }
    }
    if (const btrv_status status = dictionary_.open(); status != BTRV_OK) {
        return open_failure{dictionary_.path(), status};
    }
    return std::nullopt;
}

}  // namespace qv::reportgen
