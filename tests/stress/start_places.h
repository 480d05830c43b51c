// Where the random streams begin: each program of the suite with its start places. A start place
// is a short script that brings the program from its first screen to where people work, a found
// case's page, a list, a question, and the text that shows it got there. Its stream of random
// keys follows. How to add one: tests/stress/README.md.
#pragma once

#include <string>
#include <vector>

#include "platform/program.h"

namespace qv::stress {

struct start_place {
    std::string name;           // a C identifier: it names the test
    platform::arguments words;  // what the program is started with
    std::string keys;           // in a test's script, "<F2>fDOE<Enter><Enter>"
    std::string sight;          // what the screen shows once the keys are typed
    // Where the stream may set an account's stored totals apart from its transactions.
    bool sets_totals = false;
};

struct stream_program {
    std::string name;
    platform::program_entry entry;
    std::string entry_name;  // as a test calls it
    std::vector<start_place> places;
};

// Every program, each with its first screen ("start") among its places.
const std::vector<stream_program>& stream_programs();

}  // namespace qv::stress
