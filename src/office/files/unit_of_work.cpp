/*
 * Starts a unit over the paths of the files to be written and remembers in open_ whether one is
 * running; commit ends it, and the destructor aborts one still open.
 */
#include "office/files/unit_of_work.h"

#include <algorithm>
#include <vector>

namespace qv::office {

unit_of_work::unit_of_work(const file_table& files, std::span<const file_id> written)
    : manager_(&files.manager()) {
    std::vector<file_id> in_order(written.begin(), written.end());
    std::ranges::sort(in_order);
    std::vector<std::string> paths;
    for (const file_id file : in_order) {
        paths.push_back(files.path(file));
    }
    open_ = manager_->begin_unit(paths) == BTRV_OK;
}

unit_of_work::unit_of_work(const btrv_file& file) : manager_(&file.manager()) {
    const std::string paths[] = {file.path()};
    open_ = manager_->begin_unit(paths) == BTRV_OK;
}

unit_of_work::~unit_of_work() {
    if (open_) {
        manager_->abort_unit();
    }
}

btrv_status unit_of_work::commit() {
    if (!open_) {
        return BTRV_OK;  // each write was then a commit of its own
    }
    // Cleared first, so that the destructor does not abort a unit whose commit has failed.
    open_ = false;
    return manager_->commit_unit();
}

}  // namespace qv::office
