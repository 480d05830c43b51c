// A program's way to the files of the catalogue. It holds none of them itself, and is cheap to
// ask: a side file is opened for one use and closes at the end of that scope.
#pragma once

#include <utility>

#include "office/files/catalogue.h"
#include "office/files/data_directories.h"
#include "office/files/folder_file.h"
#include "office/files/record_file.h"

namespace qv::office {

class file_table {
public:
    file_table(platform::record_manager& manager, data_directories directories)
        : manager_(&manager), directories_(std::move(directories)) {}

    platform::record_manager& manager() const { return *manager_; }
    const data_directories& directories() const { return directories_; }
    std::string path(file_id id) const;

    // The file, not opened yet.
    btrv_file file(file_id id) const;
    template <class Record>
    record_file<Record> file() const {
        return record_file<Record>(file(file_of<Record>));
    }

    // The file after btrv_open: unless it is_open(), its status() says why not.
    [[nodiscard]] btrv_file open(file_id id, btrv_open_mode mode = OPEN_NORMAL) const;
    template <class Record>
    [[nodiscard]] record_file<Record> open(btrv_open_mode mode = OPEN_NORMAL) const {
        return record_file<Record>(open(file_of<Record>, mode));
    }
    [[nodiscard]] folder_file open_folders() const { return folder_file(open(FILE_FOLDERS)); }

private:
    platform::record_manager* manager_;
    data_directories directories_;
};

}  // namespace qv::office
