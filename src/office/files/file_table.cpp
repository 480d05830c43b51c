/*
 * Looks up a file's directory, name and record length in the catalogue by its file_id, and builds
 * from them the path and the btrv_file that open then opens.
 */
#include "office/files/file_table.h"

namespace qv::office {

std::string file_table::path(file_id id) const {
    return directories_.path(record_file_catalogue[id].directory, record_file_catalogue[id].name);
}

btrv_file file_table::file(file_id id) const {
    return {*manager_, path(id), record_file_catalogue[id].record_length};
}

btrv_file file_table::open(file_id id, btrv_open_mode mode) const {
    btrv_file opened = file(id);
    static_cast<void>(opened.btrv_open(mode));  // the caller finds it in status()
    return opened;
}

}  // namespace qv::office
