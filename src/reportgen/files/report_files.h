// The record files that a report reads, each with its record buffer, and the dictionary of their
// fields. All are opened read-only at the start and stay open for the whole run.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "office/files/file_table.h"
#include "reportgen/script/parser.h"
#include "reportgen/script/views.h"

namespace qv::reportgen {

struct open_failure {
    std::string path;
    btrv_status status;
};

// docdata, looked up by name.
class docdata_dictionary : public dictionary {
public:
    explicit docdata_dictionary(office::btrv_file file) : file_(std::move(file)) {}

    btrv_status open() { return file_.btrv_open(OPEN_READ_ONLY); }
    btrv_status find(std::string_view name, office::dictionary_entry& entry) override;
    std::string path() const override { return file_.path(); }

private:
    office::btrv_file file_;
};

class report_files {
public:
    explicit report_files(const office::file_table& files);

    // The first file that would not open, if any did not.
    [[nodiscard]] std::optional<open_failure> open_report_files();

    docdata_dictionary& fields() { return dictionary_; }
    office::btrv_file& file(int slot) { return *files_[slot]; }
    // What the fields of a file show: the record read last, or zeros.
    std::vector<std::byte>& record(int slot) { return records_[slot]; }
    record_buffers& records() { return records_; }

private:
    std::array<std::optional<office::btrv_file>, VIEW_FILE_COUNT> files_;
    record_buffers records_;
    docdata_dictionary dictionary_;
};

}  // namespace qv::reportgen
