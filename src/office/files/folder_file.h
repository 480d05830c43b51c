// The folders file, whose records vary in length: a folder_record, which is also the key, and
// then the folder's text.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "office/files/btrv_file.h"
#include "office/records/folder_record.h"

namespace qv::office {

class folder_file : public btrv_file {
public:
    explicit folder_file(btrv_file file) : btrv_file(std::move(file)) {}

    // GET_EQUAL as a rule. The folder found is in key().
    btrv_status btrv_get(btrv_operation operation, const folder_record& folder, std::string& body);
    btrv_status btrv_insert(const folder_record& folder, std::string_view body);
    btrv_status btrv_update(const folder_record& folder, std::string_view body);
};

}  // namespace qv::office
