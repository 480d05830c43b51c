#include "case/folders/folder_records.h"

#include "office/files/catalogue.h"

namespace qv::cases {

using namespace office;

namespace {

folder_record folder_of(int index, const case_key& owner) {
    return {.folder_index = static_cast<std::uint16_t>(index), .owner = owner};
}

// Runs `change` on each folder of `from` that can be read, with its text.
template <class Change>
btrv_status for_each_folder(folder_file& file, const case_key& from, Change change) {
    btrv_status first_failure = BTRV_OK;
    for (const int index : find_folders(file, from)) {
        std::string body;
        btrv_status status = file.btrv_get(GET_EQUAL, folder_of(index, from), body);
        if (status == BTRV_OK) {
            status = change(index, body);
        }
        if (first_failure == BTRV_OK) {
            first_failure = status;
        }
    }
    return first_failure;
}

}  // namespace

std::vector<int> find_folders(folder_file& file, const case_key& owner) {
    std::vector<int> found;
    for (int index = 0; index < FOLDER_COUNT; ++index) {
        if (file.btrv_locate(GET_EQUAL, FOLDER_BY_INDEX_AND_CASE, folder_of(index, owner)) ==
            BTRV_OK) {
            found.push_back(index);
        }
    }
    return found;
}

btrv_status rekey_folders(folder_file& file, const case_key& from, const case_key& to) {
    return for_each_folder(file, from, [&](int index, const std::string& body) {
        return file.btrv_update(folder_of(index, to), body);
    });
}

btrv_status copy_folders(folder_file& file, const case_key& from, const case_key& to) {
    return for_each_folder(file, from, [&](int index, const std::string& body) {
        return file.btrv_insert(folder_of(index, to), body);
    });
}

btrv_status delete_all_folders(folder_file& file, const case_key& owner) {
    return for_each_folder(file, owner,
                           [&](int, const std::string&) { return file.btrv_delete(); });
}

}  // namespace qv::cases
