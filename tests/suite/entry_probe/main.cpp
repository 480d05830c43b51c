// An entry screen for the tests in a real terminal: a date and a code with a pick topic. It prints
// the code when it ends.

#include "platform/program.h"
#include "reclib/entry/run_screen.h"

namespace {

using namespace qv;
using namespace qv::reclib;

int entry_probe(platform::machine& pc, const platform::arguments&) {
    record_program app(pc);
    office::packed_date date;
    text<2> code;
    app.draw_frame("Entry probe", "");
    run_screen(app, {{3, 2, date, no_check, 105, "%j|_[99/99/99", "Date: ", "Type a date"},
                     {4, 2, code, no_check, 299, "%s|_[&!", "Code: ", "Type a code"}});
    pc.screen.print("stored " + code.str() + "\n");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    return platform::run_main(argc, argv, entry_probe);
}
