// What the report generator's tests share: the shipped dictionary, and scripts as plain text.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "office/files/btrv_file.h"
#include "reportgen/files/report_files.h"
#include "reportgen/script/parser.h"
#include "support/workstation.h"

namespace qv::reportgen {

// The shipped docdata, open.
class shipped_dictionary {
public:
    shipped_dictionary() : manager_(home_.files()), fields_(open()) {}

    docdata_dictionary& fields() { return fields_; }

private:
    docdata_dictionary open() {
        testing::install_shipped_data(home_);
        docdata_dictionary opened(
            office::btrv_file(manager_, "C:\\QV\\DOCDATA", sizeof(office::dictionary_entry)));
        EXPECT_EQ(opened.open(), BTRV_OK);
        return opened;
    }

    testing::temporary_home home_;
    platform::record_manager manager_;
    docdata_dictionary fields_;
};

// The text of a script file: its header line, then the lines given.
inline std::string script_file(std::string_view body) {
    return "<QVRRSF> test\n" + std::string(body);
}

}  // namespace qv::reportgen
