// qvformex: hands the data of one case to the office's forms program. It is started with the
// forms program's full path and the option to pass on:
//
//   QVFORMEX C:\QV\FORMS\FORMEX.EXE /QV
//
// The user picks a case, the program writes qvformex.qv into the forms program's directory and
// starts it there, and comes back to where it started.
#pragma once

#include "platform/machine.h"
#include "reclib/record_program.h"

namespace qv::exporter {

// The forms program's directory, as a path to change to, and its file name.
struct forms_program {
    std::string directory;  // empty when the path names none
    std::string file_name;
};

forms_program split_forms_path(std::string_view path);

int export_main(platform::machine& pc, const platform::arguments& words);

// True when a case is in the case buffers, false when the user gave up.
[[nodiscard]] bool select_export_case(reclib::record_program& app);

}  // namespace qv::exporter
