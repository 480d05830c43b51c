/*
 * Keeps a folder and its text in one record: the writes join the two into a single buffer, and
 * btrv_get cuts the text off again by the length that was read.
 */
#include "office/files/folder_file.h"

#include "office/files/catalogue.h"

namespace qv::office {
namespace {

std::string joined(const folder_record& folder, std::string_view body) {
    return std::string(as_characters(bytes_of(folder))).append(body);
}

}  // namespace

btrv_status folder_file::btrv_get(btrv_operation operation, const folder_record& folder,
                                  std::string& body) {
    std::string record(MAX_RECORD_LENGTH, '\0');
    const btrv_status status = btrv_file::btrv_get(operation, FOLDER_BY_INDEX_AND_CASE, folder,
                                                   std::as_writable_bytes(std::span(record)));
    // A record of exactly the folder_record's length gives an empty text; on a failed read `body`
    // keeps what it had.
    if (status == BTRV_OK && data_length() >= sizeof folder) {
        body = record.substr(sizeof folder, data_length() - sizeof folder);
    }
    return status;
}

btrv_status folder_file::btrv_insert(const folder_record& folder, std::string_view body) {
    // Insert wants writable bytes, so the joined record needs a name here.
    std::string record = joined(folder, body);
    return btrv_file::btrv_insert(std::as_writable_bytes(std::span(record)));
}

btrv_status folder_file::btrv_update(const folder_record& folder, std::string_view body) {
    return btrv_file::btrv_update(as_bytes(joined(folder, body)));
}

}  // namespace qv::office
