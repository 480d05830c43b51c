/*
 * Finds, moves, copies and deletes the folder records of one case. A record is keyed by folder
 * index and owner, so the folders of a case are found by trying the indexes below FOLDER_COUNT in
 * turn. The operations that change records share one loop, which lists the indexes first, then
 * reads a record and hands it to the operation. That read also makes the record the file's current
 * one, which the update and the delete rely on.
 */
#include "case/folders/folder_records.h"

#include "office/files/catalogue.h"

namespace qv::cases {

using namespace office;

namespace {

folder_record folder_of(int index, const case_key& owner) {
    return {.folder_index = static_cast<std::uint16_t>(index), .owner = owner};
}

// Runs `change` on each folder of `from` that can be read, with its text; one that cannot is
// reported with `unread`.
template <class Unread, class Change>
void for_each_folder(folder_file& file, const case_key& from, const failure_report& report,
                     Unread unread, Change change) {
    // The indexes are collected before the first change, so rekeying or deleting cannot disturb
    // the search.
    for (const int index : find_folders(file, from, report)) {
        std::string body;
        if (file.btrv_get(GET_EQUAL, folder_of(index, from), body) != BTRV_OK) {
            report(unread(index, file.status()));
        } else {
            change(index, body);
        }
    }
}

std::string unread_direct(int, btrv_status status) {
    return format("error getting folder direct - %d", status);
}

}  // namespace

std::vector<int> find_folders(folder_file& file, const case_key& owner,
                              const failure_report& report) {
    std::vector<int> found;
    for (int index = 0; index < FOLDER_COUNT; ++index) {
        const btrv_status status =
            file.btrv_locate(GET_EQUAL, FOLDER_BY_INDEX_AND_CASE, folder_of(index, owner));
        // A missing index is a normal answer and stays silent. Another failure is reported if a
        // report was given, and the index is left out of the result.
        if (status == BTRV_OK) {
            found.push_back(index);
        } else if (status != BTRV_KEY_NOT_FOUND && report) {
            report(format("error finding folder - %d", status));
        }
    }
    return found;
}

void rekey_folders(folder_file& file, const case_key& from, const case_key& to,
                   const failure_report& report) {
    for_each_folder(file, from, report, unread_direct, [&](int index, const std::string& body) {
        // Acts on the record that was just read and gives it the new owner's key; the text goes
        // back unchanged.
        if (file.btrv_update(folder_of(index, to), body) != BTRV_OK) {
            report(format("error updating folder - %d", file.status()));
        }
    });
}

int copy_folders(folder_file& file, const case_key& from, const case_key& to,
                 const failure_report& report) {
    int copied = 0;
    for_each_folder(file, from, report, unread_direct, [&](int index, const std::string& body) {
        if (file.btrv_insert(folder_of(index, to), body) != BTRV_OK) {
            report(format("error updating folder - %d", file.status()));
        } else {
            ++copied;
        }
    });
    return copied;
}

void delete_all_folders(folder_file& file, const case_key& owner, const failure_report& report) {
    const auto unread = [&](int index, btrv_status status) {
        // The message names the record's position, so the record is located again by key; if that
        // fails too, NO_POSITION is shown.
        const bool located = file.btrv_locate(GET_EQUAL, FOLDER_BY_INDEX_AND_CASE,
                                              folder_of(index, owner)) == BTRV_OK;
        const record_position position = located ? file.btrv_get_position() : NO_POSITION;
        return format("error getting folder %d direct - %d (%ld)", index, status,
                      static_cast<long>(position));
    };
    for_each_folder(file, owner, report, unread, [&](int, const std::string&) {
        // Takes no key: it removes the record that for_each_folder has just read.
        if (file.btrv_delete() != BTRV_OK) {
            report(format("error deleting folder - %d", file.status()));
        }
    });
}

}  // namespace qv::cases
