// What a start of the report generator keeps from one run of its report to the next.
#pragma once

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "office/dates.h"
#include "office/records/info_area.h"
#include "reportgen/files/report_files.h"
#include "reportgen/script/report.h"
#include "winlib/desktop.h"

namespace qv::reportgen {

using winlib::desktop;

// The run window, whose interior the prompts and messages share.
inline constexpr platform::box RUN_WINDOW = {5, 5, 74, 18};

// What the user chose for an option (mode 3 is all, 0 a value).
struct option_choice {
    bool all = false;
    int location = 0;
    std::string text;
    office::packed_date from;
    office::packed_date to;
};

struct report_session {
    report_session(desktop& shown, const report_description& described, report_files& opened,
                   const platform::local_time& now)
        : ui(shown),
          report(described),
          files(opened),
          started(now),
          random(static_cast<unsigned>(shown.pc.clock.elapsed().count())) {}

    // From 0 to 32767, as the dialogs place their windows by it.
    int next_random() { return static_cast<int>(random() % 32768); }

    desktop& ui;
    const report_description& report;
    report_files& files;
    office::info_area info;
    platform::local_time started;
    std::minstd_rand random;

    int slot = 0;  // of the station file's printers
    office::printer_record printer;
    // Once the paper was chosen, the slot's offsets stand in for the script's.
    std::optional<office::paper_setting> slot_paper;

    std::vector<option_choice> choices;
    bool options_asked = false;
    int prompt_rows = 0;  // that the options took in the run window
};

}  // namespace qv::reportgen
